#include "tivask_config/lua_runtime/config_runtime.h"

#include <lua.hpp>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <variant>

#include "base/env.h"
#include "base/log.h"
#include "base/utf8.h"
#include "tivask_config/config_source.h"
#include "tivask_config/lua_runtime/lua_protected_call.h"
#include "tivask_config/lua_runtime/lua_value_conversion.h"

namespace tivask {

namespace {

constexpr int kModuleCountLimit = 128;
constexpr std::size_t kModuleDepthLimit = 32;

ConfigRuntime& runtime_of(lua_State* L) {
  return *static_cast<ConfigRuntime*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Raises `message` at the Lua line that called the current C function
// (level 2 when it runs as a metamethod or host function).
[[noreturn]] void raise_at_caller(lua_State* L, const std::string& message) {
  luaL_where(L, 1);
  if (lua_rawlen(L, -1) == 0) {
    lua_pop(L, 1);
    luaL_where(L, 2);
  }
  lua_pushlstring(L, message.data(), message.size());
  lua_concat(L, 2);
  lua_error(L);
  __builtin_unreachable();
}

// The argument as text the way host functions take it: a UTF-8 string, or a
// number in its text form.
std::string text_argument(lua_State* L, int index) {
  std::size_t len = 0;
  const char* s = luaL_checklstring(L, index, &len);
  std::string text(s, len);
  if (utf8_error_offset(text)) luaL_argerror(L, index, "string is not valid UTF-8");
  return text;
}

bool truthy_raw_field(lua_State* L, int table_index, const char* field) {
  lua_pushstring(L, field);
  lua_rawget(L, table_index);
  const bool truthy = lua_toboolean(L, -1) != 0;
  lua_pop(L, 1);
  return truthy;
}

// ---- config builder ----

int builder_set_strict_mode(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const bool flag = lua_toboolean(L, 2) != 0;
  if (lua_getmetatable(L, 1)) {
    lua_pushstring(L, kBuilderStrictField);
    lua_pushboolean(L, flag);
    lua_rawset(L, -3);
  }
  return 0;
}

int builder_index(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const std::string key = text_argument(L, 2);
  if (key == "set_strict_mode") {
    lua_pushcfunction(L, builder_set_strict_mode);
    return 1;
  }
  const int store = lua_upvalueindex(1);
  lua_pushlstring(L, key.data(), key.size());
  if (lua_rawget(L, store) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  // Reading a section creates it, so `config.font.size = 13` works.
  lua_newtable(L);
  lua_pushlstring(L, key.data(), key.size());
  lua_pushvalue(L, -2);
  lua_rawset(L, store);
  return 1;
}

int builder_newindex(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const std::string key = text_argument(L, 2);
  auto& runtime = *static_cast<ConfigRuntime*>(lua_touserdata(L, lua_upvalueindex(2)));
  // Each assignment is checked on its own, strictly, whatever the builder's
  // strict mode: an unknown section or a wrong type fails at this line.
  lua_createtable(L, 0, 1);
  lua_pushlstring(L, key.data(), key.size());
  lua_pushvalue(L, 3);
  lua_rawset(L, -3);
  auto checked = luau_config_result_to_table(L, -1, true, runtime.checker());
  lua_pop(L, 1);
  if (!checked) {
    const std::string message = checked.error().text();
    checked = {};
    raise_at_caller(L, message);
  }
  lua_pushlstring(L, key.data(), key.size());
  lua_pushvalue(L, 3);
  lua_rawset(L, lua_upvalueindex(1));
  return 0;
}

// Generic iteration over a builder walks its store: `pairs(config)` through
// __pairs, and `for k, v in config do` through __call (each step is
// next(store, previous key)).
int builder_iter(lua_State* L) {
  if (lua_getglobal(L, "next") != LUA_TFUNCTION) return luaL_error(L, "global 'next' is not a function");
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushnil(L);
  return 3;
}

int builder_call_step(lua_State* L) {
  lua_settop(L, 3);
  lua_pushvalue(L, 3);
  if (lua_next(L, lua_upvalueindex(1)) == 0) {
    lua_pushnil(L);
    return 1;
  }
  return 2;
}

int register_config_builder(lua_State* L) {
  auto* runtime = lua_touserdata(L, lua_upvalueindex(1));
  lua_newtable(L);  // proxy
  lua_newtable(L);  // store
  const int store = lua_gettop(L);
  lua_newtable(L);  // metatable
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, kBuilderMarkerField);
  lua_pushvalue(L, store);
  lua_setfield(L, -2, kBuilderStoreField);
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, kBuilderStrictField);
  lua_pushvalue(L, store);
  lua_pushcclosure(L, builder_index, 1);
  lua_setfield(L, -2, "__index");
  lua_pushvalue(L, store);
  lua_pushlightuserdata(L, runtime);
  lua_pushcclosure(L, builder_newindex, 2);
  lua_setfield(L, -2, "__newindex");
  lua_pushvalue(L, store);
  lua_pushcclosure(L, builder_iter, 1);
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, "__iter");
  lua_setfield(L, -2, "__pairs");
  lua_pushvalue(L, store);
  lua_pushcclosure(L, builder_call_step, 1);
  lua_setfield(L, -2, "__call");
  lua_setmetatable(L, store - 1);
  lua_settop(L, store - 1);
  return 1;
}

// ---- host functions ----

int host_array(lua_State* L) {
  table_argument_or_new(L);
  lua_createtable(L, 0, 1);
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, kArrayMarkerField);
  lua_setmetatable(L, 1);
  return 1;
}

int host_reload_configuration(lua_State* L) {
  runtime_of(L).request_reload();
  return 0;
}

int host_add_to_watch_list(lua_State* L) {
  auto& runtime = runtime_of(L);
  std::filesystem::path path(text_argument(L, 1));
  if (path.is_relative()) path = runtime.config_dir() / path;
  std::error_code ec;
  if (auto canonical = std::filesystem::canonical(path, ec); !ec) path = canonical;
  if (auto added = runtime.watch_list().add(path, true); !added) raise_at_caller(L, added.error().what());
  return 0;
}

template <LogLevel level>
int host_log(lua_State* L) {
  const std::string text = text_argument(L, 1);
  log::at(level, "mirvol_lua", "{}", text);
  return 0;
}

// ---- require ----

int load_config_module(lua_State* L, ConfigRuntime& runtime, const std::filesystem::path& path) {
  auto source = config::read_config_source(path, kConfigModuleLimit);
  if (!source) raise_at_caller(L, source.error().what());
  if (auto counted = runtime.module_bytes().add(source->size()); !counted) raise_at_caller(L, counted.error().what());
  if (auto watched = runtime.watch_list().add(path, false); !watched) raise_at_caller(L, watched.error().what());
  const auto text = config::strip_bom(*source);
  const std::string chunk_name = "@" + path.string();
  if (luaL_loadbufferx(L, text.data(), text.size(), chunk_name.c_str(), "t") != LUA_OK) lua_error(L);
  lua_call(L, 0, 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, runtime.module_cache_ref);
  lua_pushstring(L, path.c_str());
  lua_pushvalue(L, -3);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  return 1;
}

int host_require(lua_State* L) {
  auto& runtime = runtime_of(L);
  const std::string name = text_argument(L, 1);
  if (name == "mirvol" || name == "tivask") {
    lua_rawgeti(L, LUA_REGISTRYINDEX, runtime.host_module_ref);
    return 1;
  }
  auto resolved = resolve_config_module(runtime.root(), name);
  if (!resolved) raise_at_caller(L, resolved.error().what());
  const std::string key = resolved->string();
  if (utf8_error_offset(key)) raise_at_caller(L, "module path is not UTF-8");

  lua_rawgeti(L, LUA_REGISTRYINDEX, runtime.module_cache_ref);
  lua_pushlstring(L, key.data(), key.size());
  if (lua_rawget(L, -2) != LUA_TNIL) return 1;
  lua_pop(L, 2);

  if (std::find(runtime.loading.begin(), runtime.loading.end(), key) != runtime.loading.end()) {
    raise_at_caller(L, "cyclic configuration module: " + key);
  }
  if (runtime.modules_begun >= kModuleCountLimit || runtime.loading.size() >= kModuleDepthLimit) {
    raise_at_caller(L, "configuration module count/depth exceeded");
  }
  ++runtime.modules_begun;
  runtime.loading.push_back(key);
  // The path leaves the loading set whether the module loads or raises.
  struct LoadingGuard {
    ConfigRuntime& runtime;
    ~LoadingGuard() { runtime.loading.pop_back(); }
  } guard{runtime};
  return load_config_module(L, runtime, *resolved);
}

std::optional<std::string> path_text(const std::filesystem::path& path) {
  std::string text = path.string();
  if (utf8_error_offset(text)) return std::nullopt;
  return text;
}

std::string home_dir_text() {
  if (auto home = env_nonempty("HOME")) return *home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "";
}

std::string executable_dir_text() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string display_server() {
  if (env_nonempty("WAYLAND_DISPLAY")) return "wayland";
  if (env_nonempty("DISPLAY")) return "x11";
  return "none";
}

std::string arch_name() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "aarch64";
#else
  return "unknown";
#endif
}

}  // namespace

bool config_builder_is_strict(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_getmetatable(L, index)) return true;
  const int mt = lua_gettop(L);
  bool strict = true;
  if (truthy_raw_field(L, mt, kBuilderMarkerField)) strict = truthy_raw_field(L, mt, kBuilderStrictField);
  lua_pop(L, 1);
  return strict;
}

std::expected<LuauConfigOutcome, LuauConfigError> luau_config_result_to_table(lua_State* L, int index, bool strict,
                                                                              const ConfigTableChecker& checker) {
  using Kind = LuauConfigError::Kind;
  if (lua_type(L, index) != LUA_TTABLE) {
    return std::unexpected(LuauConfigError::of(
        Kind::Message, "configuration must return a table or config builder, got " + lua_config_type_name(L, index)));
  }
  std::expected<std::unique_ptr<toml::node>, LuaValueError> converted;
  if (auto failure = lua_protected_call(L, index, [&](lua_State* S) { converted = lua_value_to_config(S, 1); })) {
    return std::unexpected(LuauConfigError::of(Kind::Lua, *failure));
  }
  if (!converted) return std::unexpected(LuauConfigError::of(Kind::Value, converted.error().display()));
  auto* table = (*converted)->as_table();
  if (table == nullptr) {
    return std::unexpected(
        LuauConfigError::of(Kind::Message, "configuration must be a table of sections, got an array"));
  }
  auto checked = config::check_config_result<std::monostate>(
      *table, strict, [&](const toml::table& tree) -> Result<std::monostate> {
        if (checker) {
          if (auto read = checker(tree); !read) return fail(read.error());
        }
        return std::monostate{};
      });
  if (!checked) return std::unexpected(std::move(checked.error()));
  return LuauConfigOutcome{std::move(*table), std::move(checked->second)};
}

ConfigRuntime::ConfigRuntime(ConfigRuntimeOptions options) : options_(std::move(options)), sandbox_(options_.limits) {}

ConfigRuntime::~ConfigRuntime() = default;

Result<std::unique_ptr<ConfigRuntime>> ConfigRuntime::create(ConfigRuntimeOptions options) {
  std::unique_ptr<ConfigRuntime> runtime(new ConfigRuntime(std::move(options)));
  if (!runtime->sandbox_.valid()) return fail(Error::other("not enough memory"));
  const auto& file = runtime->options_.config_file;
  runtime->config_dir_ = file.has_parent_path() && !file.parent_path().empty() ? file.parent_path() : ".";
  std::error_code ec;
  runtime->root_ = std::filesystem::canonical(runtime->config_dir_, ec);
  if (ec) return fail_errno(ec.value(), runtime->config_dir_.string());
  if (auto built = runtime->build_host_module(); !built) return fail(built.error());
  return runtime;
}

Status ConfigRuntime::build_host_module() {
  std::vector<std::pair<const char*, std::string>> paths;
  for (auto [field, path] : {std::pair{"config_file", options_.config_file}, std::pair{"config_dir", config_dir_}}) {
    auto text = path_text(path);
    if (!text) return fail(Error::other("path is not valid UTF-8: " + path.string()));
    paths.emplace_back(field, *text);
  }
  for (auto [field, text] : {std::pair{"home_dir", home_dir_text()}, std::pair{"executable_dir", executable_dir_text()}}) {
    if (utf8_error_offset(text)) return fail(Error::other("path is not valid UTF-8: " + text));
    paths.emplace_back(field, text);
  }
  lua_State* L = state();
  auto failure = lua_protected_call(L, 0, [&](lua_State* S) {
    lua_newtable(S);  // module cache
    module_cache_ref = luaL_ref(S, LUA_REGISTRYINDEX);
    lua_newtable(S);  // host module
    for (const auto& [field, text] : paths) {
      lua_pushlstring(S, text.data(), text.size());
      lua_setfield(S, -2, field);
    }
    lua_pushstring(S, options_.version.c_str());
    lua_setfield(S, -2, "version");
    lua_pushstring(S, "unknown");
    lua_setfield(S, -2, "target_triple");
    lua_newtable(S);
    lua_pushstring(S, "linux");
    lua_setfield(S, -2, "os");
    lua_pushstring(S, arch_name().c_str());
    lua_setfield(S, -2, "arch");
    lua_pushstring(S, display_server().c_str());
    lua_setfield(S, -2, "display_server");
    lua_setfield(S, -2, "platform");
    const std::pair<const char*, lua_CFunction> functions[] = {
        {"array", host_array},
        {"reload_configuration", host_reload_configuration},
        {"add_to_config_reload_watch_list", host_add_to_watch_list},
        {"log_error", host_log<LogLevel::error>},
        {"log_warn", host_log<LogLevel::warn>},
        {"log_info", host_log<LogLevel::info>},
        {"config_builder", register_config_builder},
    };
    for (const auto& [field, function] : functions) {
      lua_pushlightuserdata(S, this);
      lua_pushcclosure(S, function, 1);
      lua_setfield(S, -2, field);
    }
    lua_pushvalue(S, -1);
    host_module_ref = luaL_ref(S, LUA_REGISTRYINDEX);
    lua_pop(S, 1);
    lua_pushlightuserdata(S, this);
    lua_pushcclosure(S, host_require, 1);
    lua_setglobal(S, "require");
  });
  if (failure) return fail(Error::other(*failure));
  return {};
}

Status ConfigRuntime::run_config_chunk(std::string_view source, const std::filesystem::path& chunk_name) {
  return sandbox_.run_chunk(source, chunk_name.string());
}

std::expected<LuaConfigLoad, LuauConfigError> load_lua_config(const std::filesystem::path& file,
                                                              const ConfigTableChecker& checker,
                                                              const std::string& version) {
  using Kind = LuauConfigError::Kind;
  auto source = config::read_config_source(file, kConfigSourceLimit);
  if (!source) return std::unexpected(LuauConfigError::of(Kind::Io, source.error().what()));
  auto runtime = ConfigRuntime::create(ConfigRuntimeOptions{file, version, checker, SandboxLimits{}});
  if (!runtime) return std::unexpected(LuauConfigError::of(Kind::Io, runtime.error().what()));
  auto& rt = **runtime;
  if (auto ran = rt.run_config_chunk(config::strip_bom(*source), file); !ran) {
    return std::unexpected(LuauConfigError::of(Kind::Lua, ran.error().what()));
  }
  lua_State* L = rt.state();
  const bool strict = config_builder_is_strict(L, -1);
  auto outcome = luau_config_result_to_table(L, -1, strict, checker);
  lua_pop(L, 1);
  if (!outcome) return std::unexpected(std::move(outcome.error()));

  LuaConfigLoad load{std::move(outcome->table), std::move(outcome->warnings), {}};
  std::error_code ec;
  auto canonical = std::filesystem::canonical(file, ec);
  load.config_paths.push_back(ec ? file : canonical);
  for (auto& path : rt.watch_list().snapshot()) {
    if (std::find(load.config_paths.begin(), load.config_paths.end(), path) == load.config_paths.end()) {
      load.config_paths.push_back(std::move(path));
    }
  }
  return load;
}

}  // namespace tivask
