#include "tivask_config/lua_runtime/luau_library.h"

#include <lua.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace tivask {

namespace {

// ---- bit32: 32-bit unsigned operations on numbers ----

std::uint32_t arg_u32(lua_State* L, int i) {
  const lua_Number n = luaL_checknumber(L, i);
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(std::trunc(n), 4294967296.0)));
}

int push_u32(lua_State* L, std::uint32_t v) {
  lua_pushinteger(L, static_cast<lua_Integer>(v));
  return 1;
}

template <class Op>
int fold(lua_State* L, std::uint32_t init, Op op) {
  std::uint32_t acc = init;
  const int n = lua_gettop(L);
  for (int i = 1; i <= n; ++i) acc = op(acc, arg_u32(L, i));
  return push_u32(L, acc);
}

int bit_band(lua_State* L) { return fold(L, ~0u, [](auto a, auto b) { return a & b; }); }
int bit_bor(lua_State* L) { return fold(L, 0u, [](auto a, auto b) { return a | b; }); }
int bit_bxor(lua_State* L) { return fold(L, 0u, [](auto a, auto b) { return a ^ b; }); }
int bit_btest(lua_State* L) {
  std::uint32_t acc = ~0u;
  for (int i = 1; i <= lua_gettop(L); ++i) acc &= arg_u32(L, i);
  lua_pushboolean(L, acc != 0);
  return 1;
}
int bit_bnot(lua_State* L) { return push_u32(L, ~arg_u32(L, 1)); }

int shift(lua_State* L, std::uint32_t v, lua_Integer by) {
  if (by <= -32 || by >= 32) return push_u32(L, 0);
  return push_u32(L, by >= 0 ? v << by : v >> -by);
}
int bit_lshift(lua_State* L) { return shift(L, arg_u32(L, 1), luaL_checkinteger(L, 2)); }
int bit_rshift(lua_State* L) { return shift(L, arg_u32(L, 1), -luaL_checkinteger(L, 2)); }
int bit_arshift(lua_State* L) {
  const auto v = static_cast<std::int32_t>(arg_u32(L, 1));
  const lua_Integer by = luaL_checkinteger(L, 2);
  if (by < 0) return shift(L, static_cast<std::uint32_t>(v), -by);
  return push_u32(L, static_cast<std::uint32_t>(by >= 32 ? (v < 0 ? -1 : 0) : v >> by));
}
int bit_lrotate(lua_State* L) {
  return push_u32(L, std::rotl(arg_u32(L, 1), static_cast<int>(luaL_checkinteger(L, 2) & 31)));
}
int bit_rrotate(lua_State* L) {
  return push_u32(L, std::rotr(arg_u32(L, 1), static_cast<int>(luaL_checkinteger(L, 2) & 31)));
}
void field_args(lua_State* L, int first, int& field, int& width) {
  field = static_cast<int>(luaL_checkinteger(L, first));
  width = static_cast<int>(luaL_optinteger(L, first + 1, 1));
  luaL_argcheck(L, field >= 0, first, "field cannot be negative");
  luaL_argcheck(L, width > 0, first + 1, "width must be positive");
  if (field + width > 32) luaL_error(L, "trying to access non-existent bits");
}
std::uint32_t mask_of(int width) { return width == 32 ? ~0u : ((1u << width) - 1); }
int bit_extract(lua_State* L) {
  int field, width;
  field_args(L, 2, field, width);
  return push_u32(L, (arg_u32(L, 1) >> field) & mask_of(width));
}
int bit_replace(lua_State* L) {
  int field, width;
  field_args(L, 3, field, width);
  const std::uint32_t m = mask_of(width);
  const std::uint32_t v = arg_u32(L, 1), r = arg_u32(L, 2);
  return push_u32(L, (v & ~(m << field)) | ((r & m) << field));
}
int bit_countlz(lua_State* L) { return push_u32(L, static_cast<std::uint32_t>(std::countl_zero(arg_u32(L, 1)))); }
int bit_countrz(lua_State* L) { return push_u32(L, static_cast<std::uint32_t>(std::countr_zero(arg_u32(L, 1)))); }
int bit_byteswap(lua_State* L) { return push_u32(L, __builtin_bswap32(arg_u32(L, 1))); }

const luaL_Reg kBit32[] = {
    {"band", bit_band},       {"bor", bit_bor},         {"bxor", bit_bxor},       {"btest", bit_btest},
    {"bnot", bit_bnot},       {"lshift", bit_lshift},   {"rshift", bit_rshift},   {"arshift", bit_arshift},
    {"lrotate", bit_lrotate}, {"rrotate", bit_rrotate}, {"extract", bit_extract}, {"replace", bit_replace},
    {"countlz", bit_countlz}, {"countrz", bit_countrz}, {"byteswap", bit_byteswap}, {nullptr, nullptr},
};

// ---- table ----

int table_create(lua_State* L) {
  const lua_Integer n = luaL_checkinteger(L, 1);
  luaL_argcheck(L, n >= 0 && n <= (1 << 26), 1, "size out of range");
  lua_createtable(L, static_cast<int>(n), 0);
  if (!lua_isnoneornil(L, 2)) {
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_pushvalue(L, 2);
      lua_rawseti(L, -2, i);
    }
  }
  return 1;
}

int table_find(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checkany(L, 2);
  const lua_Integer init = luaL_optinteger(L, 3, 1);
  luaL_argcheck(L, init >= 1, 3, "index out of range");
  for (lua_Integer i = init;; ++i) {
    if (lua_rawgeti(L, 1, i) == LUA_TNIL) return 1;  // nil: not found
    if (lua_rawequal(L, -1, 2)) {
      lua_pushinteger(L, i);
      return 1;
    }
    lua_pop(L, 1);
  }
}

int table_clear(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    lua_pop(L, 1);
    lua_pushvalue(L, -1);
    lua_pushnil(L);
    lua_rawset(L, 1);
  }
  return 0;
}

int table_clone(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_newtable(L);
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, 2);
  }
  if (lua_getmetatable(L, 1)) lua_setmetatable(L, 2);
  return 1;
}

// ---- string ----

int string_split(lua_State* L) {
  std::size_t len = 0, sep_len = 0;
  const char* s = luaL_checklstring(L, 1, &len);
  const char* sep = luaL_optlstring(L, 2, ",", &sep_len);
  lua_newtable(L);
  lua_Integer index = 1;
  std::size_t start = 0;
  if (sep_len == 0) {
    for (std::size_t i = 0; i < len; ++i) {
      lua_pushlstring(L, s + i, 1);
      lua_rawseti(L, -2, index++);
    }
    return 1;
  }
  for (std::size_t i = 0; i + sep_len <= len;) {
    if (std::memcmp(s + i, sep, sep_len) == 0) {
      lua_pushlstring(L, s + start, i - start);
      lua_rawseti(L, -2, index++);
      i += sep_len;
      start = i;
    } else {
      ++i;
    }
  }
  lua_pushlstring(L, s + start, len - start);
  lua_rawseti(L, -2, index);
  return 1;
}

// ---- math ----

// Like math.min/max: the chosen argument is returned as it was given, so
// integers stay integers.
int math_clamp(lua_State* L) {
  const lua_Number v = luaL_checknumber(L, 1), lo = luaL_checknumber(L, 2), hi = luaL_checknumber(L, 3);
  luaL_argcheck(L, lo <= hi, 3, "max must be greater than or equal to min");
  lua_pushvalue(L, v < lo ? 2 : (v > hi ? 3 : 1));
  return 1;
}
int math_sign(lua_State* L) {
  const lua_Number v = luaL_checknumber(L, 1);
  lua_pushinteger(L, v > 0 ? 1 : (v < 0 ? -1 : 0));
  return 1;
}
// Like math.floor: an integer when the result fits one.
int math_round(lua_State* L) {
  const lua_Number r = std::round(luaL_checknumber(L, 1));
  lua_Integer i = 0;
  if (lua_numbertointeger(r, &i)) lua_pushinteger(L, i);
  else lua_pushnumber(L, r);
  return 1;
}
int math_pow(lua_State* L) {
  lua_pushnumber(L, std::pow(luaL_checknumber(L, 1), luaL_checknumber(L, 2)));
  return 1;
}
int math_log10(lua_State* L) {
  lua_pushnumber(L, std::log10(luaL_checknumber(L, 1)));
  return 1;
}
int math_ldexp(lua_State* L) {
  lua_pushnumber(L, std::ldexp(luaL_checknumber(L, 1), static_cast<int>(luaL_checkinteger(L, 2))));
  return 1;
}
int math_frexp(lua_State* L) {
  int e = 0;
  lua_pushnumber(L, std::frexp(luaL_checknumber(L, 1), &e));
  lua_pushinteger(L, e);
  return 2;
}
int math_cosh(lua_State* L) { lua_pushnumber(L, std::cosh(luaL_checknumber(L, 1))); return 1; }
int math_sinh(lua_State* L) { lua_pushnumber(L, std::sinh(luaL_checknumber(L, 1))); return 1; }
int math_tanh(lua_State* L) { lua_pushnumber(L, std::tanh(luaL_checknumber(L, 1))); return 1; }

// ---- base ----

int base_typeof(lua_State* L) {
  luaL_checkany(L, 1);
  if (lua_type(L, 1) == LUA_TUSERDATA && luaL_getmetafield(L, 1, "__type") == LUA_TSTRING) return 1;
  lua_pushstring(L, luaL_typename(L, 1));
  return 1;
}

// Luau's loadstring: source text only, never bytecode.
int base_loadstring(lua_State* L) {
  std::size_t len = 0;
  const char* source = luaL_checklstring(L, 1, &len);
  const char* name = luaL_optstring(L, 2, "=loadstring");
  if (luaL_loadbufferx(L, source, len, name, "t") == LUA_OK) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

// Only the harmless queries: a script must not stop or tune the collector.
int base_collectgarbage(lua_State* L) {
  const char* option = luaL_optstring(L, 1, "collect");
  if (std::strcmp(option, "count") == 0) {
    lua_pushnumber(L, lua_gc(L, LUA_GCCOUNT, 0) + lua_gc(L, LUA_GCCOUNTB, 0) / 1024.0);
    return 1;
  }
  if (std::strcmp(option, "collect") == 0) {
    lua_gc(L, LUA_GCCOLLECT, 0);
    lua_pushinteger(L, 0);
    return 1;
  }
  return luaL_error(L, "collectgarbage must be called with 'count' or 'collect'");
}

int base_gcinfo(lua_State* L) {
  lua_pushinteger(L, lua_gc(L, LUA_GCCOUNT, 0));
  return 1;
}

void set_functions(lua_State* L, const luaL_Reg* functions) { luaL_setfuncs(L, functions, 0); }

void remove_fields(lua_State* L, const char* library, std::initializer_list<const char*> names) {
  if (lua_getglobal(L, library) == LUA_TTABLE) {
    for (const char* name : names) {
      lua_pushnil(L);
      lua_setfield(L, -2, name);
    }
  }
  lua_pop(L, 1);
}

void keep_fields(lua_State* L, const char* library, std::initializer_list<const char*> keep) {
  if (lua_getglobal(L, library) != LUA_TTABLE) {
    lua_pop(L, 1);
    return;
  }
  lua_newtable(L);
  for (const char* name : keep) {
    lua_getfield(L, -2, name);
    lua_setfield(L, -2, name);
  }
  lua_setglobal(L, library);
  lua_pop(L, 1);
}

void open_library(lua_State* L, const char* name, lua_CFunction open) {
  luaL_requiref(L, name, open, 1);
  lua_pop(L, 1);
}

}  // namespace

void open_luau_library(lua_State* L, bool os_and_debug) {
  open_library(L, "_G", luaopen_base);
  open_library(L, LUA_COLIBNAME, luaopen_coroutine);
  open_library(L, LUA_TABLIBNAME, luaopen_table);
  open_library(L, LUA_STRLIBNAME, luaopen_string);
  open_library(L, LUA_UTF8LIBNAME, luaopen_utf8);
  open_library(L, LUA_MATHLIBNAME, luaopen_math);
  if (os_and_debug) {
    open_library(L, LUA_OSLIBNAME, luaopen_os);
    open_library(L, LUA_DBLIBNAME, luaopen_debug);
    // Time and date only: no processes, files, environment or exit.
    keep_fields(L, LUA_OSLIBNAME, {"clock", "date", "difftime", "time"});
    // Tracebacks only: the rest can reach into other functions' locals or
    // remove the execution budget's hook.
    keep_fields(L, LUA_DBLIBNAME, {"traceback"});
  }

  // File loading, bytecode loading and the module system are gone; `require`
  // is supplied by whoever runs the script.
  for (const char* name : {"dofile", "loadfile", "load", "require"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  remove_fields(L, LUA_STRLIBNAME, {"dump"});  // would produce bytecode

  lua_pushcfunction(L, base_typeof);
  lua_setglobal(L, "typeof");
  lua_pushcfunction(L, base_loadstring);
  lua_setglobal(L, "loadstring");
  lua_pushcfunction(L, base_collectgarbage);
  lua_setglobal(L, "collectgarbage");
  lua_pushcfunction(L, base_gcinfo);
  lua_setglobal(L, "gcinfo");
  lua_getglobal(L, LUA_TABLIBNAME);
  lua_getfield(L, -1, "unpack");
  lua_setglobal(L, "unpack");
  lua_pop(L, 1);

  luaL_newlib(L, kBit32);
  lua_setglobal(L, "bit32");

  lua_getglobal(L, LUA_TABLIBNAME);
  const luaL_Reg table_extras[] = {{"create", table_create}, {"find", table_find}, {"clear", table_clear},
                                   {"clone", table_clone},   {nullptr, nullptr}};
  set_functions(L, table_extras);
  lua_pop(L, 1);

  lua_getglobal(L, LUA_STRLIBNAME);
  const luaL_Reg string_extras[] = {{"split", string_split}, {nullptr, nullptr}};
  set_functions(L, string_extras);
  lua_pop(L, 1);

  lua_getglobal(L, LUA_MATHLIBNAME);
  const luaL_Reg math_extras[] = {{"clamp", math_clamp}, {"sign", math_sign},   {"round", math_round},
                                  {"pow", math_pow},     {"log10", math_log10}, {"ldexp", math_ldexp},
                                  {"frexp", math_frexp}, {"cosh", math_cosh},   {"sinh", math_sinh},
                                  {"tanh", math_tanh},   {nullptr, nullptr}};
  set_functions(L, math_extras);
  lua_pop(L, 1);
}

}  // namespace tivask
