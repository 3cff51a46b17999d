#include "tivask_config/lua_runtime/lua_sandbox.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace tivask {
namespace {

std::string run(const std::string& script, SandboxLimits limits = {}) {
  LuaSandbox sandbox(limits);
  auto ran = sandbox.run_chunk(script, "/cfg/mirvol.lua");
  if (!ran) return "error: " + ran.error().what();
  lua_State* L = sandbox.state();
  std::string out = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : luaL_typename(L, -1);
  lua_pop(L, 1);
  return out;
}

TEST(LuaSandbox, EndlessLoopsStopAtTheBudgetEvenInsidePcall) {
  EXPECT_EQ(run("while true do end"), "error: Luau interrupt budget exhausted");
  EXPECT_EQ(run("pcall(function() while true do end end) return 'escaped'"), "error: Luau interrupt budget exhausted");
  EXPECT_EQ(run("while true do pcall(function() while true do end end) end"), "error: Luau interrupt budget exhausted");
  EXPECT_EQ(run("for i = 1, 1000 do end return 'done'"), "done");
}

TEST(LuaSandbox, DeadlineStopsASlowScript) {
  SandboxLimits limits;
  limits.interrupt_budget = UINT64_MAX;
  limits.time_limit = std::chrono::milliseconds(50);
  EXPECT_EQ(run("while true do end", limits), "error: Luau execution deadline reached");
}

TEST(LuaSandbox, MemoryCeiling) {
  SandboxLimits limits;
  limits.memory_bytes = 4 * 1024 * 1024;
  const std::string result = run("local t = {} for i = 1, 1e7 do t[i] = i end return 'x'", limits);
  EXPECT_EQ(result, "error: not enough memory");
}

TEST(LuaSandbox, OnlyTheSafeLibrarySurface) {
  struct Case {
    const char* expression;
    const char* type;
  } cases[] = {
      {"io", "nil"},           {"os.execute", "nil"},    {"os.remove", "nil"},     {"os.getenv", "nil"},
      {"os.exit", "nil"},      {"os.time", "function"},  {"debug.sethook", "nil"}, {"debug.getlocal", "nil"},
      {"debug.traceback", "function"}, {"load", "nil"},  {"loadfile", "nil"},      {"dofile", "nil"},
      {"package", "nil"},      {"string.dump", "nil"},   {"bit32.band", "function"}, {"typeof", "function"},
      {"table.find", "function"}, {"string.split", "function"}, {"math.clamp", "function"},
      {"loadstring", "function"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(std::string("return type(") + c.expression + ")"), c.type) << c.expression;
  }
}

TEST(LuaSandbox, LuauFunctionsBehave) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"return tostring(bit32.band(0xFF, 0x0F))", "15"},
      {"return tostring(bit32.bnot(0))", "4294967295"},
      {"return tostring(bit32.extract(0xF0, 4, 4))", "15"},
      {"return tostring(bit32.arshift(-8, 1))", "4294967292"},
      {"return table.concat(string.split('a,b,,c', ','), '|')", "a|b||c"},
      {"return tostring(table.find({'x', 'y'}, 'y'))", "2"},
      {"return tostring(math.clamp(5, 1, 3))", "3"},
      {"return tostring(math.round(2.5))", "3"},
      {"return typeof({})", "table"},
      {"return collectgarbage('stop') or 'x'", "error: /cfg/mirvol.lua:1: collectgarbage must be called with 'count' or 'collect'"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.script), c.expected) << c.script;
}

TEST(LuaSandbox, BytecodeIsRefused) {
  LuaSandbox sandbox(SandboxLimits{});
  const std::string bytecode = "\x1bLua\x54";
  auto ran = sandbox.run_chunk(bytecode, "chunk");
  ASSERT_FALSE(ran);
  EXPECT_NE(ran.error().what().find("attempt to load a binary chunk"), std::string::npos) << ran.error().what();
  EXPECT_EQ(run("local f, err = loadstring('\\27Lua') return err"), "attempt to load a binary chunk (mode is 't')");
}

TEST(LuaSandbox, ErrorsNameTheChunkAndLine) {
  EXPECT_EQ(run("local x = 1\nerror('boom')"), "error: /cfg/mirvol.lua:2: boom");
  EXPECT_EQ(run("local x = = 1").rfind("error: /cfg/mirvol.lua:1:", 0), 0u);
}

}  // namespace
}  // namespace tivask

namespace tivask {
namespace {

TEST(LuaSandbox, TooLittleMemoryForTheLibrariesIsAFailedConstruction) {
  SandboxLimits limits;
  limits.memory_bytes = 4096;
  LuaSandbox sandbox(limits);
  EXPECT_FALSE(sandbox.valid());
}

}  // namespace
}  // namespace tivask
