#pragma once
// Loading the engine configuration record from a located file: TOML and YAML
// through the configuration loader, Lua scripts through the Lua runtime, with
// the command line's `-o key=value` pairs laid over the file's table.

#include <toml++/toml.h>

#include <span>
#include <string>

#include "base/error.h"
#include "tivask_app/config/engine_config.h"
#include "tivask_config/config_loader.h"

namespace tivask::config {

// Each option is one TOML key-value pair ("window.opacity=0.9"); later pairs
// win. Fails on the first option that is not one.
Result<toml::table> parse_config_overrides(std::span<const std::string> options);

LoadResult<LoadedConfig<EngineConfig>> load_engine_config(const ConfigFile& file,
                                                          const toml::table& overrides = {});

}  // namespace tivask::config
