#include "tivask_app/config/config_discovery.h"

#include <pwd.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/config_dir.h"
#include "base/env.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> account_home() {
  if (auto home = env_nonempty("HOME")) return fs::path(*home);
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_dir &&
      *found->pw_dir)
    return fs::path(found->pw_dir);
  return std::nullopt;
}

std::optional<fs::path> program_dir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path();
}

bool is_config_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::status(path, ec));
}

std::optional<fs::path> first_existing(const ConfigSearchRoots& roots, std::string_view base, std::string_view ext) {
  for (const auto& path : config_candidates(roots, base, ext))
    if (is_config_file(path)) return path;
  return std::nullopt;
}

}  // namespace

ConfigSearchRoots config_search_roots() {
  ConfigSearchRoots roots;
  auto override_dir = env_config_dir_override();
  roots.dir_override = override_dir.has_value();
  roots.config_dir = override_dir ? *override_dir : roaming_app_dir("Mirvol");
  roots.home_dir = account_home();
  if (auto xdg = env_nonempty("XDG_CONFIG_HOME")) {
    roots.roaming_app_data = fs::path(*xdg);
  } else if (roots.home_dir) {
    roots.roaming_app_data = *roots.home_dir / ".config";
  }
  roots.exe_dir = program_dir();
  return roots;
}

std::vector<fs::path> config_candidates(const ConfigSearchRoots& roots, std::string_view base,
                                        std::string_view extension) {
  const std::string name = fmt::format("{}.{}", base, extension);
  std::vector<fs::path> out;
  if (roots.dir_override) {
    if (roots.config_dir) out.push_back(*roots.config_dir / name);
    return out;
  }
  auto add = [&](fs::path path) {
    if (out.empty() || out.back() != path) out.push_back(std::move(path));
  };
  if (roots.exe_dir) add(*roots.exe_dir / name);
  if (roots.config_dir) add(*roots.config_dir / name);
  if (roots.roaming_app_data) {
    add(*roots.roaming_app_data / std::string(base) / name);
    if (base == "tivask") add(*roots.roaming_app_data / "mirvol" / name);
  }
  if (roots.home_dir) add(*roots.home_dir / ("." + name));
  return out;
}

std::expected<ConfigFile, std::string> classify_config_path(const fs::path& path, bool explicit_path) {
  std::string ext = path.extension().string();
  for (auto& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  ConfigFormat format;
  if (ext == ".luau" || ext == ".lua") {
    format = ConfigFormat::Luau;
  } else if (ext == ".toml") {
    format = ConfigFormat::Toml;
  } else if (ext == ".yml" || ext == ".yaml") {
    format = ConfigFormat::Yaml;
  } else {
    return std::unexpected(fmt::format(
        "unsupported configuration extension for {}. (expected .luau, .lua, .toml, .yml, or .yaml)", path.string()));
  }
  return ConfigFile{path, explicit_path, format};
}

ConfigSearchResult find_config_file(const std::optional<fs::path>& explicit_path) {
  std::optional<std::string> env_path = env_nonempty("MIRVOL_CONFIG_FILE");
  if (!env_path) env_path = env_nonempty("TIVASK_CONFIG_FILE");
  const ConfigSearchRoots roots = config_search_roots();
  std::optional<fs::path> named = explicit_path;
  if (!named && env_path) named = fs::path(*env_path);
  if (named) {
    auto file = classify_config_path(*named, true);
    if (!file) return std::unexpected(file.error());
    return std::optional<ConfigFile>(std::move(*file));
  }
  for (auto base : kConfigBaseNames)
    for (auto ext : kConfigExtensions)
      if (auto path = first_existing(roots, base, ext)) return std::optional<ConfigFile>(*classify_config_path(*path, false));
  return std::optional<ConfigFile>();
}

std::optional<fs::path> find_config_module() {
  const ConfigSearchRoots roots = config_search_roots();
  for (auto base : kConfigBaseNames)
    if (auto path = first_existing(roots, base, "toml")) return path;
  return std::nullopt;
}

}  // namespace tivask::config
