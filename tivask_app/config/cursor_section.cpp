#include "tivask_app/config/cursor_section.h"

#include <algorithm>
#include <vector>

#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

Result<float> read_thickness(const toml::node& value) {
  auto f = read_f32(value);
  if (!f) return f;
  return std::min(1.0f, std::max(0.0f, *f));
}

}  // namespace

Result<CursorSection> read_cursor_section(const toml::node& value) {
  static const std::vector<Field<CursorSection>> kFields = {
      field("style", &CursorSection::style, read_cursor_style),
      optional_field("vi_mode_style", &CursorSection::vi_mode_style, read_cursor_style),
      field("unfocused_hollow", &CursorSection::unfocused_hollow, read_bool),
      field("thickness", &CursorSection::thickness, read_thickness),
      field("blink_interval", &CursorSection::blink_interval, read_integer<std::uint64_t>),
      field("blink_timeout", &CursorSection::blink_timeout, read_integer<std::uint8_t>),
  };
  return read_lenient(value, CursorSection{}, kFields);
}

}  // namespace tivask::config
