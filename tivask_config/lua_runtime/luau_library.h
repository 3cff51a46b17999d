#pragma once
// The Luau standard library surface on a Lua 5.4 state: Lua's own libraries
// reduced to what Luau offers (no io, no package, no file loading, os and
// debug reduced to their safe members, text-only chunk loading) plus the
// functions Luau adds (bit32, typeof, table.create/find/clear/clone,
// string.split, math.clamp/sign/round and Luau's kept 5.1 math functions).

struct lua_State;

namespace tivask {

void open_luau_library(lua_State* L, bool os_and_debug);

}  // namespace tivask
