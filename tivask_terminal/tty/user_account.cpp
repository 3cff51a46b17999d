#include "tivask_terminal/tty/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "base/env.h"

namespace tivask::tty {
namespace {

std::optional<std::string> passwd_field(char* passwd::*field) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  const char* value = found->*field;
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<std::string> user_home() {
  if (auto home = env_nonempty("HOME")) return home;
  return passwd_field(&passwd::pw_dir);
}

std::optional<std::string> passwd_shell() { return passwd_field(&passwd::pw_shell); }

}  // namespace tivask::tty
