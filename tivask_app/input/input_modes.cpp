#include "tivask_app/input/input_modes.h"

#include <utility>

namespace tivask::input {

std::string describe_input_modes(InputModes modes) {
  static constexpr std::pair<std::uint32_t, const char*> names[] = {
      {mode::app_cursor, "APP_CURSOR"},
      {mode::app_keypad, "APP_KEYPAD"},
      {mode::bracketed_paste, "BRACKETED_PASTE"},
      {mode::disambiguate_esc_codes, "DISAMBIGUATE_ESC_CODES"},
      {mode::report_event_types, "REPORT_EVENT_TYPES"},
      {mode::report_alternate_keys, "REPORT_ALTERNATE_KEYS"},
      {mode::report_all_keys_as_esc, "REPORT_ALL_KEYS_AS_ESC"},
      {mode::report_associated_text, "REPORT_ASSOCIATED_TEXT"},
      {mode::win32_input, "WIN32_INPUT_MODE"},
  };
  std::string out;
  for (const auto& [flag, name] : names) {
    if (!modes.has(flag)) continue;
    if (!out.empty()) out += " | ";
    out += name;
  }
  return out.empty() ? "(empty)" : out;
}

}  // namespace tivask::input
