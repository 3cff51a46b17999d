#pragma once
// The one-time copy of legacy data into the configuration directory: the
// legacy folder's contents, then a product-named copy of every legacy-named
// file. Nothing is moved, deleted or overwritten; a marker file records that
// the work is done, and a lock file serialises processes that start together.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/error.h"

namespace tivask::settings {

inline constexpr std::string_view kMigrationLockName = ".mirvol-migration.lock";
inline constexpr std::string_view kMigrationMarkerName = ".mirvol-migration-v1";
inline constexpr std::string_view kMigrationMarkerText = "Legacy data copied; original paths retained.\n";

// Runs the migration for this process's configuration directory. The legacy
// folder is the configuration directory itself when an override names it,
// else the legacy roaming folder.
Status migrate_legacy_data();

// The migration between two given folders; errors name them as given.
Status migrate_legacy_data_from(const std::filesystem::path& legacy_dir, const std::filesystem::path& config_dir);

// The lock, the marker, and temporary files this migration creates.
bool is_migration_artifact(std::string_view file_name);

// Whether the entry exists, without following a link (a dangling link exists).
Result<bool> path_exists(const std::filesystem::path& path);

// The temporary sibling a migration write of `destination` is staged under.
std::filesystem::path migration_temp_path(const std::filesystem::path& destination);

// Copies `source` to `destination` unless the destination exists; staged
// under a temporary name and moved into place without replacing.
Status copy_file_if_absent(const std::filesystem::path& source, const std::filesystem::path& destination);
// The same with the given bytes.
Status write_file_if_absent(const std::filesystem::path& path, std::string_view bytes);

// Copies the tree below `source` into `destination`, merging folders and
// skipping every entry whose destination exists. With `skip_config_files`,
// the five configuration file names at the top level are not copied.
Status copy_legacy_tree(const std::filesystem::path& source, const std::filesystem::path& destination,
                        bool skip_config_files);

}  // namespace tivask::settings
