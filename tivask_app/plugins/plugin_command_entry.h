#pragma once
// One element of a plug-in manifest's `commands` list, as the plug-in command
// line prints it.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tivask {

enum class PluginCommandOutput { json, theme };

struct PluginCommandEntry {
  std::string id;
  std::string title;
  std::optional<std::string> method;
  std::optional<std::string> handler;
  nlohmann::json params;
  std::optional<PluginCommandOutput> output;
};

// Members in the order id, title, method, handler, params, output; absent
// optional members are left out.
nlohmann::ordered_json plugin_command_entry_json(const PluginCommandEntry& entry);

}  // namespace tivask
