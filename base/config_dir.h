#pragma once
// Where the per-user stores live. Every function reads the environment on each
// call and only computes paths: nothing is cached, created or checked.

#include <filesystem>
#include <optional>

namespace tivask {

// The user's roaming application data folder joined with `folder_name`:
// $XDG_CONFIG_HOME, else $HOME/.config, else a per-user folder inside the
// temporary folder (so no other user can plant a store there first).
std::filesystem::path roaming_app_dir(std::string_view folder_name);

// MIRVOL_CONFIG_DIR, then TIVASK_CONFIG_DIR: the first one set and not empty,
// returned unchanged.
std::optional<std::filesystem::path> env_config_dir_override();

// The override when there is one, else roaming_app_dir("Mirvol").
std::filesystem::path config_dir();

// The legacy data folder that the one-time migration reads.
std::filesystem::path legacy_config_dir();

// config_dir() / "mirvol_settings.txt".
std::filesystem::path settings_file_path();

// $TMPDIR when set and not empty, else /tmp.
std::filesystem::path temp_dir();

// $XDG_RUNTIME_DIR when set and not empty: the private folder for per-process
// files (logs, sockets).
std::optional<std::filesystem::path> runtime_dir();

// Creates `dir` and its missing parents with mode 0700.
bool create_private_dirs(const std::filesystem::path& dir, std::error_code& ec);

}  // namespace tivask
