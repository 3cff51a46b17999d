#include "tivask_app/plugins/plugin_command_entry.h"

namespace tivask {

nlohmann::ordered_json plugin_command_entry_json(const PluginCommandEntry& entry) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["id"] = entry.id;
  out["title"] = entry.title;
  if (entry.method) out["method"] = *entry.method;
  if (entry.handler) out["handler"] = *entry.handler;
  out["params"] = nlohmann::ordered_json::parse(entry.params.dump());  // keeps the value as it stands
  if (entry.output) out["output"] = *entry.output == PluginCommandOutput::theme ? "theme" : "json";
  return out;
}

}  // namespace tivask
