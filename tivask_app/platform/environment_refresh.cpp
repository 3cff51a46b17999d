#include "tivask_app/platform/environment_refresh.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "base/capped_read.h"
#include "base/config_dir.h"
#include "base/env.h"

extern char** environ;

namespace tivask::platform {

namespace {

bool is_name(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::vector<EnvAssignment> parse_lines(std::string_view text, bool allow_export) {
  std::vector<EnvAssignment> assignments;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim_blanks(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (allow_export && line.starts_with("export ")) line = trim_blanks(line.substr(7));
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view name = trim_blanks(line.substr(0, eq));
    if (!is_name(name)) continue;
    assignments.push_back({std::string(name), std::string(unquote(trim_blanks(line.substr(eq + 1))))});
  }
  return assignments;
}

// The text of an existing file; none when it does not exist.
Result<std::optional<std::string>> read_source(const std::filesystem::path& path) {
  auto text = check_settings_file_size(path);
  if (!text) return fail(Error::other(fmt::format("Could not read {}: {}", path.string(), text.error().what())));
  return *text;
}

}  // namespace

std::vector<EnvAssignment> parse_etc_environment(std::string_view text) { return parse_lines(text, true); }

std::vector<EnvAssignment> parse_environment_d(std::string_view text) { return parse_lines(text, false); }

std::string expand_environment_value(std::string_view value,
                                     const std::function<std::optional<std::string>(std::string_view)>& lookup) {
  std::string out;
  size_t i = 0;
  while (i < value.size()) {
    const char c = value[i];
    if (c == '\\' && i + 1 < value.size() && (value[i + 1] == '$' || value[i + 1] == '\\')) {
      out.push_back(value[i + 1]);
      i += 2;
      continue;
    }
    if (c != '$' || i + 1 >= value.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (value[i + 1] == '{') {
      const auto close = value.find('}', i + 2);
      if (close == std::string_view::npos) {
        out.append(value.substr(i));
        break;
      }
      const std::string_view inner = value.substr(i + 2, close - i - 2);
      const auto op = inner.find(':');
      const std::string_view name = inner.substr(0, op);
      const auto current = lookup(name);
      const bool set = current && !current->empty();
      if (op == std::string_view::npos) {
        out += current.value_or("");
      } else if (inner.substr(op).starts_with(":-")) {
        out += set ? *current : expand_environment_value(inner.substr(op + 2), lookup);
      } else if (inner.substr(op).starts_with(":+")) {
        if (set) out += expand_environment_value(inner.substr(op + 2), lookup);
      }
      i = close + 1;
      continue;
    }
    size_t end = i + 1;
    while (end < value.size() && is_name(value.substr(i + 1, end - i))) ++end;
    if (end == i + 1) {
      out.push_back(c);
      ++i;
      continue;
    }
    out += lookup(value.substr(i + 1, end - i - 1)).value_or("");
    i = end;
  }
  return out;
}

EnvironmentSources default_environment_sources() {
  EnvironmentSources sources{"/etc/environment", {}};
  // Only a folder of the user's own: never a fallback in the shared temporary folder.
  if (env_nonempty("XDG_CONFIG_HOME") || env_nonempty("HOME")) sources.user_directory = roaming_app_dir("environment.d");
  return sources;
}

EnvironmentRefresher::EnvironmentRefresher(EnvMap initial, EnvironmentSources sources)
    : initial_(std::move(initial)), sources_(std::move(sources)) {}

Result<EnvMap> EnvironmentRefresher::refresh(const EnvMap& pane_env) {
  std::lock_guard lock(lock_);
  // Everything is read before anything changes, so a failure leaves no trace.
  auto system_text = read_source(sources_.system_file);
  if (!system_text) return fail(system_text.error());
  std::vector<EnvAssignment> system;
  if (*system_text) system = parse_etc_environment(**system_text);

  std::vector<EnvAssignment> user;
  std::error_code ec;
  if (!sources_.user_directory.empty() && std::filesystem::is_directory(sources_.user_directory, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sources_.user_directory, ec)) {
      if (entry.path().extension() == ".conf") files.push_back(entry.path());
    }
    if (ec) return fail(Error::from_errno(ec.value(), fmt::format("Could not list {}", sources_.user_directory.string())));
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    for (const auto& file : files) {
      auto text = read_source(file);
      if (!text) return fail(text.error());
      if (!*text) continue;
      auto parsed = parse_environment_d(**text);
      user.insert(user.end(), parsed.begin(), parsed.end());
    }
  }

  std::set<std::string> names_now;
  for (const auto& a : system) names_now.insert(a.name);
  for (const auto& a : user) names_now.insert(a.name);

  EnvMap result;
  for (const auto& [name, value] : initial_) {
    if (!names_now.contains(name) && !seen_.contains(name)) result.emplace(name, value);
  }
  for (const auto& a : system) result[a.name] = a.value;
  const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
    const std::string key(name);
    if (auto it = result.find(key); it != result.end()) return it->second;
    // A reference to a variable no source defined before, such as
    // PATH=$HOME/bin:$PATH, extends the start-up value.
    if (auto it = initial_.find(key); it != initial_.end()) return it->second;
    return std::nullopt;
  };
  for (const auto& a : user) result[a.name] = expand_environment_value(a.value, lookup);
  seen_.insert(names_now.begin(), names_now.end());
  for (const auto& [name, value] : pane_env) result[name] = value;
  return result;
}

Result<EnvMap> refresh_environment(const EnvMap& pane_env) {
  static EnvironmentRefresher refresher = [] {
    EnvMap initial;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
      std::string_view text(*entry);
      const auto eq = text.find('=');
      if (eq != std::string_view::npos && eq > 0) initial.emplace(text.substr(0, eq), text.substr(eq + 1));
    }
    return EnvironmentRefresher(std::move(initial), default_environment_sources());
  }();
  return refresher.refresh(pane_env);
}

}  // namespace tivask::platform
