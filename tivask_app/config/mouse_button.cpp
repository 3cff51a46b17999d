#include "tivask_app/config/mouse_button.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

constexpr std::string_view expected_button = "Left, Right, Middle, Back, Forward, WheelUp, WheelDown, or a number from 0 to 65536";

}  // namespace

std::optional<BindingMouseButton> read_mouse_button_name(std::string_view name) {
  using Kind = BindingMouseButton::Kind;
  static constexpr std::pair<std::string_view, Kind> names[] = {
      {"Left", Kind::left}, {"Right", Kind::right}, {"Middle", Kind::middle}, {"Back", Kind::back},
      {"Forward", Kind::forward}, {"WheelUp", Kind::wheel_up}, {"WheelDown", Kind::wheel_down},
  };
  for (const auto& [text, kind] : names) {
    if (text == name) return BindingMouseButton{kind, 0};
  }
  return std::nullopt;
}

Result<BindingMouseButton> read_mouse_button(const toml::node& value) {
  if (const auto* integer = value.as_integer()) {
    const std::int64_t n = integer->get();
    if (n < 0 || n > 65536) return fail(invalid_value(fmt::format("integer `{}`", n), expected_button));
    return BindingMouseButton{BindingMouseButton::Kind::other, static_cast<std::uint16_t>(n & 0xFFFF)};
  }
  const auto text = text_of(value);
  if (!text) return fail(invalid_type(value, expected_button));
  if (auto button = read_mouse_button_name(*text)) return *button;
  return fail(invalid_value("string " + quoted_text(*text), expected_button));
}

}  // namespace tivask::config
