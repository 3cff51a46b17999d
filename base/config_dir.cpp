#include "base/config_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

#include "base/env.h"

namespace tivask {

std::filesystem::path temp_dir() {
  if (auto tmp = env_nonempty("TMPDIR")) return *tmp;
  return "/tmp";
}

std::optional<std::filesystem::path> runtime_dir() {
  if (auto dir = env_nonempty("XDG_RUNTIME_DIR")) return std::filesystem::path(*dir);
  return std::nullopt;
}

std::filesystem::path roaming_app_dir(std::string_view folder_name) {
  if (auto xdg = env_nonempty("XDG_CONFIG_HOME")) return std::filesystem::path(*xdg) / folder_name;
  if (auto home = env_nonempty("HOME")) return std::filesystem::path(*home) / ".config" / folder_name;
  return temp_dir() / fmt::format("{}-{}", folder_name, ::getuid());
}

std::optional<std::filesystem::path> env_config_dir_override() {
  if (auto dir = env_nonempty("MIRVOL_CONFIG_DIR")) return std::filesystem::path(*dir);
  if (auto dir = env_nonempty("TIVASK_CONFIG_DIR")) return std::filesystem::path(*dir);
  return std::nullopt;
}

std::filesystem::path config_dir() {
  if (auto dir = env_config_dir_override()) return *dir;
  return roaming_app_dir("Mirvol");
}

std::filesystem::path legacy_config_dir() { return roaming_app_dir("Tivask"); }

std::filesystem::path settings_file_path() { return config_dir() / "mirvol_settings.txt"; }

bool create_private_dirs(const std::filesystem::path& dir, std::error_code& ec) {
  ec.clear();
  if (dir.empty()) return true;
  if (std::filesystem::is_directory(dir, ec)) return true;
  const auto parent = dir.parent_path();
  if (!parent.empty() && parent != dir && !create_private_dirs(parent, ec)) return false;
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    ec = std::error_code(errno, std::generic_category());
    return false;
  }
  return true;
}

}  // namespace tivask
