#include "tivask_terminal/shell/wslenv.h"

#include <algorithm>

#include "base/ascii_text.h"
#include "base/split_fields.h"


namespace tivask::shell {

namespace {

// The first key of `env` equal to `name` ignoring ASCII case.
std::map<std::string, std::string>::iterator find_ignoring_case(std::map<std::string, std::string>& env,
                                                                 std::string_view name) {
  return std::find_if(env.begin(), env.end(),
                      [&](const auto& entry) { return ascii_equal_ignore_case(entry.first, name); });
}

}  // namespace

std::string_view wslenv_entry_name(std::string_view entry) { return entry.substr(0, entry.find('/')); }

bool wslenv_lists_name(std::string_view list, std::string_view name) {
  const auto parts = split_fields(list, ':');
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) { return wslenv_entry_name(part) == name; });
}

void wslenv_add_entry(std::string& list, std::string_view entry) {
  if (wslenv_lists_name(list, wslenv_entry_name(entry))) return;
  if (!list.empty()) list += ':';
  list += entry;
}

std::vector<std::string> wslenv_entries(std::string_view value) {
  std::vector<std::string> entries;
  for (std::string_view part : split_fields(value, ':')) {
    if (part.empty() || ascii_equal_ignore_case(wslenv_entry_name(part), "MIRVOL_HTTP_PROXY")) continue;
    entries.emplace_back(part);
  }
  return entries;
}

void push_wslenv_entry(std::vector<std::string>& entries, std::string_view name) {
  const bool listed = std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
    return ascii_equal_ignore_case(wslenv_entry_name(entry), name);
  });
  if (!listed) entries.emplace_back(name);
}

void forward_proxy_env_to_wsl(std::map<std::string, std::string>& env, const std::optional<std::string>& inherited) {
  std::string base;
  if (auto own = find_ignoring_case(env, "WSLENV"); own != env.end()) {
    base = own->second;
  } else if (inherited) {
    base = *inherited;
  }
  auto entries = wslenv_entries(base);
  for (const char* name : {"http_proxy", "https_proxy", "all_proxy"}) push_wslenv_entry(entries, name);
  if (find_ignoring_case(env, "no_proxy") != env.end()) push_wslenv_entry(entries, "no_proxy");
  for (auto it = find_ignoring_case(env, "WSLENV"); it != env.end(); it = find_ignoring_case(env, "WSLENV")) {
    env.erase(it);
  }
  std::string joined;
  for (const auto& entry : entries) {
    if (!joined.empty()) joined += ':';
    joined += entry;
  }
  env["WSLENV"] = joined;
}

}  // namespace tivask::shell
