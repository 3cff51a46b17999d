#pragma once
// Turning the value a Lua configuration script returns into the same TOML
// tree a TOML configuration file gives.

#include <toml++/toml.h>

#include <expected>
#include <memory>
#include <string>
#include <unordered_set>

struct lua_State;

namespace tivask {

struct LuaValueError {
  std::string field_path;  // empty at the top level
  std::string message;

  // "profiles[2].command: <message>", or the message alone at the top level.
  std::string display() const { return field_path.empty() ? message : field_path + ": " + message; }
};

// The value's type as scripts know it ("integer" for whole numbers).
std::string lua_config_type_name(lua_State* L, int index);

// Converts the value at `index`. Must run inside a protected call (it
// allocates on the Lua state).
std::expected<std::unique_ptr<toml::node>, LuaValueError> lua_value_to_config(lua_State* L, int index);

// Metatable fields that mark builders and arrays.
inline constexpr const char* kBuilderMarkerField = "__tivask_config_builder";
inline constexpr const char* kBuilderStoreField = "__tivask_builder_store";
inline constexpr const char* kBuilderStrictField = "__tivask_builder_strict";
inline constexpr const char* kArrayMarkerField = "__tivask_array";

}  // namespace tivask
