#pragma once
// Loading the engine configuration file: TOML or legacy YAML with imports
// merged under the importing file, or a Lua script run by the Lua runtime.

#include <toml++/toml.h>

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "tivask_config/config_source.h"
#include "tivask_config/diagnostics.h"
#include "tivask_config/lua_config.h"
#include "tivask_config/yaml_to_toml.h"

namespace tivask::config {

enum class ConfigFormat { Luau, Toml, Yaml };

struct ConfigFile {
  std::filesystem::path path;
  bool explicit_path = false;  // given by the user rather than found
  ConfigFormat format = ConfigFormat::Toml;
  bool operator==(const ConfigFile&) const = default;
};

struct ConfigLoadError {
  enum class Kind { Home, Io, Toml, Yaml, Luau };
  Kind kind = Kind::Io;
  Error error;                           // the inner error (Io: kind not_found for a missing file)
  std::optional<LuauConfigError> luau;   // Luau: the script's error

  // "Error reading config file: ...", "Config error: ...", "Yaml conversion
  // error: ...", "Luau config error: ...".
  std::string text() const;
  bool is_not_found() const { return kind == Kind::Io && error.kind == ErrorKind::not_found; }
};

template <class T>
using LoadResult = std::expected<T, ConfigLoadError>;

inline constexpr int kMaxImportDepth = 5;
inline constexpr std::size_t kLuaSourceLimit = 1'048'576;

// One file as a value tree: BOM dropped; ".yml"/".yaml" converted from YAML
// (blank text is an empty table). With `report_pruned`, pruned null keys are
// written to standard error.
LoadResult<toml::table> read_config_value(const std::filesystem::path& path, bool report_pruned);
// The same with pruned keys handed to `on_pruned` (may be empty).
LoadResult<toml::table> read_config_value(const std::filesystem::path& path, const PrunedKeyReport& on_pruned);

// An import: the resolved path, or the text of an element that is not one.
using ImportEntry = std::variant<std::filesystem::path, std::string>;

// Top-level `import`, else `general.import`; an error text for a non-array
// or for a non-empty list at depth 0.
std::expected<std::vector<ImportEntry>, std::string> collect_imports(const toml::table& value,
                                                                    const std::filesystem::path& importing,
                                                                    int depth);

// "~" and "~/…" (or "~\…") resolve in the home folder; a relative path next to
// the importing file.
std::filesystem::path normalize_import(const std::filesystem::path& importing, std::string_view text);

// Reads `path` and its imports (depth levels below it), appending every file
// to `paths` before reading it. Import problems are logged and skipped.
LoadResult<toml::table> parse_config_tree(const std::filesystem::path& path, std::vector<std::filesystem::path>& paths,
                                          int depth);

// "Unable to load config \"<path>\": File not found" or "...: <error text>".
void log_config_load_failure(const std::filesystem::path& path, const ConfigLoadError& error);

// What the loader hands back before the root record is read.
struct ConfigTree {
  toml::table value;
  std::vector<std::filesystem::path> config_paths;
  std::optional<bool> lua_strict;  // set for a Lua script: read through check_config_result
};

// Steps shared by every format: the merged tree (TOML, YAML) or the script's
// value (Lua), with every file that took part.
LoadResult<ConfigTree> load_config_tree(const ConfigFile& file, LuaConfigRunner& lua);

template <class Config>
struct LoadedConfig {
  Config config;
  std::vector<std::filesystem::path> config_paths;  // replaces the record's own list
  ConfigFile file;
};

// Loads `file` and reads the root record with `read_root`
// (`Result<Config>(const toml::table&)`). TOML and YAML reports go to the log
// (no collection is open); a Lua script's value is checked strictly or
// leniently as the script chose, and its non-fatal diagnostics are logged.
// Failures are logged and returned.
template <class Config, class ReadRoot>
LoadResult<LoadedConfig<Config>> load_config_file(const ConfigFile& file, ReadRoot&& read_root,
                                                  LuaConfigRunner& lua = unavailable_lua_config_runner()) {
  auto outcome = [&]() -> LoadResult<LoadedConfig<Config>> {
    auto tree = load_config_tree(file, lua);
    if (!tree) return std::unexpected(tree.error());
    if (tree->lua_strict) {
      auto checked = check_config_result<Config>(tree->value, *tree->lua_strict, read_root);
      if (!checked) return std::unexpected(ConfigLoadError{ConfigLoadError::Kind::Luau, {}, checked.error()});
      for (const auto& d : checked->second) log::warn(kDeriveTarget, "{}", d.message);
      return LoadedConfig<Config>{std::move(checked->first), std::move(tree->config_paths), file};
    }
    Result<Config> config = read_root(tree->value);
    if (!config)
      return std::unexpected(ConfigLoadError{ConfigLoadError::Kind::Toml, std::move(config.error()), std::nullopt});
    return LoadedConfig<Config>{std::move(*config), std::move(tree->config_paths), file};
  }();
  if (!outcome) log_config_load_failure(file.path, outcome.error());
  return outcome;
}

}  // namespace tivask::config
