#include "tivask_config/shader_tables.h"

#include <gtest/gtest.h>

namespace tivask::config {
namespace {

Result<ShaderTables> validated(std::string_view text) {
  toml::table doc = toml::parse(text);
  return validate_shader_tables(*doc.get("shaders"));
}

TEST(ShaderTables, ReadsBothSectionsWithTheirAcceptedForms) {
  auto tables = validated(
      "[shaders.background]\nenabled = true\npath = 'bg.glsl'\nspeed = 2\nframe_rate = 30\nparameter = 0.5\n"
      "[shaders.terminal]\nenabled = true\npaths = ['a.frag']\nanimation = ' focused '\nparameters = [0.4, 0, 0, 1]\n");
  ASSERT_TRUE(tables) << tables.error().what();
  EXPECT_EQ(tables->background->speed, 2.0f);
  EXPECT_EQ(tables->background->frame_rate, 30);
  EXPECT_EQ(tables->terminal->paths, std::vector<std::string>{"a.frag"});
  EXPECT_EQ(tables->terminal->parameters, (std::array<float, 4>{0.4f, 0, 0, 1}));
  auto empty = validated("[shaders]");
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, ShaderTables{});
}

TEST(ShaderTables, StrictReadErrors) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"shaders = 1", "invalid type: integer `1`, expected struct Tables"},
      {"[shaders.background]\nframe_rate = 30.0", "background: frame_rate: invalid type: floating point `30.0`, expected u16"},
      {"[shaders.terminal]\nparameters = [1, 2, 3]", "terminal: parameters: invalid length 3, expected an array of 4 numbers"},
      {"[shaders.terminal]\nframe-rate = 3",
       "terminal: unknown field `frame-rate`, expected one of `enabled`, `paths`, `animation`, `speed`, `frame_rate`, "
       "`parameters`"},
  };
  for (const auto& c : cases) EXPECT_EQ(validated(c.text).error().what(), c.error) << c.text;
}

TEST(ShaderTables, ValidationRunsInOrderAndStopsAtTheFirstFailure) {
  struct Case {
    std::string_view text, error;
  } cases[] = {
      {"[shaders.background]\nspeed = 11", "shader speed must be between 0 and 10"},
      {"[shaders.background]\nspeed = nan", "shader speed must be between 0 and 10"},
      {"[shaders.background]\nframe_rate = 0", "shader frame_rate must be between 1 and 60"},
      {"[shaders.background]\nparameter = inf", "background shader parameter must be finite"},
      {"[shaders.background]\npreset = 'grain'\npath = 'x'", "choose a background shader path or preset"},
      {"[shaders.background]\npreset = 'Grain'", "unknown background shader preset"},
      {"[shaders.background]\npreset = 'wgsl'", "unknown background shader preset"},
      {"[shaders.background]\nenabled = true", "enabled background shader needs a path or preset"},
      {"[shaders.background]\nenabled = true\npreset = 'off'", "enabled background shader needs a path or preset"},
      {"[shaders.background]\npath = ' x'", "effect paths must fit the line-based settings format"},
      {"[shaders.background]\npath = \"a\\u0085b\"", "effect paths must fit the line-based settings format"},
      {"[shaders.terminal]\nframe_rate = 61", "shader frame_rate must be between 1 and 60"},
      {"[shaders.terminal]\npaths = ['1','2','3','4','5','6','7','8','9']", "at most eight effect sources are supported"},
      {"[shaders.terminal]\npaths = [\"a\\tb\"]", "effect paths must fit the line-based settings format"},
      {"[shaders.terminal]\nenabled = true", "enabled terminal shader needs source paths"},
      {"[shaders.terminal]\nanimation = 'Always'", "shader animation must be off, focused or always"},
      {"[shaders.terminal]\nparameters = [1, 2, nan, 4]", "terminal shader parameters must be finite"},
  };
  for (const auto& c : cases) {
    auto tables = validated(c.text);
    ASSERT_FALSE(tables) << c.text;
    EXPECT_EQ(tables.error().what(), c.error) << c.text;
  }
  EXPECT_TRUE(validated("[shaders.background]\nenabled = true\npreset = 'neon_vortex'"));
}

}  // namespace
}  // namespace tivask::config
