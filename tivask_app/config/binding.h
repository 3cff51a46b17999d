#pragma once
// Key and mouse bindings of the terminal-engine configuration: the entry a
// `bindings` array holds, the records it becomes, and the rule by which a
// configured binding displaces a default one.

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_app/config/binding_action.h"
#include "tivask_app/config/binding_mode.h"
#include "tivask_app/config/bound_key.h"
#include "tivask_app/config/modifiers.h"
#include "tivask_app/config/mouse_button.h"

namespace tivask::config {

enum class BindingField : std::uint8_t { key, mods, mode, action, chars, mouse, command };

// Member names compare after ASCII lower-casing: Key, KEY and key are one member.
Result<BindingField> read_binding_field_name(std::string_view name);

struct BindingEntry {
  std::optional<BoundKey> key;
  ModifierSet mods;
  ModeWrapper mode;
  BindingAction action;  // settled from `action`, `chars` or `command`
  std::optional<BindingMouseButton> mouse;
};

struct KeyBinding {
  BoundKey trigger;
  ModifierSet mods;
  BindingMode mode;
  BindingMode not_mode;
  BindingAction action;
};

struct MouseBinding {
  BindingMouseButton trigger;
  ModifierSet mods;
  BindingMode mode;
  BindingMode not_mode;
  BindingAction action;
};

// Reads one element of a `bindings` array.
Result<BindingEntry> read_binding_entry(const toml::node& value);

Result<KeyBinding> to_key_binding(const BindingEntry& entry);
Result<MouseBinding> to_mouse_binding(const BindingEntry& entry);

// Same trigger, same modifiers, and modes under which both can fire.
bool bindings_conflict(const KeyBinding& a, const KeyBinding& b);
bool bindings_conflict(const MouseBinding& a, const MouseBinding& b);

bool operator==(const KeyBinding& a, const KeyBinding& b);
bool operator==(const MouseBinding& a, const MouseBinding& b);

}  // namespace tivask::config
