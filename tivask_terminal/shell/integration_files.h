#pragma once
// Where the shell integration files live and how they are kept current. The
// folder is private to the user (the configuration directory, else the
// per-user runtime folder), never the shared temporary folder, and files are
// replaced by rename so a starting shell never reads a half-written one.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tivask::shell {

// The private "shell-integration" folder, created (0700) when missing. None
// when no private folder can be had.
std::optional<std::filesystem::path> shell_integration_folder();

// The path of `name` in that folder.
std::optional<std::filesystem::path> shell_integration_dir(std::string_view name);

// True when the file holds exactly `bytes` afterwards. An unchanged file is
// only read; a changed, missing or linked one is replaced atomically.
bool write_file_if_changed(const std::filesystem::path& path, std::string_view bytes);

// Writes the bash rc file when its content differs; none when that fails.
std::optional<std::filesystem::path> shell_integration_bashrc_path();

}  // namespace tivask::shell
