#include "tivask_app/config/engine_config_loader.h"

#include <fmt/format.h>

#include "tivask_app/config/config_table_reader.h"
#include "tivask_app/config/engine_lua_runner.h"

namespace tivask::config {

Result<toml::table> parse_config_overrides(std::span<const std::string> options) {
  toml::table out;
  for (const auto& option : options) {
    try {
      toml::table pair = toml::parse(option);
      if (pair.empty()) return fail(Error::invalid_data(fmt::format("option `{}` holds no key-value pair", option)));
      out = merge_toml_tables(std::move(out), std::move(pair));
    } catch (const toml::parse_error& e) {
      return fail(Error::invalid_data(fmt::format("option `{}` is not a TOML key-value pair: {}", option,
                                                  e.description())));
    }
  }
  return out;
}

LoadResult<LoadedConfig<EngineConfig>> load_engine_config(const ConfigFile& file, const toml::table& overrides) {
  EngineLuaConfigRunner lua;
  auto read_root = [&](const toml::table& table) -> Result<EngineConfig> {
    if (overrides.empty()) return read_engine_config(table);
    return read_engine_config(merge_toml_tables(table, overrides));
  };
  return load_config_file<EngineConfig>(file, read_root, lua);
}

}  // namespace tivask::config
