#include "tivask_config/lua_runtime/plugin_host_functions.h"

#include <lua.hpp>

#include <algorithm>

#include "base/utf8.h"
#include "tivask_config/lua_runtime/lua_protected_call.h"

namespace tivask {

namespace {
// Registry key of the state's array marker metatable (its address is unique).
const char kArrayMarkerKey = 0;

void push_array_marker(lua_State* L) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kArrayMarkerKey) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kArrayMarkerKey);
}

int plugin_authorize(lua_State* L) {
  // Methods that are not UTF-8 text are judged when the request is made.
  if (lua_type(L, 1) != LUA_TSTRING) return 0;
  std::size_t len = 0;
  const char* s = lua_tolstring(L, 1, &len);
  const std::string method(s, len);
  if (utf8_error_offset(method)) return 0;
  const auto* declared = static_cast<const std::vector<std::string>*>(lua_touserdata(L, lua_upvalueindex(1)));
  auto* slot = static_cast<PluginRefusalSlot*>(lua_touserdata(L, lua_upvalueindex(2)));
  const auto refused = check_plugin_runtime_request(*declared, method);
  if (!refused) return 0;
  slot->record(*refused);
  const std::string text = refused->code + ": " + refused->message;
  lua_pushlstring(L, text.data(), text.size());
  return lua_error(L);
}

int plugin_array(lua_State* L) {
  table_argument_or_new(L);
  push_array_marker(L);
  lua_setmetatable(L, 1);
  return 1;
}
}  // namespace

std::optional<PluginError> check_plugin_runtime_request(const std::vector<std::string>& declared,
                                                        const std::string& method) {
  if (method == "events.subscribe") return PluginError{"stream_not_supported", "this entry supports one-shot requests"};
  if (std::find(declared.begin(), declared.end(), method) != declared.end()) return std::nullopt;
  return PluginError{"permission_denied", "undeclared runtime method: " + method};
}

void PluginRefusalSlot::record(const PluginError& error) {
  std::lock_guard lock(mutex_);
  if (!refusal_) refusal_ = error;
}

std::optional<PluginError> PluginRefusalSlot::refusal() const {
  std::lock_guard lock(mutex_);
  return refusal_;
}

void push_plugin_authorize(lua_State* L, const std::vector<std::string>* declared, PluginRefusalSlot* slot) {
  lua_pushlightuserdata(L, const_cast<std::vector<std::string>*>(declared));
  lua_pushlightuserdata(L, slot);
  lua_pushcclosure(L, plugin_authorize, 2);
}

void push_plugin_array(lua_State* L) { lua_pushcfunction(L, plugin_array); }

bool plugin_table_is_array(lua_State* L, int index) {
  index = lua_absindex(L, index);
  if (lua_type(L, index) != LUA_TTABLE || !lua_getmetatable(L, index)) return false;
  push_array_marker(L);
  const bool marked = lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  return marked;
}

}  // namespace tivask
