#include "tivask_app/config/binding_mode.h"

#include "tivask_app/config/bar_words.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

constexpr std::string_view expected_mode = "a combination of AppCursor | AppKeypad | Alt | Vi, possibly with negation (~)";

struct ModeWord {
  std::string_view word;
  std::uint8_t flag;
};

constexpr ModeWord mode_words[] = {
    {"appcursor", BindingMode::app_cursor}, {"appkeypad", BindingMode::app_keypad},
    {"alt", BindingMode::alt_screen},       {"vi", BindingMode::vi},
    {"search", BindingMode::search},
};

}  // namespace

std::string describe_binding_mode(BindingMode mode) {
  static constexpr std::pair<std::uint8_t, std::string_view> names[] = {
      {BindingMode::app_cursor, "APP_CURSOR"}, {BindingMode::app_keypad, "APP_KEYPAD"},
      {BindingMode::alt_screen, "ALT_SCREEN"}, {BindingMode::vi, "VI"}, {BindingMode::search, "SEARCH"},
      {BindingMode::disambiguate_esc_codes, "DISAMBIGUATE_ESC_CODES"},
      {BindingMode::report_all_keys_as_esc, "REPORT_ALL_KEYS_AS_ESC"},
  };
  std::string flags;
  for (const auto& [flag, name] : names) {
    if (!(mode.bits & flag)) continue;
    if (!flags.empty()) flags += " | ";
    flags += name;
  }
  return "BindingMode(" + flags + ")";
}

Result<ModeWrapper> read_binding_mode(const toml::node& value) {
  const auto text = text_of(value);
  if (!text) return fail(invalid_type(value, expected_mode));
  ModeWrapper out;
  const auto rejected = find_rejected_bar_word(*text, [&](std::string word) {
    const bool negated = word.starts_with('~');
    if (negated) word.erase(0, 1);
    for (const auto& entry : mode_words) {
      if (entry.word == word) {
        (negated ? out.not_mode : out.mode).bits |= entry.flag;
        return true;
      }
    }
    return false;
  });
  if (rejected) return fail(invalid_value("string " + quoted_text(*rejected), expected_mode));
  return out;
}

}  // namespace tivask::config
