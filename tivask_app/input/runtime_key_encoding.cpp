#include "tivask_app/input/runtime_key_encoding.h"

#include "tivask_app/input/agent_newline.h"
#include "tivask_app/input/legacy_key_sequence.h"
#include "tivask_app/input/ui_keystroke.h"

namespace tivask::input {
namespace {

std::string legacy_encoding(RuntimeKey key, RuntimeKeyModifiers mods, InputModes modes) {
  const int p = modifier_parameter(mods.shift, mods.alt, mods.control);
  const bool app_cursor = modes.has(mode::app_cursor);
  switch (key) {
    case RuntimeKey::escape: return "\x1b";
    case RuntimeKey::enter: return mods.alt ? "\x1b\r" : "\r";
    case RuntimeKey::tab: return mods.shift ? "\x1b[Z" : "\t";
    case RuntimeKey::backspace: {
      const char b = mods.control ? '\x08' : '\x7f';
      return mods.alt ? std::string{'\x1b', b} : std::string(1, b);
    }
    case RuntimeKey::up: return legacy_cursor_sequence('A', p, app_cursor);
    case RuntimeKey::down: return legacy_cursor_sequence('B', p, app_cursor);
    case RuntimeKey::right: return legacy_cursor_sequence('C', p, app_cursor);
    case RuntimeKey::left: return legacy_cursor_sequence('D', p, app_cursor);
    case RuntimeKey::home: return legacy_cursor_sequence('H', p, app_cursor);
    case RuntimeKey::end: return legacy_cursor_sequence('F', p, app_cursor);
    case RuntimeKey::insert: return legacy_tilde_sequence(2, p);
    case RuntimeKey::delete_key: return legacy_tilde_sequence(3, p);
    case RuntimeKey::page_up: return legacy_tilde_sequence(5, p);
    case RuntimeKey::page_down: return legacy_tilde_sequence(6, p);
    default: break;
  }
  if (key >= RuntimeKey::a) {
    const char code = static_cast<char>(1 + static_cast<int>(key) - static_cast<int>(RuntimeKey::a));
    return mods.alt ? std::string{'\x1b', code} : std::string(1, code);
  }
  const int number = 1 + static_cast<int>(key) - static_cast<int>(RuntimeKey::f1);
  return legacy_function_sequence(number, p).value_or("");
}

std::string encode_once(RuntimeKey key, RuntimeKeyModifiers mods, InputModes modes) {
  const KeyEventModifiers event_mods{mods.shift, mods.alt, mods.control, false};
  if (modes.win32_records()) {
    return build_key_sequence(runtime_key_event(key, mods, false), event_mods, modes) +
           build_key_sequence(runtime_key_event(key, mods, true), event_mods, modes);
  }
  if (modes.any_kitty()) {
    std::string out = build_key_sequence(runtime_key_event(key, mods, false), event_mods, modes);
    if (modes.has(mode::report_event_types)) {
      out += build_key_sequence(runtime_key_event(key, mods, true), event_mods, modes);
    }
    return out;
  }
  return legacy_encoding(key, mods, modes);
}

std::string repeated(std::string_view unit, std::uint16_t count) {
  std::string out;
  out.reserve(unit.size() * count);
  for (std::uint16_t i = 0; i < count; ++i) out += unit;
  return out;
}

}  // namespace

std::string encode_key(RuntimeKey key, RuntimeKeyModifiers modifiers, std::uint16_t repeat, InputModes modes) {
  if (repeat == 0) return {};
  return repeated(encode_once(key, modifiers, modes), repeat);
}

Result<std::string> send_key_input(const PaneKeyContext& pane, RuntimeKey key, RuntimeKeyModifiers modifiers,
                                   std::uint16_t repeat) {
  std::string bytes;
  const bool plain_shift = modifiers.shift && !modifiers.alt && !modifiers.control;
  if (key == RuntimeKey::enter && plain_shift && !pane.modes.any_kitty()) {
    const auto agent = pane.agent_program ? newline_agent_from_program(*pane.agent_program) : std::nullopt;
    if (agent == NewlineAgent::claude) {
      bytes = repeated("\n", repeat);
    } else if (agent == NewlineAgent::codebuddy) {
      bytes = repeated("\x1b\r", repeat);
    } else if (pane.modes.has(mode::win32_input)) {
      bytes = encode_key(key, modifiers, repeat, pane.modes);
    } else {
      bytes = repeated("\n", repeat);
    }
  } else {
    bytes = encode_key(key, modifiers, repeat, pane.modes);
  }
  if (bytes.empty()) {
    return fail(Error::with_code("input_encoding_unavailable",
                                 "the requested key cannot be encoded for the pane's active terminal mode"));
  }
  return bytes;
}

}  // namespace tivask::input
