#include "tivask_app/config/engine_config_loader.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::config {
namespace {

using tivask::testing::TempDir;
using tivask::testing::write_file;

TEST(EngineConfigLoader, CommandLinePairsLieOverTheFile) {
  TempDir dir;
  write_file(dir / "mirvol.toml", "[window]\nopacity = 0.5\ndynamic_title = false\n[scrolling]\nhistory = 10\n");
  const std::vector<std::string> options = {"window.opacity = 0.25", "scrolling.history=20", "scrolling.history=30"};
  auto overrides = parse_config_overrides(options);
  ASSERT_TRUE(overrides) << overrides.error().what();
  auto loaded = load_engine_config(ConfigFile{dir / "mirvol.toml", true, ConfigFormat::Toml}, *overrides);
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_FLOAT_EQ(loaded->config.window.opacity, 0.25f);
  EXPECT_FALSE(loaded->config.window.dynamic_title);
  EXPECT_EQ(loaded->config.scrolling.history, 30u);
}

TEST(EngineConfigLoader, BadPairsAreRejected) {
  for (const char* option : {"window.opacity", "= 1", ""}) {
    const std::vector<std::string> options = {option};
    EXPECT_FALSE(parse_config_overrides(options)) << option;
  }
}

TEST(EngineConfigLoader, LuaScriptsRunThroughTheRuntime) {
  TempDir dir;
  write_file(dir / "mirvol.lua",
             "local c = require('mirvol').config_builder()\nc.scrolling = { history = 42 }\nc:set_strict_mode(false)\n"
             "return c");
  auto loaded = load_engine_config(ConfigFile{dir / "mirvol.lua", true, ConfigFormat::Luau});
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_EQ(loaded->config.scrolling.history, 42u);
  EXPECT_EQ(loaded->config_paths.size(), 1u);

  write_file(dir / "bad.lua", "return { scrolling = { history = 'many' } }");
  auto bad = load_engine_config(ConfigFile{dir / "bad.lua", true, ConfigFormat::Luau});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().text(),
            "Luau config error: Config error: history: invalid type: string \"many\", expected u32");
}

}  // namespace
}  // namespace tivask::config
