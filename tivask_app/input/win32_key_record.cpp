#include "tivask_app/input/win32_key_record.h"

#include <charconv>

#include "tivask_config/unicode_text.h"
#include "tivask_app/input/terminal_key_event.h"
#include "tivask_app/input/us_keyboard_layout.h"

namespace tivask::input {
namespace {

struct NamedVk {
  std::string_view name;
  std::uint16_t vk;
};

constexpr NamedVk named_vks[] = {
    {"up", 0x26}, {"down", 0x28}, {"left", 0x25}, {"right", 0x27},
    {"home", 0x24}, {"end", 0x23}, {"pageup", 0x21}, {"pagedown", 0x22},
    {"insert", 0x2D}, {"delete", 0x2E},
    {"tab", 0x09}, {"enter", 0x0D}, {"space", 0x20}, {"escape", 0x1B}, {"backspace", 0x08},
};

std::optional<LayoutKey> virtual_key_for(std::string_view key) {
  if (key == "/") return us_key_for_char(U'/');
  for (const auto& entry : named_vks) {
    if (entry.name == key) return LayoutKey{entry.vk, 0};
  }
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f') {
    int n = 0;
    const auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    if (ec == std::errc() && end == key.data() + key.size() && n >= 1 && n <= 24) {
      return LayoutKey{static_cast<std::uint16_t>(0x70 + n - 1), 0};
    }
  }
  if (key.size() == 1) {
    const char ch = key[0];
    if (ch >= 'a' && ch <= 'z') return LayoutKey{static_cast<std::uint16_t>(ch - 'a' + 'A'), 0};
    if (ch >= 'A' && ch <= 'Z') return LayoutKey{static_cast<std::uint16_t>(ch), 0};
    if (ch >= '0' && ch <= '9') return LayoutKey{static_cast<std::uint16_t>(ch), 0};
  }
  return std::nullopt;
}

std::uint32_t single_unit(const std::u16string& text) { return text.size() == 1 ? text[0] : 0; }

}  // namespace

std::optional<std::string> win32_key_record(const UiKeystroke& keystroke, bool down) {
  const auto layout_key = virtual_key_for(keystroke.key);
  if (!layout_key) return std::nullopt;
  const std::uint16_t vk = layout_key->virtual_key;
  const KeyModifiers& m = keystroke.modifiers;
  const std::uint32_t scan = us_scan_code(vk);
  std::uint32_t state = 0;
  if (m.shift || (layout_key->shift_state & layout_shift)) state |= win32_shift_pressed;
  if (m.alt || (layout_key->shift_state & layout_alt)) state |= win32_left_alt_pressed;
  if (m.control || (layout_key->shift_state & layout_control)) state |= win32_left_ctrl_pressed;

  std::uint32_t unit = 0;
  const std::u32string key_char = keystroke.key_char ? config::code_points(*keystroke.key_char) : std::u32string();
  if (key_char.size() == 1 && key_char[0] < 0x10000 && key_char[0] != 0) {
    unit = key_char[0];
  } else if (keystroke.key == "tab") {
    unit = 9;
  } else if (keystroke.key == "space") {
    unit = 32;
  } else if (keystroke.key == "escape") {
    unit = 27;
  } else if (keystroke.key == "backspace") {
    unit = m.control ? 0x7F : 8;
  } else if (keystroke.key == "enter") {
    unit = single_unit(us_key_text(0x0D, HeldKeys{m.shift, m.control, m.alt}));
  } else if (vk >= 'A' && vk <= 'Z' && m.control && !m.alt && !m.platform && !m.function && !keystroke.key_char) {
    const std::uint32_t produced = single_unit(us_key_text(vk, HeldKeys{m.shift, true, false}));
    unit = produced < 0x20 ? produced : 0;
  }
  return win32_record(vk, scan, unit, down, state, 1);
}

}  // namespace tivask::input
