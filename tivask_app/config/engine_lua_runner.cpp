#include "tivask_app/config/engine_lua_runner.h"

#include <lua.hpp>

#include "tivask_app/config/engine_config.h"

namespace tivask::config {
namespace {

LuauConfigError loader_error(const tivask::LuauConfigError& error) {
  using From = tivask::LuauConfigError::Kind;
  using To = LuauConfigError::Kind;
  switch (error.kind) {
    case From::io: return LuauConfigError::of(To::Io, error.text);
    case From::lua: return LuauConfigError::of(To::Lua, error.text);
    case From::value: return LuauConfigError::of(To::Value, error.text);
    case From::message: return LuauConfigError::of(To::Message, error.text);
    case From::diagnostics: break;
  }
  LuauConfigError out{To::Diagnostics, {}, {}};
  for (const auto& message : error.diagnostics)
    out.diagnostics.push_back(ConfigDiagnostic{DiagnosticKind::InvalidValue, std::nullopt, message, true});
  return out;
}

}  // namespace

ConfigTableChecker engine_config_checker() {
  return [](const toml::table& table, bool strict) -> Result<ConfigCheck> {
    auto [config, diagnostics] = collect_config_diagnostics(strict, [&] { return read_engine_config(table); });
    if (!config) return fail(config.error());
    ConfigCheck check;
    for (auto& d : diagnostics) (d.error ? check.fatal : check.warnings).push_back(std::move(d.message));
    return check;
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
  if (!outcome) return std::unexpected(loader_error(outcome.error()));
  return LuaScriptValue{std::move(outcome->table), strict, rt.watch_list().snapshot()};
}

}  // namespace tivask::config
