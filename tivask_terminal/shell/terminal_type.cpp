#include "tivask_terminal/shell/terminal_type.h"

#include <pwd.h>
#include <unistd.h>

#include "base/env.h"

namespace tivask::shell {

namespace {

std::optional<std::string> home_dir() {
  if (auto home = env_nonempty("HOME")) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir) {
    return std::string(entry->pw_dir);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> terminfo_search_dirs() {
  std::vector<std::filesystem::path> dirs;
  if (auto terminfo = env_var("TERMINFO")) {
    dirs.emplace_back(*terminfo);
  } else if (auto home = home_dir()) {
    dirs.push_back(std::filesystem::path(*home) / ".terminfo");
  }
  if (auto list = env_var("TERMINFO_DIRS"); list && is_valid_utf8(*list)) {
    size_t start = 0;
    for (;;) {
      const size_t end = list->find(':', start);
      dirs.emplace_back(list->substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (auto prefix = env_var("PREFIX"); prefix && is_valid_utf8(*prefix)) {
    for (const char* sub : {"etc/terminfo", "lib/terminfo", "share/terminfo"}) {
      dirs.push_back(std::filesystem::path(*prefix) / sub);
    }
  }
  for (const char* fixed : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/boot/system/data/terminfo"}) {
    dirs.emplace_back(fixed);
  }
  return dirs;
}

bool terminfo_exists() {
  for (const auto& dir : terminfo_search_dirs()) {
    for (const char* sub : {"t", "74"}) {
      std::error_code ec;
      if (std::filesystem::exists(std::filesystem::symlink_status(dir / sub / kTerminfoEntry, ec))) return true;
    }
  }
  return false;
}

std::string terminal_type() { return terminfo_exists() ? kTerminfoEntry : kFallbackTerm; }

}  // namespace tivask::shell
