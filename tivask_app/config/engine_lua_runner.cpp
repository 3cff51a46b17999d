#include "tivask_app/config/engine_lua_runner.h"

#include <lua.hpp>

#include "tivask_app/config/engine_config.h"

namespace tivask::config {
ConfigTableChecker engine_config_checker() {
  return [](const toml::table& table) -> Status {
    auto config = read_engine_config(table);
    if (!config) return fail(config.error());
    return {};
  };
}

std::expected<LuaScriptValue, LuauConfigError> EngineLuaConfigRunner::run(const std::filesystem::path& path,
                                                                          std::string_view source) {
  using Kind = LuauConfigError::Kind;
  auto runtime = ConfigRuntime::create(
      ConfigRuntimeOptions{path, std::string(kProgramVersion), engine_config_checker(), SandboxLimits{}});
  if (!runtime) return std::unexpected(LuauConfigError::of(Kind::Io, runtime.error().what()));
  auto& rt = **runtime;
  if (auto ran = rt.run_config_chunk(source, path); !ran)
    return std::unexpected(LuauConfigError::of(Kind::Lua, ran.error().what()));
  lua_State* L = rt.state();
  const bool strict = config_builder_is_strict(L, -1);
  auto outcome = luau_config_result_to_table(L, -1, strict, rt.checker());
  lua_pop(L, 1);
  if (!outcome) return std::unexpected(std::move(outcome.error()));
  return LuaScriptValue{std::move(outcome->table), strict, rt.watch_list().snapshot()};
}

}  // namespace tivask::config
