#include "tivask_app/input/terminal_key_event.h"

#include <fmt/format.h>

#include "tivask_config/unicode_text.h"
#include "tivask_app/input/legacy_key_sequence.h"

namespace tivask::input {
namespace {

using config::code_points;

// The CSI payload and terminator of a named key, when it has one.
struct Encoding {
  std::string payload;
  char terminator;
};

std::optional<Encoding> named_key_encoding(NamedKey key, bool csi_u, bool short_form_needs_one) {
  const std::string one = short_form_needs_one ? "1" : "";
  if (csi_u && key == NamedKey::f3) return Encoding{"13", '~'};
  switch (key) {
    case NamedKey::arrow_up: return Encoding{one, 'A'};
    case NamedKey::arrow_down: return Encoding{one, 'B'};
    case NamedKey::arrow_right: return Encoding{one, 'C'};
    case NamedKey::arrow_left: return Encoding{one, 'D'};
    case NamedKey::end: return Encoding{one, 'F'};
    case NamedKey::home: return Encoding{one, 'H'};
    case NamedKey::f1: return Encoding{one, 'P'};
    case NamedKey::f2: return Encoding{one, 'Q'};
    case NamedKey::f3: return Encoding{one, 'R'};
    case NamedKey::f4: return Encoding{one, 'S'};
    case NamedKey::page_up: return Encoding{"5", '~'};
    case NamedKey::page_down: return Encoding{"6", '~'};
    case NamedKey::insert: return Encoding{"2", '~'};
    case NamedKey::delete_key: return Encoding{"3", '~'};
    default: break;
  }
  if (key >= NamedKey::f5 && key <= NamedKey::f12) {
    const int number = 5 + static_cast<int>(key) - static_cast<int>(NamedKey::f5);
    return Encoding{std::to_string(*function_key_tilde_number(number)), '~'};
  }
  if (!csi_u) return std::nullopt;
  switch (key) {
    case NamedKey::enter: return Encoding{"13", 'u'};
    case NamedKey::tab: return Encoding{"9", 'u'};
    case NamedKey::backspace: return Encoding{"127", 'u'};
    case NamedKey::escape: return Encoding{"27", 'u'};
    default: return std::nullopt;
  }
}

std::string kitty_sequence(const TerminalKeyEvent& event, KeyEventModifiers mods, InputModes modes) {
  const int m = (mods.shift ? 1 : 0) + (mods.alt ? 2 : 0) + (mods.control ? 4 : 0) + (mods.super_key ? 8 : 0);
  const bool event_types = modes.has(mode::report_event_types) && (event.released || event.repeat);
  bool associated = false;
  if (modes.has(mode::report_associated_text) && !event.released && event.text && !event.text->empty()) {
    const std::string& t = *event.text;
    const bool control_byte = t.size() == 1 && (static_cast<unsigned char>(t[0]) < 0x20 || t[0] == 0x7F);
    associated = !control_byte;
  }
  const bool csi_u = modes.csi_u_trigger();

  std::optional<Encoding> encoding;
  if (const auto* named = std::get_if<NamedKey>(&event.logical_key)) {
    encoding = named_key_encoding(*named, csi_u, m != 0 || event_types || associated);
  } else if (csi_u) {
    const std::u32string c = code_points(std::get<std::string>(event.logical_key));
    if (c.size() == 1) {
      char32_t k = c[0];
      if (mods.shift) {
        const std::u32string lowered = code_points(config::full_case_lower(config::utf8_encode(c[0])));
        if (lowered != c && !lowered.empty()) {
          k = lowered[0];
        } else if (const auto* base = std::get_if<std::string>(&event.base_key); base && !base->empty()) {
          k = code_points(*base)[0];
        }
      }
      std::string payload = std::to_string(static_cast<std::uint32_t>(k));
      if (modes.has(mode::report_alternate_keys) && k != c[0]) {
        payload += fmt::format(":{}", static_cast<std::uint32_t>(c[0]));
      }
      encoding = Encoding{payload, 'u'};
    } else if (modes.has(mode::report_all_keys_as_esc) && associated) {
      encoding = Encoding{"0", 'u'};
    }
  }
  if (!encoding) return {};

  std::string out = "\x1b[" + encoding->payload;
  if (m != 0 || event_types || associated) out += fmt::format(";{}", m + 1);
  if (event_types) out += event.released ? ":3" : (event.repeat ? ":2" : ":1");
  if (associated) {
    out += ';';
    bool first = true;
    for (char32_t cp : code_points(*event.text)) {
      if (!first) out += ':';
      out += std::to_string(static_cast<std::uint32_t>(cp));
      first = false;
    }
  }
  out += encoding->terminator;
  return out;
}

std::uint16_t named_key_unit(NamedKey key) {
  switch (key) {
    case NamedKey::enter: return 13;
    case NamedKey::tab: return 9;
    case NamedKey::backspace: return 8;
    case NamedKey::escape: return 27;
    default: return 0;
  }
}

std::string win32_sequence(const TerminalKeyEvent& event) {
  const bool down = !event.released;
  const std::uint32_t repeat = event.repeat_count == 0 ? 1 : event.repeat_count;
  auto record = [&](std::uint32_t unit) {
    return win32_record(event.virtual_key, event.scan_code, unit, down, event.control_key_state, repeat);
  };
  const auto* named = std::get_if<NamedKey>(&event.logical_key);
  if (!named || *named == NamedKey::space) {
    if (!event.text || event.text->empty()) return record(event.fallback_char);
    std::string out;
    for (char32_t cp : code_points(*event.text)) {
      if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        out += record(0xD800 + (v >> 10));
        out += record(0xDC00 + (v & 0x3FF));
      } else {
        out += record(cp);
      }
    }
    return out;
  }
  std::uint32_t unit = named_key_unit(*named);
  if (event.text) {
    const std::u32string text = code_points(*event.text);
    if (text.size() == 1 && text[0] < 0x10000) unit = text[0];
  }
  return record(unit);
}

}  // namespace

std::string win32_record(std::uint16_t vk, std::uint32_t scan, std::uint32_t unit, bool down, std::uint32_t control_state,
                         std::uint32_t repeat) {
  return fmt::format("\x1b[{};{};{};{};{};{}_", vk, scan, unit, down ? 1 : 0, control_state, repeat);
}

std::string build_key_sequence(const TerminalKeyEvent& event, KeyEventModifiers modifiers, InputModes modes) {
  if (modes.win32_records()) return win32_sequence(event);
  return kitty_sequence(event, modifiers, modes);
}

}  // namespace tivask::input
