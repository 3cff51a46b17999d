#include "tivask_app/input/terminal_keymap.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <vector>

#include "base/env.h"
#include "base/log.h"
#include "tivask_config/unicode_text.h"
#include "tivask_app/input/agent_newline.h"
#include "tivask_app/input/legacy_key_sequence.h"
#include "tivask_app/input/terminal_key_event.h"
#include "tivask_app/input/win32_key_record.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::input {
namespace {

bool is_control_char(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

bool is_plain_text(const std::optional<std::string>& key_char) {
  if (!key_char || key_char->empty()) return false;
  for (char32_t c : config::code_points(*key_char)) {
    if (is_control_char(c)) return false;
  }
  return true;
}

bool is_ascii_alnum(std::string_view key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "f" followed by one or two decimal digits.
std::optional<int> function_key_number(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'f') return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return n;
}

std::optional<char> control_byte_for(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 1);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 1);
  switch (c) {
    case ' ': case '@': return '\0';
    case '/': case '_': return '\x1f';
    case '?': return '\x7f';
    case '[': return '\x1b';
    case '\\': return '\x1c';
    case ']': return '\x1d';
    case '^': return '\x1e';
    default: return std::nullopt;
  }
}

std::string with_alt(bool alt, std::string bytes) { return alt ? "\x1b" + bytes : bytes; }

std::optional<std::string> legacy_key(const UiKeystroke& ks, InputModes modes) {
  const KeyModifiers& m = ks.modifiers;
  const std::string& key = ks.key;
  static constexpr std::pair<std::string_view, char> cursor_keys[] = {
      {"up", 'A'}, {"down", 'B'}, {"right", 'C'}, {"left", 'D'}, {"home", 'H'}, {"end", 'F'}};
  for (const auto& [name, letter] : cursor_keys) {
    if (key == name) return cursor_key_sequence(ks, modes, letter);
  }
  if (auto number = function_key_number(key)) return function_key_sequence(ks, *number);
  static constexpr std::pair<std::string_view, int> tilde_keys[] = {
      {"insert", 2}, {"delete", 3}, {"pageup", 5}, {"pagedown", 6}};
  for (const auto& [name, number] : tilde_keys) {
    if (key == name) return tilde_key_sequence(ks, number);
  }
  if (key == "tab") return std::string(m.shift ? "\x1b[Z" : "\t");
  if (key == "enter") {
    if (is_plain_shift_enter(ks)) return std::string("\n");
    return std::string(m.alt ? "\x1b\r" : "\r");
  }
  if (key == "escape") return std::string("\x1b");
  if (key == "backspace") {
    if (modes.csi_u_trigger() && m.control) {
      return fmt::format("\x1b[127;{}u", modifier_parameter(m));
    }
    const char b = (!modes.csi_u_trigger() && m.control) ? '\x17' : '\x7f';
    return with_alt(m.alt, std::string(1, b));
  }
  if (key == "space" && m.control) return with_alt(m.alt, std::string(1, '\0'));
  return std::nullopt;
}

std::optional<std::string> other_key(const UiKeystroke& ks) {
  const KeyModifiers& m = ks.modifiers;
  if (m.control) {
    if (auto byte = control_byte_for(ks.key)) return with_alt(m.alt, std::string(1, *byte));
    return std::nullopt;
  }
  if (m.alt) {
    if (ks.key_char && !ks.key_char->empty()) return "\x1b" + *ks.key_char;
    if (settings::count_chars(ks.key) == 1) return "\x1b" + ks.key;
  }
  return std::nullopt;
}

}  // namespace

bool is_plain_shift_enter(const UiKeystroke& ks) {
  const KeyModifiers& m = ks.modifiers;
  return ks.key == "enter" && m.shift && !m.control && !m.alt && !m.platform && !m.function;
}

std::string cursor_key_sequence(const UiKeystroke& ks, InputModes modes, char letter) {
  return legacy_cursor_sequence(letter, modifier_parameter(ks.modifiers), modes.has(mode::app_cursor));
}

std::optional<std::string> function_key_sequence(const UiKeystroke& ks, int number) {
  return legacy_function_sequence(number, modifier_parameter(ks.modifiers));
}

std::string tilde_key_sequence(const UiKeystroke& ks, int number) {
  return legacy_tilde_sequence(number, modifier_parameter(ks.modifiers));
}

std::optional<std::string> kitty_keystroke_sequence(const UiKeystroke& ks, InputModes modes, bool from_text) {
  const KeyModifiers& m = ks.modifiers;
  TerminalKeyEvent event;
  if (ks.key == "enter") {
    if (!modes.csi_u_trigger()) return std::nullopt;
    if (!(m.shift || m.control || m.alt || m.platform || modes.has(mode::report_all_keys_as_esc))) return std::nullopt;
    event.logical_key = NamedKey::enter;
    event.base_key = NamedKey::enter;
  } else {
    const bool all_keys = modes.has(mode::report_all_keys_as_esc);
    if (!modes.has(mode::disambiguate_esc_codes) && !all_keys) return std::nullopt;
    if (!(m.control || m.alt || (all_keys && from_text))) return std::nullopt;
    char base;
    if (ks.key == "space") {
      base = ' ';
    } else if (ks.key.size() == 1 && ks.key[0] >= '!' && ks.key[0] <= '~') {
      base = ks.key[0];
      if (base >= 'A' && base <= 'Z') base = static_cast<char>(base - 'A' + 'a');
    } else {
      return std::nullopt;
    }
    std::string logical(1, base);
    if (from_text) {
      if (ks.key_char && !ks.key_char->empty()) logical = config::utf8_encode(config::code_points(*ks.key_char)[0]);
    } else if (m.shift) {
      const auto& kc = ks.key_char;
      if (kc && kc->size() == 1 && (*kc)[0] >= '!' && (*kc)[0] <= '~') {
        logical = *kc;
      } else if (base >= 'a' && base <= 'z') {
        logical = std::string(1, static_cast<char>(base - 'a' + 'A'));
      }
    }
    event.logical_key = logical;
    event.base_key = std::string(1, base);
  }
  const KeyEventModifiers mods{m.shift, m.alt, m.control, m.platform};
  std::string out = build_key_sequence(event, mods, modes);
  if (from_text && modes.has(mode::report_event_types)) {
    event.released = true;
    out += build_key_sequence(event, mods, modes);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::string> keystroke_to_terminal_input(const UiKeystroke& ks, InputModes modes) {
  const KeyModifiers& m = ks.modifiers;
  // System chords belong to the window manager.
  const bool alt_only = m.alt && !m.control && !m.shift && !m.platform && !m.function;
  if (alt_only && (ks.key == "f4" || ks.key == "space")) return std::nullopt;
  // Printable text (and AltGr characters) arrives through text input.
  if ((m.none() || (m.control && m.alt)) && is_plain_text(ks.key_char)) return std::nullopt;

  if (modes.win32_records()) {
    const bool text_key = !m.control && !m.alt && !m.platform &&
                          (ks.key == "/" || ks.key == "space" || is_ascii_alnum(ks.key));
    if (!text_key) {
      auto down = win32_key_record(ks, true);
      auto up = win32_key_record(ks, false);
      if (down && up) return *down + *up;
    }
  }
  if (modes.csi_u_trigger() && ks.key == "escape") {
    const int p = modifier_parameter(m);
    return p == 1 ? std::string("\x1b[27u") : fmt::format("\x1b[27;{}u", p);
  }
  if (auto kitty = kitty_keystroke_sequence(ks, modes, false)) return kitty;
  if (auto legacy = legacy_key(ks, modes)) return legacy;
  return other_key(ks);
}

std::optional<std::string> shift_enter_input(const UiKeystroke& ks, InputModes modes,
                                             std::optional<std::string_view> agent_program) {
  if (is_plain_shift_enter(ks) && !modes.any_kitty()) {
    const auto agent = agent_program ? newline_agent_from_program(*agent_program) : std::nullopt;
    if (agent == NewlineAgent::claude) return std::string("\n");
    if (agent == NewlineAgent::codebuddy) return std::string("\x1b\r");
    if (modes.has(mode::win32_input)) return keystroke_to_terminal_input(ks, modes);
    return std::string("\n");
  }
  return keystroke_to_terminal_input(ks, modes);
}

void log_enter_key(const UiKeystroke& ks, InputModes modes, std::string_view bytes) {
  static const bool trace_enter = env_var("TIVASK_TRACE_ENTER") == std::optional<std::string>("1");
  if (ks.key != "enter" || !trace_enter || !log::enabled(LogLevel::info)) return;
  std::vector<unsigned> values(bytes.begin(), bytes.end());
  for (auto& v : values) v &= 0xFF;
  const KeyModifiers& m = ks.modifiers;
  log::info("tivask::input", "Enter shift={} ctrl={} alt={} super={} mode={} bytes=[{}]", m.shift, m.control, m.alt,
            m.platform, describe_input_modes(modes), fmt::join(values, ", "));
}

}  // namespace tivask::input
