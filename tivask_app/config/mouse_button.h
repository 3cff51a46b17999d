#pragma once
// The button of a mouse binding.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

struct BindingMouseButton {
  enum class Kind : std::uint8_t { left, right, middle, back, forward, other, wheel_up, wheel_down };
  Kind kind = Kind::left;
  std::uint16_t number = 0;  // for `other`

  friend bool operator==(const BindingMouseButton& a, const BindingMouseButton& b) {
    return a.kind == b.kind && (a.kind != Kind::other || a.number == b.number);
  }
};

// "Left", "Right", "Middle", "Back", "Forward", "WheelUp", "WheelDown", exactly.
std::optional<BindingMouseButton> read_mouse_button_name(std::string_view name);

// A name, or an integer from 0 to 65536 (kept as its low 16 bits).
Result<BindingMouseButton> read_mouse_button(const toml::node& value);

}  // namespace tivask::config
