#include "tivask_app/config/engine_config.h"

#include <gtest/gtest.h>

#include "tivask_app/config/default_bindings.h"
#include "tivask_config/diagnostics.h"

namespace tivask::config {
namespace {

struct Read {
  EngineConfig config;
  std::vector<std::string> messages;
};

Read read(std::string_view text) {
  toml::table doc = toml::parse(text);
  auto [config, diagnostics] = collect_config_diagnostics(false, [&] { return read_engine_config(doc); });
  std::vector<std::string> messages;
  for (const auto& d : diagnostics) messages.push_back(d.message);
  return {std::move(config.value()), std::move(messages)};
}

TEST(EngineConfig, EmptyDocumentIsTheDefaultRecordWithoutReports) {
  auto [config, messages] = read("");
  EXPECT_TRUE(messages.empty());
  const EngineConfig d = default_engine_config();
  EXPECT_EQ(config.font, d.font);
  EXPECT_EQ(config.colors, d.colors);
  EXPECT_EQ(config.window, d.window);
  EXPECT_EQ(config.cursor, d.cursor);
  EXPECT_EQ(config.hints, d.hints);
  EXPECT_EQ(config.mouse, d.mouse);
  EXPECT_EQ(config.key_bindings, default_key_bindings());
  EXPECT_EQ(config.scrolling.history, 10000u);
  EXPECT_EQ(config.scrolling.multiplier, 3);
  EXPECT_EQ(config.terminal.osc52, Osc52Mode::OnlyCopy);
  EXPECT_TRUE(config.general.live_config_reload);
  EXPECT_TRUE(config.env.empty());
  EXPECT_TRUE(config.profiles.empty());
  EXPECT_TRUE(config.ui.empty());
  EXPECT_FALSE(config.shaders);
  EXPECT_FALSE(config.import || config.working_directory || config.live_config_reload || config.shell);
}

TEST(EngineConfig, RootIsReadKeyByKeyAndUnknownKeysComeLastInByteOrder) {
  auto [config, messages] = read(R"(
zeta = 1
alpha = 2
scrolling = 5
window = 3
bell = "x"
[cursor]
thicknes = 0.2
)");
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Config error: bell: invalid type: string \"x\", expected a mapping",
                          "Unused config key: thicknes",
                          "Config error: scrolling: invalid type: integer `5`, expected a mapping",
                          "Config error: window: invalid type: integer `3`, expected a mapping",
                          "Unused config key: alpha",
                          "Unused config key: zeta",
                      }));
  EXPECT_EQ(config.scrolling.history, 10000u);
  EXPECT_FLOAT_EQ(config.cursor.thickness, 0.15f);
}

TEST(EngineConfig, DeprecatedKeysWarnUnlessCleared) {
  const std::string warning =
      "Config warning: live_config_reload has been deprecated; use general.live_config_reload instead\n"
      "Use `tivask migrate` to automatically resolve it";
  struct Case {
    const char* text;
    std::optional<bool> value;
    std::vector<std::string> messages;
  } cases[] = {
      {"live_config_reload = \"NONE\"", std::nullopt, {}},
      {"live_config_reload = false", false, {warning}},
      {"live_config_reload = \"yes\"", std::nullopt,
       {"Config error: live_config_reload: invalid type: string \"yes\", expected a boolean", warning}},
  };
  for (const auto& c : cases) {
    auto [config, messages] = read(c.text);
    EXPECT_EQ(config.live_config_reload, c.value) << c.text;
    EXPECT_EQ(messages, c.messages) << c.text;
    EXPECT_TRUE(config.general.live_config_reload) << "the current key keeps its own value";
  }
  auto [config, messages] = read("shell = { program = \"pwsh\", args = [\"-NoLogo\"] }\nimport = [\"a.toml\"]");
  EXPECT_EQ(config.shell, Program::with("pwsh", {"-NoLogo"}));
  EXPECT_EQ(config.import, std::vector<std::string>{"a.toml"});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].starts_with("Config warning: import has been deprecated; use general.import instead"));
  EXPECT_TRUE(messages[1].starts_with("Config warning: shell has been deprecated; use terminal.shell instead"));
}

TEST(EngineConfig, SectionValuesAndTheirMessages) {
  struct Case {
    const char* text;
    std::vector<std::string> messages;
  } cases[] = {
      {"[cursor]\nthickness = 1.5", {}},
      {"[terminal]\nosc52 = \"both\"",
       {"Config error: osc52: unknown variant `both`, expected one of `disabled`, `onlycopy`, `onlypaste`, "
        "`copypaste`"}},
      {"[hints]\nalphabet = \"a\\tb\"", {"Config error: alphabet: characters must be of width 1"}},
      {"[hints]\nalphabet = \"\xEF\xBC\xA1\xEF\xBC\xA2\"", {"Config error: alphabet: characters must be of width 1"}},
      {"[shaders.background]\nenabled = true",
       {"Config error: shaders: enabled background shader needs a path or preset"}},
      {"[ui]\nfoo = 1", {"Config error: ui: unknown UI setting: ui.foo"}},
      {"[env]\nA = \"1\"\nB = 2", {"Config error: env: invalid type: integer `2`, expected a string"}},
      {"[[profiles]]\nname = \"x\"", {"Config error: profiles: missing field `command`"}},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).messages, c.messages) << c.text;
}

TEST(EngineConfig, SectionValuesReachTheRecord) {
  auto [config, messages] = read(R"(
[cursor]
thickness = 1.5
[font]
size = 0.5
[env]
TERM = "xterm"
[terminal]
osc52 = "CopyPaste"
[ui]
sidebar_width = 260
[shaders.background]
preset = "grain"
enabled = true
[keyboard]
bindings = [{ key = "T", mods = "Control|Shift", action = "Paste" }]
[mouse]
bindings = [{ mouse = "Middle", action = "Copy" }]
focus_follows_mouse = true
)");
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_FLOAT_EQ(config.cursor.thickness, 1.0f);
  EXPECT_EQ(config.font.size.micro_points, 1'000'000u);
  EXPECT_EQ(config.env.at("TERM"), "xterm");
  EXPECT_EQ(config.terminal.osc52, Osc52Mode::CopyPaste);
  EXPECT_EQ(config.ui.at("sidebar_width").value<std::int64_t>(), 260);
  ASSERT_TRUE(config.shaders && config.shaders->background);
  EXPECT_EQ(config.shaders->background->preset, "grain");
  EXPECT_EQ(config.key_bindings.front().action, BindingAction(PlainAction::paste));
  EXPECT_EQ(config.mouse.bindings.front().action, BindingAction(PlainAction::copy));
  EXPECT_TRUE(config.mouse.focus_follows_mouse);
  EXPECT_FLOAT_EQ(read("[font]\nsize = 5000").config.font.size.points(), 3999.0f);
}

TEST(EngineConfig, RootThatIsNotATableFails) {
  toml::table doc = toml::parse("v = [1, 2]");
  auto config = read_engine_config(*doc.get("v"));
  ASSERT_FALSE(config);
  EXPECT_EQ(config.error().what(), "invalid type: sequence, expected a mapping");
}

}  // namespace
}  // namespace tivask::config
