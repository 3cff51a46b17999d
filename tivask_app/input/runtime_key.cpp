#include "tivask_app/input/runtime_key.h"

#include <fmt/format.h>

#include "tivask_app/input/us_keyboard_layout.h"

namespace tivask::input {
namespace {

constexpr std::array<std::string_view, runtime_key_count> names = {
    "escape", "enter", "tab", "backspace", "up", "down", "left", "right", "home", "end", "insert", "delete",
    "page_up", "page_down", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
};

struct NamedKeyFields {
  NamedKey key;
  std::uint16_t vk;
  std::uint16_t fallback;
};

constexpr NamedKeyFields named_fields[] = {
    {NamedKey::escape, 0x1B, 27}, {NamedKey::enter, 0x0D, 13}, {NamedKey::tab, 0x09, 9},
    {NamedKey::backspace, 0x08, 8}, {NamedKey::arrow_up, 0x26, 0}, {NamedKey::arrow_down, 0x28, 0},
    {NamedKey::arrow_left, 0x25, 0}, {NamedKey::arrow_right, 0x27, 0}, {NamedKey::home, 0x24, 0},
    {NamedKey::end, 0x23, 0}, {NamedKey::insert, 0x2D, 0}, {NamedKey::delete_key, 0x2E, 0},
    {NamedKey::page_up, 0x21, 0}, {NamedKey::page_down, 0x22, 0},
};

std::string json_kind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return fmt::format("boolean `{}`", value.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return fmt::format("integer `{}`", value.dump());
    case nlohmann::json::value_t::number_float: return fmt::format("floating point `{}`", value.dump());
    case nlohmann::json::value_t::string: return fmt::format("string {}", value.dump());
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "value";
  }
}

Error invalid_type(const nlohmann::json& value, std::string_view expected) {
  return Error::invalid_data(fmt::format("invalid type: {}, expected {}", json_kind(value), expected));
}

}  // namespace

std::string_view named_key_name(RuntimeKey key) { return names[static_cast<std::size_t>(key)]; }

std::optional<RuntimeKey> runtime_key_from_name(std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<RuntimeKey>(i);
  }
  return std::nullopt;
}

Result<RuntimeKeyModifiers> read_runtime_key_modifiers(const nlohmann::json& value) {
  RuntimeKeyModifiers out;
  bool* fields[] = {&out.shift, &out.alt, &out.control};
  if (value.is_object()) {
    static constexpr std::string_view member_names[] = {"shift", "alt", "control"};
    for (const auto& [name, member] : value.items()) {
      std::size_t index = 0;
      while (index < 3 && member_names[index] != name) ++index;
      if (index == 3) {
        return fail(Error::invalid_data(
            fmt::format("unknown field `{}`, expected one of `shift`, `alt`, `control`", name)));
      }
      if (!member.is_boolean()) return fail(invalid_type(member, "a boolean"));
      *fields[index] = member.get<bool>();
    }
    return out;
  }
  if (value.is_array()) {
    if (value.size() > 3) {
      return fail(Error::invalid_data(fmt::format("invalid length {}, expected fewer elements in array", value.size())));
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_boolean()) return fail(invalid_type(value[i], "a boolean"));
      *fields[i] = value[i].get<bool>();
    }
    return out;
  }
  return fail(invalid_type(value, "struct RuntimeKeyModifiers"));
}

TerminalKeyEvent runtime_key_event(RuntimeKey key, RuntimeKeyModifiers modifiers, bool released) {
  TerminalKeyEvent event;
  const auto index = static_cast<std::size_t>(key);
  if (key >= RuntimeKey::a) {
    const char letter = static_cast<char>('a' + (index - static_cast<std::size_t>(RuntimeKey::a)));
    event.logical_key = std::string(1, letter);
    event.virtual_key = static_cast<std::uint16_t>(letter - 'a' + 'A');
    if (modifiers.control) {
      event.fallback_char = static_cast<std::uint16_t>(letter - 0x60);
      event.text = std::string(1, static_cast<char>(letter - 0x60));
    }
  } else if (key >= RuntimeKey::f1) {
    const auto n = index - static_cast<std::size_t>(RuntimeKey::f1);
    event.logical_key = static_cast<NamedKey>(static_cast<std::size_t>(NamedKey::f1) + n);
    event.virtual_key = static_cast<std::uint16_t>(0x70 + n);
  } else {
    event.logical_key = named_fields[index].key;
    event.virtual_key = named_fields[index].vk;
    event.fallback_char = named_fields[index].fallback;
  }
  event.base_key = event.logical_key;
  event.scan_code = static_cast<std::uint8_t>(us_scan_code(event.virtual_key) & 0xFF);
  event.control_key_state = (modifiers.shift ? win32_shift_pressed : 0) | (modifiers.alt ? win32_left_alt_pressed : 0) |
                            (modifiers.control ? win32_left_ctrl_pressed : 0);
  event.repeat_count = 1;
  event.released = released;
  return event;
}

}  // namespace tivask::input
