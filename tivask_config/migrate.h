#pragma once
// `migrate`: legacy YAML configuration to TOML, and top-level TOML keys that
// moved into sections, recursively through imports. A real run is preceded
// by a silent dry run of the whole tree, so an error anywhere writes nothing.

#include <expected>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tivask::config {

struct MigrateOptions {
  std::optional<std::filesystem::path> config_file;
  bool dry_run = false;       // only print the TOML
  bool skip_imports = false;  // do not recurse over imports (YAML files)
  bool skip_renames = false;  // leave TOML files as they are
  bool silent = false;        // print neither the TOML nor the final success line
};

struct MigrationResult {
  std::filesystem::path path;
  std::optional<std::filesystem::path> new_toml;  // set when a YAML file was converted
};

// Runs the command; messages go to `out` and `err`. Returns the exit status
// (0, or 1 after a failure or without any configuration file).
int run_migrate_command(const MigrateOptions& options, std::ostream& out, std::ostream& err);

std::expected<MigrationResult, std::string> migrate_config(const MigrateOptions& options,
                                                           const std::filesystem::path& path, int depth,
                                                           std::ostream& out, std::ostream& err);

// The eight key moves, in order, applied to TOML text.
std::expected<std::string, std::string> migrate_toml_renames(std::string_view text);

// The legacy file "tivask.<extension>" in the roaming "tivask" folder, if it exists.
std::optional<std::filesystem::path> installed_config(std::string_view extension);

}  // namespace tivask::config
