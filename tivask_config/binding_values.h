#pragma once
// Text forms of binding values shared by key, mouse and hint bindings:
// modifier sets ("Control|Shift"), mode conditions ("AppCursor|~Vi") and the
// key of a binding as written.

#include <toml++/toml.h>

#include <cstdint>
#include <string>
#include <variant>

#include "base/error.h"

namespace tivask::config {

// Flag values of a modifier set.
enum ModifierBits : std::uint32_t { kShift = 4, kControl = 32, kAlt = 256, kSuper = 2048 };

struct ModifiersState {
  std::uint32_t bits = 0;
  bool operator==(const ModifiersState&) const = default;
};

// Flag values of a binding mode set; only the first five can be written.
enum BindingModeBits : std::uint8_t {
  kAppCursor = 1, kAppKeypad = 2, kAltScreen = 4, kVi = 8, kSearch = 16, kDisambiguateEscCodes = 32,
  kReportAllKeysAsEsc = 64
};

struct ModeWrapper {
  std::uint8_t mode = 0;      // must be active
  std::uint8_t not_mode = 0;  // must be inactive
  bool operator==(const ModeWrapper&) const = default;
};

// "|"-separated, trimmed, lower-cased: shift, control, alt/option,
// super/command, none. Any other segment is an error quoting it.
Result<ModifiersState> read_modifiers(const toml::node& value);

// "|"-separated, trimmed, lower-cased: appcursor, appkeypad, alt, vi, search,
// each optionally with a leading "~" (must be inactive).
Result<ModeWrapper> read_binding_mode(const toml::node& value);

// The key of a binding as written: a scan code (TOML integer) or the key
// text, which the key module resolves (characters, named keys, dead keys and
// the legacy names).
struct BindingKeyValue {
  std::variant<std::uint32_t, std::string> key;
  bool operator==(const BindingKeyValue&) const = default;
};

Result<BindingKeyValue> read_binding_key_value(const toml::node& value);

}  // namespace tivask::config
