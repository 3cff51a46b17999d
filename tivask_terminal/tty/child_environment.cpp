#include "tivask_terminal/tty/child_environment.h"

#include <unordered_set>

#include "base/log.h"
#include "tivask_terminal/shell/terminal_type.h"

namespace tivask::tty {
namespace {

constexpr std::string_view kTarget = "tivask_terminal::tty::pty";

bool valid_name(std::string_view name) {
  return !name.empty() && name.find('=') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

class Builder {
 public:
  // Values are never logged: they may hold secrets.
  void add(std::string_view name, std::string_view value) {
    if (!valid_name(name) || value.find('\0') != std::string_view::npos) {
      log::warn(kTarget, "Omitting environment variable with an invalid name or value: '{}'", name);
      return;
    }
    if (!names_.emplace(name).second) {
      log::warn(kTarget, "Omitting environment variable pair with duplicate key: '{}'", name);
      return;
    }
    std::string entry;
    entry.reserve(name.size() + 1 + value.size());
    entry.append(name).append(1, '=').append(value);
    entries_.push_back(std::move(entry));
  }
  void add_if_missing(std::string_view name, std::string_view value) {
    if (!names_.contains(std::string(name))) add(name, value);
  }
  std::vector<std::string> take() { return std::move(entries_); }

 private:
  std::unordered_set<std::string> names_;
  std::vector<std::string> entries_;
};

}  // namespace

std::vector<std::string> build_child_environment(const ShellCommand& command, const PtyOptions& options,
                                                 const char* const* inherited, std::string_view term) {
  Builder builder;
  for (const auto& [name, value] : command.env) builder.add(name, value);
  // The pane's variables are overridden quietly where the command sets them.
  for (const auto& [name, value] : options.env) builder.add_if_missing(name, value);
  if (!options.clear_env && inherited != nullptr) {
    for (auto entry = inherited; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      const auto equals = text.find('=');
      if (equals == std::string_view::npos || equals == 0) continue;
      const auto name = text.substr(0, equals);
      // Whatever terminal this program runs in, its panes are ours.
      if (name == "TERM" || name == "COLORTERM") continue;
      builder.add(name, text.substr(equals + 1));
    }
  }
  builder.add_if_missing("TERM", term);
  builder.add_if_missing("COLORTERM", shell::kColorTerm);
  return builder.take();
}

std::optional<std::string_view> find_environment_value(const std::vector<std::string>& entries,
                                                       std::string_view name) {
  for (const std::string_view entry : entries) {
    if (entry.size() > name.size() && entry[name.size()] == '=' && entry.starts_with(name)) {
      return entry.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

}  // namespace tivask::tty
