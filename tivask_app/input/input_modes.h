#pragma once
// The terminal modes that decide how keys and pastes are encoded. The pane
// view copies them from its terminal state; the encoders only read them.

#include <cstdint>
#include <string>

namespace tivask::input {

namespace mode {
inline constexpr std::uint32_t app_cursor = 0x2;
inline constexpr std::uint32_t app_keypad = 0x4;
inline constexpr std::uint32_t bracketed_paste = 0x10;
// The kitty keyboard protocol's progressive-enhancement flags.
inline constexpr std::uint32_t disambiguate_esc_codes = 0x40000;
inline constexpr std::uint32_t report_event_types = 0x80000;
inline constexpr std::uint32_t report_alternate_keys = 0x100000;
inline constexpr std::uint32_t report_all_keys_as_esc = 0x200000;
inline constexpr std::uint32_t report_associated_text = 0x400000;
inline constexpr std::uint32_t kitty_keyboard_protocol = 0x7c0000;
// The pane takes win32 input records.
inline constexpr std::uint32_t win32_input = 0x800000;
}  // namespace mode

struct InputModes {
  std::uint32_t flags = 0;

  bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
  bool any_kitty() const { return has(mode::kitty_keyboard_protocol); }
  // The flags under which Enter, Tab, Backspace, Escape and characters become CSI u.
  bool csi_u_trigger() const {
    return has(mode::disambiguate_esc_codes | mode::report_event_types | mode::report_all_keys_as_esc);
  }
  // Win32 records are sent only while no kitty flag overrides them.
  bool win32_records() const { return has(mode::win32_input) && !any_kitty(); }

  friend bool operator==(InputModes, InputModes) = default;
};

// "APP_CURSOR | DISAMBIGUATE_ESC_CODES", or "(empty)": the form trace lines show.
std::string describe_input_modes(InputModes modes);

}  // namespace tivask::input
