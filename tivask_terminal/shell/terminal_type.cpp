#include "tivask_terminal/shell/terminal_type.h"

#include "base/env.h"
#include "tivask_terminal/tty/user_account.h"

namespace tivask::shell {

std::vector<std::filesystem::path> terminfo_search_dirs() {
  std::vector<std::filesystem::path> dirs;
  if (auto terminfo = env_var("TERMINFO")) {
    dirs.emplace_back(*terminfo);
  } else if (auto home = tty::user_home()) {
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
