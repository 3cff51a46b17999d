#include "tivask_config/lua_runtime/plugin_host_functions.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "tivask_config/lua_runtime/lua_sandbox.h"

namespace tivask {
namespace {

TEST(PluginHostFunctions, AuthorizeRecordsTheFirstRefusalAndRaisesEach) {
  SandboxLimits limits;
  limits.os_and_debug = false;
  LuaSandbox sandbox(limits);
  lua_State* L = sandbox.state();
  const std::vector<std::string> declared = {"pane.list"};
  PluginRefusalSlot slot;
  push_plugin_authorize(L, &declared, &slot);
  lua_setglobal(L, "authorize");
  auto ran = sandbox.run_chunk(
      "authorize('pane.list')\n"
      "authorize(42)\n"
      "local _, first = pcall(authorize, 'tab.close')\n"
      "local _, second = pcall(authorize, 'events.subscribe')\n"
      "return first .. '|' .. second",
      "plugin");
  ASSERT_TRUE(ran) << ran.error().what();
  EXPECT_STREQ(lua_tostring(L, -1),
               "permission_denied: undeclared runtime method: tab.close|"
               "stream_not_supported: this entry supports one-shot requests");
  ASSERT_TRUE(slot.refusal().has_value());
  EXPECT_EQ(slot.refusal()->code, "permission_denied");
}

TEST(PluginHostFunctions, ArrayMarkerIsSharedPerState) {
  LuaSandbox sandbox(SandboxLimits{});
  lua_State* L = sandbox.state();
  push_plugin_array(L);
  lua_setglobal(L, "array");
  auto ran = sandbox.run_chunk("local a, b = array(), array({1})\nassert(getmetatable(a) == getmetatable(b))\nreturn a",
                               "plugin");
  ASSERT_TRUE(ran) << ran.error().what();
  EXPECT_TRUE(plugin_table_is_array(L, -1));
  lua_newtable(L);
  EXPECT_FALSE(plugin_table_is_array(L, -1));
  EXPECT_FALSE(sandbox.run_chunk("return array(5)", "plugin"));
}

}  // namespace
}  // namespace tivask
