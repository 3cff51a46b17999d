#include "tivask_config/lua_runtime/lua_value_conversion.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <sstream>

#include "tivask_config/lua_runtime/lua_protected_call.h"
#include "tivask_config/lua_runtime/lua_sandbox.h"

namespace tivask {
namespace {

// Runs `script` (which must return a value) and converts the result: the
// TOML text of {v = <value>}, or "error: <display>".
std::string convert(const std::string& script) {
  LuaSandbox sandbox(SandboxLimits{});
  lua_State* L = sandbox.state();
  const std::string prelude =
      "local function array(t) return setmetatable(t or {}, {__tivask_array = true}) end\n";
  if (auto ran = sandbox.run_chunk(prelude + script, "test"); !ran) return "lua: " + ran.error().what();
  std::string out;
  auto failure = lua_protected_call(L, -1, [&](lua_State* S) {
    auto converted = lua_value_to_config(S, 1);
    if (!converted) {
      out = "error: " + converted.error().display();
      return;
    }
    toml::table wrapper;
    wrapper.insert("v", std::move(**converted));
    std::ostringstream text;
    text << toml::toml_formatter(wrapper, toml::format_flags::none);
    out = text.str();
  });
  return failure ? "lua: " + *failure : out;
}

TEST(LuaValueConversion, ValuesAndShapes) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"return {1, 2, 3}", "v = [ 1, 2, 3 ]"},
      {"return 13.0", "v = 13"},
      {"return 13.5", "v = 13.5"},
      {"return -0.0", "v = -0.0"},
      {"return 2^62", "v = 4611686018427387904"},
      {"return 2^63", "v = 9.2233720368547758e+18"},
      {"return {b = 1, a = 2}", "[v]\na = 2\nb = 1"},
      {"return {}", "[v]"},
      {"return array()", "v = []"},
      {"return true", "v = true"},
      {"local t = {} return {x = t, y = t}", "[v.x]\n\n[v.y]"},
  };
  for (const auto& c : cases) EXPECT_EQ(convert(c.script), c.expected) << c.script;
}

TEST(LuaValueConversion, ErrorsCarryTheirPath) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"return {1, nil, 3}", "error: [2]: sparse Lua array: expected index 2, found 3"},
      {"return {[2] = 1}", "error: [1]: sparse Lua array: expected index 1, found 2"},
      {"return {1, a = 2}", "error: mixed array and object tables are not supported"},
      {"return array({a = 1})", "error: tivask.array() cannot contain string keys"},
      {"return 1/0", "error: non-finite numbers are not valid configuration"},
      {"return 0/0", "error: non-finite numbers are not valid configuration"},
      {"return {[0] = 1}", "error: configuration table keys must be strings or positive integers, got integer"},
      {"return {[-3] = 1}", "error: configuration table keys must be strings or positive integers, got integer"},
      {"return {[1.5] = 1}", "error: configuration table keys must be strings or positive integers, got number"},
      {"return {[true] = 1}", "error: configuration table keys must be strings or positive integers, got boolean"},
      {"return {font = print}", "error: font: Lua value of type 'function' cannot be used in configuration"},
      {"return {profiles = {{}, {command = print}}}",
       "error: profiles[2].command: Lua value of type 'function' cannot be used in configuration"},
      {"return {s = '\\xff'}", "error: s: configuration strings must be valid UTF-8"},
      {"return {['\\xff'] = 1}", "error: configuration keys must be valid UTF-8"},
      {"local t = {} t.inner = {again = t} return t", "error: inner.again: recursive Lua tables are not supported"},
      {"return {c = coroutine.create(print)}", "error: c: Lua value of type 'thread' cannot be used in configuration"},
  };
  for (const auto& c : cases) EXPECT_EQ(convert(c.script), c.expected) << c.script;
}

TEST(LuaValueConversion, BuilderConvertsThroughItsStore) {
  EXPECT_EQ(convert("local store = {font = {size = 12}}\n"
                    "return {inner = setmetatable({}, {__tivask_builder_store = store})}"),
            "[v.inner.font]\nsize = 12");
}

}  // namespace
}  // namespace tivask
