#pragma once
// The keys that the runtime control API's "pane.send_key" names, with their
// wire names and modifiers.

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>

#include "base/error.h"
#include "tivask_app/input/terminal_key_event.h"

namespace tivask::input {

enum class RuntimeKey : std::uint8_t {
  escape, enter, tab, backspace, up, down, left, right, home, end, insert, delete_key, page_up, page_down,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
};

inline constexpr std::size_t runtime_key_count = 52;

// "escape", "page_up", "f1", "a"...
std::string_view named_key_name(RuntimeKey key);

// The key with that exact wire name.
std::optional<RuntimeKey> runtime_key_from_name(std::string_view name);

struct RuntimeKeyModifiers {
  bool shift = false;
  bool alt = false;
  bool control = false;
  friend bool operator==(const RuntimeKeyModifiers&, const RuntimeKeyModifiers&) = default;
};

// The `modifiers` member of a "pane.send_key" request: an object of the three
// booleans, or an array of them in the order shift, alt, control.
Result<RuntimeKeyModifiers> read_runtime_key_modifiers(const nlohmann::json& value);

// The event that the kitty and win32 encoders receive for a runtime key.
TerminalKeyEvent runtime_key_event(RuntimeKey key, RuntimeKeyModifiers modifiers, bool released);

}  // namespace tivask::input
