#pragma once
// The modifier keys a binding requires: a set of Shift, Control, Alt, Super,
// compared as a whole (a binding for Control matches only Control alone).

#include <toml++/toml.h>

#include <cstdint>

#include "base/error.h"

namespace tivask::config {

struct ModifierSet {
  static constexpr std::uint8_t shift = 1;
  static constexpr std::uint8_t control = 2;
  static constexpr std::uint8_t alt = 4;
  static constexpr std::uint8_t super_key = 8;

  std::uint8_t bits = 0;

  bool has(std::uint8_t flag) const { return (bits & flag) != 0; }
  friend bool operator==(ModifierSet, ModifierSet) = default;
};

inline constexpr ModifierSet no_mods{};
inline constexpr ModifierSet mods_shift{ModifierSet::shift};
inline constexpr ModifierSet mods_control{ModifierSet::control};
inline constexpr ModifierSet mods_alt{ModifierSet::alt};
inline constexpr ModifierSet mods_control_shift{ModifierSet::control | ModifierSet::shift};
inline constexpr ModifierSet mods_control_alt{ModifierSet::control | ModifierSet::alt};
inline constexpr ModifierSet mods_shift_alt{ModifierSet::shift | ModifierSet::alt};

// Reads a `mods` value: words joined by "|" (Control|Shift, None, Command...).
Result<ModifierSet> read_mods(const toml::node& value);

}  // namespace tivask::config
