#pragma once
// Runs a Lua configuration script for the configuration loader: a fresh Lua
// runtime per run, whose config builder and returned value are checked by
// reading them as the engine configuration root.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "tivask_config/lua_config.h"
#include "tivask_config/lua_runtime/config_runtime.h"

namespace tivask::config {

// The program version the script sees as `version`.
inline constexpr std::string_view kProgramVersion = "0.1.0";

// Reads a table with read_engine_config; its reports land in the
// collection the runtime's result check opens.
ConfigTableChecker engine_config_checker();

class EngineLuaConfigRunner final : public LuaConfigRunner {
 public:
  std::expected<LuaScriptValue, LuauConfigError> run(const std::filesystem::path& path,
                                                     std::string_view source) override;
};

}  // namespace tivask::config
