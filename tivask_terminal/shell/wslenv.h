#pragma once
// WSLENV lists: which variables cross from the host into a WSL guest.
// Entries are separated by ":"; an entry is a name, optionally followed by
// "/" and flag letters.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivask::shell {

// The entry's name: its text before the first "/".
std::string_view wslenv_entry_name(std::string_view entry);

// Whether an entry of `list` is named exactly `name` (case counts).
bool wslenv_lists_name(std::string_view list, std::string_view name);

// Appends `entry` unless an entry of its name is listed already.
void wslenv_add_entry(std::string& list, std::string_view entry);

// The entries of `value` without empty ones and without the
// MIRVOL_HTTP_PROXY marker (any case, any flags).
std::vector<std::string> wslenv_entries(std::string_view value);

// Appends `name` unless an entry of that name (ASCII case ignored) exists.
void push_wslenv_entry(std::vector<std::string>& entries, std::string_view name);

// Rewrites the pane environment's WSLENV so that the proxy variables reach
// the guest: the pane's WSLENV (any case), else `inherited`, plus
// http_proxy, https_proxy, all_proxy and, when the pane has one, no_proxy.
void forward_proxy_env_to_wsl(std::map<std::string, std::string>& env, const std::optional<std::string>& inherited);

}  // namespace tivask::shell
