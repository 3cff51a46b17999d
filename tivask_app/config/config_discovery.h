#pragma once
// Which file holds the engine configuration: the caller's path, the
// configuration-file variables, else a search of fixed places. Discovery
// only names a file; it never reads one.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_config/config_loader.h"

namespace tivask::config {

struct ConfigSearchRoots {
  std::optional<std::filesystem::path> config_dir;
  std::optional<std::filesystem::path> roaming_app_data;  // $XDG_CONFIG_HOME, else ~/.config
  std::optional<std::filesystem::path> home_dir;          // $HOME, else the account's home
  std::optional<std::filesystem::path> exe_dir;
  bool dir_override = false;  // MIRVOL_CONFIG_DIR or TIVASK_CONFIG_DIR is set
};

inline constexpr std::string_view kConfigBaseNames[] = {"mirvol", "tivask"};
inline constexpr std::string_view kConfigExtensions[] = {"luau", "lua", "toml", "yml", "yaml"};

// The desktop interface's own configuration-file variable and its twin.
inline constexpr const char* kDesktopConfigVar = "MIRVOL_DESKTOP_CONFIG";
inline constexpr const char* kDesktopConfigLegacyVar = "TIVASK_DESKTOP_CONFIG";

ConfigSearchRoots config_search_roots();

// The places to try for `base`.`extension`, in order, without consecutive repeats.
std::vector<std::filesystem::path> config_candidates(const ConfigSearchRoots& roots, std::string_view base,
                                                     std::string_view extension);

// The format by extension, or "unsupported configuration extension for …".
std::expected<ConfigFile, std::string> classify_config_path(const std::filesystem::path& path, bool explicit_path);

// Nothing found, a location, or the classification error of a named path.
using ConfigSearchResult = std::expected<std::optional<ConfigFile>, std::string>;
ConfigSearchResult find_config_file(const std::optional<std::filesystem::path>& explicit_path);

// The first mirvol.toml, then tivask.toml, of the search places.
std::optional<std::filesystem::path> find_config_module();

}  // namespace tivask::config
