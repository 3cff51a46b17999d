#pragma once
// The two host functions a plug-in script gets beside its runtime calls:
// `authorize`, which the runtime's bootstrap calls before asking the host for
// a runtime method, and `array`, which marks a table as a JSON array for the
// plug-in's JSON bridge.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct lua_State;

namespace tivask {

struct PluginError {
  std::string code;
  std::string message;
};

// Whether a plug-in may call `method`, given the methods its manifest declares.
std::optional<PluginError> check_plugin_runtime_request(const std::vector<std::string>& declared,
                                                        const std::string& method);

// The first refusal of one plug-in invocation.
class PluginRefusalSlot {
 public:
  // Keeps `error` unless a refusal is already kept.
  void record(const PluginError& error);
  std::optional<PluginError> refusal() const;

 private:
  mutable std::mutex mutex_;
  std::optional<PluginError> refusal_;
};

// Pushes an `authorize` function over the declared methods and the slot (both
// must outlive the Lua state's use of the function).
void push_plugin_authorize(lua_State* L, const std::vector<std::string>* declared, PluginRefusalSlot* slot);

// Pushes the `array` function; every table it marks shares one metatable per state.
void push_plugin_array(lua_State* L);

// True when the value at `index` carries this state's array marker.
bool plugin_table_is_array(lua_State* L, int index);

}  // namespace tivask
