#include "tivask_config/lua_runtime/config_runtime.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>

#include "tivask_config/lua_runtime/lua_runtime_test_schema.h"
#include "testing/test_support.h"

namespace tivask {
namespace {

class LuaConfig : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = std::filesystem::canonical(tmp_.path()); }

  void write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir_ / relative).parent_path());
    testing::write_file(dir_ / relative, text);
  }

  // Loads mirvol.lua: the TOML text of the result and its warnings, or "error: <text>".
  std::string load(const std::string& script) {
    write("mirvol.lua", script);
    auto loaded = load_lua_config(dir_ / "mirvol.lua", testing::small_schema_checker(), "1.2.3");
    if (!loaded) return "error: " + loaded.error().text();
    last_ = *loaded;
    std::ostringstream out;
    out << toml::toml_formatter(loaded->table, toml::format_flags::none);
    for (const auto& warning : loaded->warnings) out << "\nwarning: " << warning.message;
    return out.str();
  }

  std::string prefix(const std::string& rest) { return "error: " + (dir_ / "mirvol.lua").string() + ":" + rest; }

  testing::TempDir tmp_;
  std::filesystem::path dir_;
  LuaConfigLoad last_;
};

TEST_F(LuaConfig, BuilderAssignmentsAndSections) {
  EXPECT_EQ(load("local mirvol = require 'mirvol'\n"
                 "local config = mirvol.config_builder()\n"
                 "config.font.size = 13.0\n"
                 "config.scrolling = {history = 5000}\n"
                 "return config\n"),
            "[font]\nsize = 13\n\n[scrolling]\nhistory = 5000");
  // Reading a section without writing leaves an empty table.
  EXPECT_EQ(load("local c = require('mirvol').config_builder()\nlocal _ = c.colors\nreturn c"), "[colors]");
  // Iteration walks the store.
  EXPECT_EQ(load("local c = require('mirvol').config_builder()\nc.window = {opacity = 0.5}\nc.font.size = 10\n"
                 "local keys = {}\nfor k in c do keys[#keys + 1] = k end\ntable.sort(keys)\n"
                 "return {colors = {seen = table.concat(keys, ',')}}"),
            "[colors]\nseen = \"font,window\"");
}

TEST_F(LuaConfig, UnknownTopLevelKeyFailsAtItsLineEvenWhenLenient) {
  EXPECT_EQ(load("local c = require('mirvol').config_builder()\nc:set_strict_mode(false)\nc.foo = 1\nreturn c"),
            prefix("3: Unused config key: foo"));
  // A wrong type fails at the assignment and leaves the store as it was.
  EXPECT_EQ(load("local c = require('mirvol').config_builder()\nc.scrolling = {history = 1}\n"
                 "local ok = pcall(function() c.scrolling = {history = 'lots'} end)\n"
                 "return c"),
            "[scrolling]\nhistory = 1");
}

TEST_F(LuaConfig, UnknownNestedKeyFailsAtTheEndUnlessLenient) {
  const std::string script = "local c = require('mirvol').config_builder()\n{}\nc.font.weight = \"bold\"\nreturn c";
  EXPECT_EQ(load(fmt::format(fmt::runtime(script), "")), "error: Unused config key: font.weight");
  EXPECT_EQ(load(fmt::format(fmt::runtime(script), "c:set_strict_mode(false)")),
            "[font]\nweight = \"bold\"\nwarning: Unused config key: font.weight");
  // No flag turns strict mode off; the number 0 is truthy and keeps it on.
  EXPECT_EQ(load(fmt::format(fmt::runtime(script), "c:set_strict_mode()")),
            "[font]\nweight = \"bold\"\nwarning: Unused config key: font.weight");
  EXPECT_EQ(load(fmt::format(fmt::runtime(script), "c:set_strict_mode(0)")), "error: Unused config key: font.weight");
  // Plain tables are always read strictly.
  EXPECT_EQ(load("return {font = {weight = 1, style = 2}}"),
            "error: Unused config key: font.style\nUnused config key: font.weight");
}

TEST_F(LuaConfig, ReturnedValueMustBeATable) {
  EXPECT_EQ(load("return 'x'"), "error: configuration must return a table or config builder, got string");
  EXPECT_EQ(load("local x = 1"), "error: configuration must return a table or config builder, got nil");
  EXPECT_EQ(load("return {font = print}"),
            "error: font: Lua value of type 'function' cannot be used in configuration");
}

TEST_F(LuaConfig, HostModule) {
  EXPECT_EQ(load("local a, b = require('mirvol'), require('tivask')\n"
                 "assert(a == b)\n"
                 "return {colors = {file = a.config_file, dir = a.config_dir, version = a.version, os = a.platform.os,"
                 " empty = a.array(), list = a.array({1, 2})}}"),
            fmt::format("[colors]\ndir = \"{0}\"\nempty = []\nfile = \"{0}/mirvol.lua\"\nlist = [ 1, 2 ]\nos = \"linux\"\n"
                        "version = \"1.2.3\"",
                        dir_.string()));
  EXPECT_EQ(load("require('mirvol').array(5)").rfind(prefix("1: bad argument #1"), 0), 0u);
  EXPECT_EQ(load("require('mirvol').log_warn()").rfind(prefix("1: bad argument #1"), 0), 0u);
}

TEST_F(LuaConfig, ModulesAreLoadedOnceAndListed) {
  write("themes/dark.lua", "count = (count or 0) + 1\nreturn {opacity = 0.5}");
  write("shared.lua", "return require('themes.dark')");
  EXPECT_EQ(load("local a = require('themes.dark')\nlocal b = require('shared')\nassert(a == b)\n"
                 "assert(count == 1)\nreturn {window = a}"),
            "[window]\nopacity = 0.5");
  const std::vector<std::filesystem::path> expected = {dir_ / "mirvol.lua", dir_ / "themes/dark.lua",
                                                       dir_ / "shared.lua"};
  EXPECT_EQ(last_.config_paths, expected);
}

TEST_F(LuaConfig, ModuleErrors) {
  EXPECT_EQ(load("require('../x')"), prefix("1: modules must stay inside the configuration directory"));
  write("a.lua", "return require('b')");
  write("b.lua", "return require('a')");
  const std::string cyclic = load("return require('a')");
  EXPECT_NE(cyclic.find("cyclic configuration module: " + (dir_ / "a.lua").string()), std::string::npos) << cyclic;
  // A chain of 40 modules, each requiring the next: the 33rd nested require fails.
  for (int i = 1; i <= 40; ++i) write("deep" + std::to_string(i) + ".lua", fmt::format("return require('deep{}')", i + 1));
  write("deep41.lua", "return {}");
  const std::string deep = load("return require('deep1')");
  EXPECT_NE(deep.find("configuration module count/depth exceeded"), std::string::npos) << deep;
 // The 129th module whose loading begins fails, failed loads included.
  std::string many = "for i = 1, 130 do\n  local ok, err = pcall(require, 'm' .. i)\n"
                     "  if not ok then return {colors = {at = i, err = err}} end\nend\nreturn {}";
  for (int i = 1; i <= 130; ++i) write("m" + std::to_string(i) + ".lua", i == 5 ? "error('bad')" : "return {}");
  const std::string limited = load(many);
  EXPECT_NE(limited.find("at = 5\n"), std::string::npos) << limited;
  write("m5.lua", "return {}");
  const std::string counted = load(many);
  EXPECT_NE(counted.find("at = 129\n"), std::string::npos) << counted;
  EXPECT_NE(counted.find("configuration module count/depth exceeded"), std::string::npos) << counted;
  write("big.lua", "return {}" + std::string(kConfigModuleLimit, ' '));
  EXPECT_EQ(load("return require('big')"), prefix("1: configuration source exceeds 262144 bytes"));
  // A module that starts with a byte order mark loads as if it had none.
  write("bom.lua", "\xEF\xBB\xBFreturn {opacity = 1}");
  EXPECT_EQ(load("return {window = require('bom')}"), "[window]\nopacity = 1");
}

TEST_F(LuaConfig, WatchListFunction) {
  write("themes/dark.toml", "");
  EXPECT_EQ(load("local m = require('mirvol')\nm.add_to_config_reload_watch_list('themes/dark.toml')\n"
                 "m.add_to_config_reload_watch_list('themes/dark.toml')\n"
                 "m.add_to_config_reload_watch_list('missing.toml')\nreturn {}"),
            "");
  const std::vector<std::filesystem::path> expected = {dir_ / "mirvol.lua", dir_ / "themes/dark.toml",
                                                       dir_ / "missing.toml"};
  EXPECT_EQ(last_.config_paths, expected);
}

TEST_F(LuaConfig, LimitsEndTheLoad) {
  EXPECT_EQ(load("while true do end"), "error: Luau interrupt budget exhausted");
  EXPECT_EQ(load("pcall(function() while true do end end)\nreturn {}"), "error: Luau interrupt budget exhausted");
  write("mirvol.lua", "return {}" + std::string(kConfigSourceLimit, ' '));
  auto big = load_lua_config(dir_ / "mirvol.lua", testing::small_schema_checker(), "1");
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().text(), "configuration source exceeds 1048576 bytes");
}

TEST_F(LuaConfig, PathThatIsNotUtf8IsRefusedBeforeRunning) {
  const auto odd = dir_ / "caf\xE9";
  std::filesystem::create_directories(odd);
  testing::write_file(odd / "mirvol.lua", "return {}");
  auto loaded = load_lua_config(odd / "mirvol.lua", testing::small_schema_checker(), "1");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().text().rfind("path is not valid UTF-8: ", 0), 0u);
}

}  // namespace
}  // namespace tivask
