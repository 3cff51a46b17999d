#include "tivask_terminal/shell/command_discovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "base/ascii_text.h"
#include "base/env.h"
#include "base/split_fields.h"
#include "tivask_terminal/process/lossy_utf8.h"

namespace tivask::shell {

namespace {

constexpr const char* kDefaultPathext = ".COM;.EXE;.BAT;.CMD;.PS1";

void list_executables(const std::string& dir, std::set<std::string>& seen, std::vector<std::string>& names) {
  const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) return;
  DIR* listing = ::fdopendir(dir_fd);
  if (listing == nullptr) {
    ::close(dir_fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.empty() || name == "." || name == ".." || !is_valid_utf8(name)) continue;
    struct stat st {};
    if (::fstatat(dir_fd, entry->d_name, &st, 0) != 0) continue;  // follows links
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0111) == 0) continue;
    if (seen.emplace(name).second) names.emplace_back(name);
  }
  ::closedir(listing);
}

void sort_names(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return command_name_less(a, b); });
}

}  // namespace

bool command_name_less(std::string_view a, std::string_view b) {
  const std::string la = ascii_lowercase(a);
  const std::string lb = ascii_lowercase(b);
  if (la != lb) return la < lb;
  return a < b;
}

std::vector<std::string> discover_commands() {
  std::vector<std::string> names;
  const auto path = env_var("PATH");
  if (!path) return names;
  std::set<std::string> seen;
  for (std::string_view dir : split_fields(*path, ':')) {
    if (!dir.empty()) list_executables(std::string(dir), seen, names);
  }
  sort_names(names);
  return names;
}

std::vector<std::string> parse_pathext(const std::optional<std::string>& value) {
  std::vector<std::string> extensions;
  const std::string list = value.value_or(kDefaultPathext);
  for (std::string_view part : split_fields(list, ';')) {
    const std::string_view trimmed = trim_ascii_space(part);
    if (trimmed.empty()) continue;
    std::string extension = ascii_lowercase(trimmed);
    if (extension.front() != '.') extension.insert(extension.begin(), '.');
    extensions.push_back(std::move(extension));
  }
  return extensions;
}

std::optional<std::string> pathext_command_stem(std::string_view name, const std::vector<std::string>& extensions) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name == "..") return std::nullopt;
  const std::string extension = ascii_lowercase(name.substr(dot));
  if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) return std::nullopt;
  const std::string_view stem = name.substr(0, dot);
  if (stem.empty() || !is_valid_utf8(stem)) return std::nullopt;
  return std::string(stem);
}

void merge_listed_commands(std::vector<std::string>& names, std::string_view listing) {
  std::set<std::string> seen;
  for (const auto& name : names) seen.insert(ascii_lowercase(name));
  const std::string text = process::lossy_utf8(listing);
  for (std::string_view line : split_fields(text, '\n')) {
    const std::string_view name = trim_ascii_space(line);
    if (name.empty()) continue;
    if (seen.insert(ascii_lowercase(name)).second) names.emplace_back(name);
  }
  sort_names(names);
}

}  // namespace tivask::shell
