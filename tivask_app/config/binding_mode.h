#pragma once
// The terminal modes a binding requires or excludes, written "Vi|~Alt".

#include <toml++/toml.h>

#include <cstdint>
#include <string>

#include "base/error.h"

namespace tivask::config {

struct BindingMode {
  static constexpr std::uint8_t app_cursor = 0x01;
  static constexpr std::uint8_t app_keypad = 0x02;
  static constexpr std::uint8_t alt_screen = 0x04;
  static constexpr std::uint8_t vi = 0x08;
  static constexpr std::uint8_t search = 0x10;
  static constexpr std::uint8_t disambiguate_esc_codes = 0x20;
  static constexpr std::uint8_t report_all_keys_as_esc = 0x40;
  static constexpr std::uint8_t all = 0x7f;

  std::uint8_t bits = 0;

  bool empty() const { return bits == 0; }
  bool intersects(BindingMode other) const { return (bits & other.bits) != 0; }
  friend bool operator==(BindingMode, BindingMode) = default;
};

// "BindingMode(VI | SEARCH)", the form diagnostics print.
std::string describe_binding_mode(BindingMode mode);

struct ModeWrapper {
  BindingMode mode;      // must be on
  BindingMode not_mode;  // must be off
  friend bool operator==(const ModeWrapper&, const ModeWrapper&) = default;
};

Result<ModeWrapper> read_binding_mode(const toml::node& value);

}  // namespace tivask::config
