#pragma once
// The key a binding names: a physical position (from a scan code), or a
// logical key (a named key or a character) with the keyboard location it is
// bound to.

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <variant>

#include "base/error.h"
#include "tivask_app/config/key_name.h"
#include "tivask_app/config/physical_key.h"

namespace tivask::config {

enum class BindingLocation : std::uint8_t { standard, numpad, any };

struct CharacterKey {
  std::string text;  // as written, lower-cased; may hold more than one scalar
  friend bool operator==(const CharacterKey&, const CharacterKey&) = default;
};

struct DeadKey {
  std::optional<char32_t> character;
  friend bool operator==(const DeadKey&, const DeadKey&) = default;
};

using LogicalKey = std::variant<KeyName, CharacterKey, NativeKeyCode, DeadKey>;

struct LogicalBinding {
  LogicalKey key;
  BindingLocation location = BindingLocation::any;
};

using BoundKey = std::variant<PhysicalKey, LogicalBinding>;

inline BoundKey named(KeyName name, BindingLocation location = BindingLocation::any) {
  return LogicalBinding{name, location};
}
inline BoundKey character(std::string text, BindingLocation location = BindingLocation::any) {
  return LogicalBinding{CharacterKey{std::move(text)}, location};
}

// Reads a `key` member: an integer scan code, a one-character string, a
// legacy alias ("Up", "Key1", "NumpadAdd"...) or a key name.
Result<BoundKey> read_bound_key(const toml::node& value);

// The integer form of a key: a scan code from 0 to 4294967295.
Result<BoundKey> read_scancode_key(std::int64_t value);

// Equality with `any` as a wildcard location.
bool bound_keys_equal(const BoundKey& a, const BoundKey& b);

// Debug form for messages and test output ("Named(ArrowUp, Any)").
std::string describe_bound_key(const BoundKey& key);

}  // namespace tivask::config
