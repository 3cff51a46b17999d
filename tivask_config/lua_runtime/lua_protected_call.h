#pragma once
// Running host code that touches a Lua state outside of any script call: a
// Lua error (out of memory, a failed conversion) must not escape unprotected,
// so the work runs as a C function under lua_pcall.

#include <lua.hpp>

#include <optional>
#include <string>

namespace tivask {

// Calls body(L) inside a protected call, with a copy of the value at
// `value_index` at index 1 of its frame. Returns the Lua error text on failure.
template <class Body>
std::optional<std::string> lua_protected_call(lua_State* L, int value_index, Body&& body) {
  value_index = lua_absindex(L, value_index);
  lua_pushcfunction(L, [](lua_State* S) -> int {
    auto* work = static_cast<Body*>(lua_touserdata(S, 2));
    lua_settop(S, 1);
    (*work)(S);
    return 0;
  });
  lua_pushvalue(L, value_index);
  lua_pushlightuserdata(L, &body);
  if (lua_pcall(L, 2, 0, 0) == LUA_OK) return std::nullopt;
  std::string text = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "Lua error";
  lua_pop(L, 1);
  return text;
}

// The first argument of a host function that takes "a table or nothing":
// leaves exactly that table (a new one for nil or none) at index 1.
inline void table_argument_or_new(lua_State* L) {
  if (lua_isnoneornil(L, 1)) {
    lua_settop(L, 0);
    lua_newtable(L);
  } else {
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 1);
  }
}

}  // namespace tivask
