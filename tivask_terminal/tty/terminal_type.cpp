#include "tivask_terminal/tty/terminal_type.h"

#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "base/env.h"
#include "tivask_terminal/tty/user_account.h"

namespace tivask::tty {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> terminfo_directories() {
  std::vector<fs::path> dirs;
  if (auto terminfo = env_var("TERMINFO")) {
    dirs.emplace_back(*terminfo);
  } else if (auto home = user_home()) {
    dirs.push_back(fs::path(*home) / ".terminfo");
  }
  if (auto list = env_var("TERMINFO_DIRS"); list && is_valid_utf8(*list)) {
    std::string_view rest = *list;
    while (true) {
      const auto colon = rest.find(':');
      dirs.emplace_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  if (auto prefix = env_var("PREFIX"); prefix && is_valid_utf8(*prefix)) {
    for (const char* sub : {"etc/terminfo", "lib/terminfo", "share/terminfo"}) {
      dirs.push_back(fs::path(*prefix) / sub);
    }
  }
  for (const char* fixed : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/boot/system/data/terminfo"}) {
    dirs.emplace_back(fixed);
  }
  return dirs;
}

bool exists_quietly(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

bool terminfo_exists() {
  const std::string first(1, kTerminfoEntry.front());
  const std::string hex = fmt::format("{:x}", static_cast<unsigned char>(kTerminfoEntry.front()));
  for (const auto& dir : terminfo_directories()) {
    if (exists_quietly(dir / first / kTerminfoEntry) || exists_quietly(dir / hex / kTerminfoEntry)) return true;
  }
  return false;
}

std::string pane_term() { return std::string(terminfo_exists() ? kTerminfoEntry : kFallbackTerm); }

}  // namespace tivask::tty
