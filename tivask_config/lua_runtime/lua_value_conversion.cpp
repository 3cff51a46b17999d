#include "tivask_config/lua_runtime/lua_value_conversion.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/utf8.h"

namespace tivask {

namespace {

using Converted = std::expected<std::unique_ptr<toml::node>, LuaValueError>;

std::unexpected<LuaValueError> value_error(const std::string& path, std::string message) {
  return std::unexpected(LuaValueError{path, std::move(message)});
}

// A float that is a whole number in the signed 64-bit range and converts
// back to the same bits reads as an integer (so -0.0 stays a float).
std::optional<lua_Integer> whole_number(lua_Number n) {
  if (!std::isfinite(n) || n < -9223372036854775808.0 || n >= 9223372036854775808.0) return std::nullopt;
  const auto i = static_cast<lua_Integer>(n);
  const auto back = static_cast<lua_Number>(i);
  if (std::memcmp(&back, &n, sizeof n) != 0) return std::nullopt;
  return i;
}

std::optional<lua_Integer> integer_value(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TNUMBER) return std::nullopt;
  if (lua_isinteger(L, index)) return lua_tointeger(L, index);
  return whole_number(lua_tonumber(L, index));
}

std::string key_path(const std::string& parent, std::string_view key) {
  return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

std::string element_path(const std::string& parent, lua_Integer index) {
  return parent + "[" + std::to_string(index) + "]";
}

// Reads metatable field `field` of the table at `index` without metamethods;
// leaves it on the stack and returns its type (LUA_TNIL when there is none).
int raw_meta_field(lua_State* L, int index, const char* field) {
  if (!lua_getmetatable(L, index)) {
    lua_pushnil(L);
    return LUA_TNIL;
  }
  lua_pushstring(L, field);
  const int type = lua_rawget(L, -2);
  lua_remove(L, -2);
  return type;
}

class Converter {
 public:
  explicit Converter(lua_State* L) : L_(L) {}

  Converted convert(int index, const std::string& path) {
    index = lua_absindex(L_, index);
    switch (lua_type(L_, index)) {
      case LUA_TBOOLEAN:
        return std::make_unique<toml::value<bool>>(lua_toboolean(L_, index) != 0);
      case LUA_TNUMBER: {
        if (auto i = integer_value(L_, index)) return std::make_unique<toml::value<int64_t>>(*i);
        const lua_Number n = lua_tonumber(L_, index);
        if (!std::isfinite(n)) return value_error(path, "non-finite numbers are not valid configuration");
        return std::make_unique<toml::value<double>>(n);
      }
      case LUA_TSTRING: {
        std::size_t len = 0;
        const char* s = lua_tolstring(L_, index, &len);
        const std::string_view text(s, len);
        if (utf8_error_offset(text)) return value_error(path, "configuration strings must be valid UTF-8");
        return std::make_unique<toml::value<std::string>>(std::string(text));
      }
      case LUA_TTABLE:
        return convert_table(index, path);
      default:
        return value_error(path, "Lua value of type '" + lua_config_type_name(L_, index) +
                                     "' cannot be used in configuration");
    }
  }

 private:
  Converted convert_table(int index, const std::string& path) {
    const void* identity = lua_topointer(L_, index);
    if (!visited_.insert(identity).second) return value_error(path, "recursive Lua tables are not supported");
    auto result = convert_table_body(index, path);
    visited_.erase(identity);
    return result;
  }

  Converted convert_table_body(int index, const std::string& path) {
    const int top = lua_gettop(L_);
    int source = index;
    // A config builder converts as the table of its stored data.
    if (raw_meta_field(L_, index, kBuilderStoreField) == LUA_TTABLE) {
      source = lua_gettop(L_);
    } else {
      lua_pop(L_, 1);
    }
    const int marker = raw_meta_field(L_, source, kArrayMarkerField);
    const bool array_marked = marker != LUA_TNIL && lua_toboolean(L_, -1);
    lua_pop(L_, 1);

    std::vector<lua_Integer> integer_keys;
    std::vector<std::string> string_keys;
    lua_pushnil(L_);
    while (lua_next(L_, source) != 0) {
      lua_pop(L_, 1);  // the value; the key stays for the next step
      if (auto i = integer_value(L_, -1); i && lua_type(L_, -1) == LUA_TNUMBER) {
        if (*i < 1) {
          lua_settop(L_, top);
          return value_error(path, "configuration table keys must be strings or positive integers, got integer");
        }
        integer_keys.push_back(*i);
      } else if (lua_type(L_, -1) == LUA_TSTRING) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L_, -1, &len);
        if (utf8_error_offset(std::string_view(s, len))) {
          lua_settop(L_, top);
          return value_error(path, "configuration keys must be valid UTF-8");
        }
        string_keys.emplace_back(s, len);
      } else {
        const std::string type = lua_config_type_name(L_, -1);
        lua_settop(L_, top);
        return value_error(path, "configuration table keys must be strings or positive integers, got " + type);
      }
    }

    Converted result;
    if (!integer_keys.empty() && !string_keys.empty()) {
      result = value_error(path, "mixed array and object tables are not supported");
    } else if (!integer_keys.empty()) {
      result = convert_array(source, path, std::move(integer_keys));
    } else if (!string_keys.empty()) {
      if (array_marked) {
        result = value_error(path, "tivask.array() cannot contain string keys");
      } else {
        result = convert_object(source, path, string_keys);
      }
    } else if (array_marked) {
      result = std::make_unique<toml::array>();
    } else {
      result = std::make_unique<toml::table>();
    }
    lua_settop(L_, top);
    return result;
  }

  Converted convert_array(int source, const std::string& path, std::vector<lua_Integer> keys) {
    std::sort(keys.begin(), keys.end());
    auto array = std::make_unique<toml::array>();
    for (std::size_t pos = 0; pos < keys.size(); ++pos) {
      const auto expected = static_cast<lua_Integer>(pos + 1);
      const std::string child_path = element_path(path, expected);
      if (keys[pos] != expected) {
        return value_error(child_path, "sparse Lua array: expected index " + std::to_string(expected) + ", found " +
                                           std::to_string(keys[pos]));
      }
      lua_rawgeti(L_, source, expected);
      auto element = convert(-1, child_path);
      lua_pop(L_, 1);
      if (!element) return std::unexpected(std::move(element.error()));
      array->push_back(std::move(**element));
    }
    return array;
  }

  Converted convert_object(int source, const std::string& path, const std::vector<std::string>& keys) {
    auto table = std::make_unique<toml::table>();
    for (const auto& key : keys) {
      lua_pushlstring(L_, key.data(), key.size());
      lua_rawget(L_, source);
      auto value = convert(-1, key_path(path, key));
      lua_pop(L_, 1);
      if (!value) return std::unexpected(std::move(value.error()));
      table->insert_or_assign(key, std::move(**value));  // std::map order: sorted keys
    }
    return table;
  }

  lua_State* L_;
  std::unordered_set<const void*> visited_;
};

}  // namespace

std::string lua_config_type_name(lua_State* L, int index) {
  const int type = lua_type(L, index);
  if (type == LUA_TNUMBER) return integer_value(L, index) ? "integer" : "number";
  if (type == LUA_TLIGHTUSERDATA) return "lightuserdata";
  if (type == LUA_TNONE) return "nil";
  return lua_typename(L, type);
}

std::expected<std::unique_ptr<toml::node>, LuaValueError> lua_value_to_config(lua_State* L, int index) {
  return Converter(L).convert(index, "");
}

}  // namespace tivask
