#include "tivask_config/raw_config.h"

#include "tivask_config/color_value.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

constexpr StrictShape quiet(std::string_view name) { return StrictShape{name, false, true, false}; }

const auto raw_text = as_optional(read_string);

Result<RawDelta> read_raw_delta(const toml::node& value) {
  static const std::vector<StrictField<RawDelta>> kFields = {
      strict_field("x", &RawDelta::x, read_integer<std::int8_t>),
      strict_field("y", &RawDelta::y, read_integer<std::int8_t>),
  };
  return read_strict(value, RawDelta{}, kFields, quiet("struct RawDelta"));
}

Result<RawFontDesc> read_raw_font_desc(const toml::node& value) {
  static const std::vector<StrictField<RawFontDesc>> kFields = {strict_field("family", &RawFontDesc::family, raw_text)};
  return read_strict(value, RawFontDesc{}, kFields, quiet("struct RawFontDesc"));
}

Result<RawFont> read_raw_font(const toml::node& value) {
  const auto desc = as_optional(read_raw_font_desc);
  static const std::vector<StrictField<RawFont>> kFields = {
      strict_field("normal", &RawFont::normal, desc),
      strict_field("bold", &RawFont::bold, desc),
      strict_field("italic", &RawFont::italic, desc),
      strict_field("bold_italic", &RawFont::bold_italic, desc),
      strict_field("size", &RawFont::size, as_optional(read_f32)),
      strict_field("offset", &RawFont::offset, as_optional(read_raw_delta)),
  };
  return read_strict(value, RawFont{}, kFields, quiet("struct RawFont"));
}

Result<RawPrimary> read_raw_primary(const toml::node& value) {
  static const std::vector<StrictField<RawPrimary>> kFields = {
      strict_field("foreground", &RawPrimary::foreground, raw_text),
      strict_field("background", &RawPrimary::background, raw_text),
      strict_field("bright_foreground", &RawPrimary::bright_foreground, raw_text),
      strict_field("dim_foreground", &RawPrimary::dim_foreground, raw_text),
  };
  return read_strict(value, RawPrimary{}, kFields, quiet("struct RawPrimary"));
}

Result<RawCellColors> read_raw_cell_colors(const toml::node& value) {
  static const std::vector<StrictField<RawCellColors>> kFields = {
      strict_field("foreground", &RawCellColors::foreground, raw_text),
      strict_field("background", &RawCellColors::background, raw_text),
  };
  return read_strict(value, RawCellColors{}, kFields, quiet("struct RawCellColors"));
}

Result<RawAnsi8> read_raw_ansi(const toml::node& value) {
  static const std::vector<StrictField<RawAnsi8>> kFields = {
      strict_field("black", &RawAnsi8::black, raw_text),     strict_field("red", &RawAnsi8::red, raw_text),
      strict_field("green", &RawAnsi8::green, raw_text),     strict_field("yellow", &RawAnsi8::yellow, raw_text),
      strict_field("blue", &RawAnsi8::blue, raw_text),       strict_field("magenta", &RawAnsi8::magenta, raw_text),
      strict_field("cyan", &RawAnsi8::cyan, raw_text),       strict_field("white", &RawAnsi8::white, raw_text),
  };
  return read_strict(value, RawAnsi8{}, kFields, quiet("struct RawAnsi8"));
}

Result<RawIndexed> read_raw_indexed(const toml::node& value) {
  static const std::vector<StrictField<RawIndexed>> kFields = {
      strict_field("index", &RawIndexed::index, as_optional(read_integer<std::uint16_t>)),
      strict_field("color", &RawIndexed::color, raw_text),
  };
  return read_strict(value, RawIndexed{}, kFields, quiet("struct RawIndexed"));
}

Result<std::vector<RawIndexed>> read_raw_indexed_list(const toml::node& value) {
  return read_list(value, read_raw_indexed);
}

Result<RawColors> read_raw_colors(const toml::node& value) {
  const auto cells = as_optional(read_raw_cell_colors);
  const auto ansi = as_optional(read_raw_ansi);
  static const std::vector<StrictField<RawColors>> kFields = {
      strict_field("primary", &RawColors::primary, as_optional(read_raw_primary)),
      strict_field("cursor", &RawColors::cursor, cells),
      strict_field("selection", &RawColors::selection, cells),
      strict_field("normal", &RawColors::normal, ansi),
      strict_field("bright", &RawColors::bright, ansi),
      strict_field("dim", &RawColors::dim, ansi),
      strict_field("indexed_colors", &RawColors::indexed_colors,
                   as_optional(read_raw_indexed_list)),
  };
  return read_strict(value, RawColors{}, kFields, quiet("struct RawColors"));
}

Result<RawMouse> read_raw_mouse(const toml::node& value) {
  static const std::vector<StrictField<RawMouse>> kFields = {
      strict_field("focus_follows_mouse", &RawMouse::focus_follows_mouse, as_optional(read_bool)),
  };
  return read_strict(value, RawMouse{}, kFields, quiet("struct RawMouse"));
}

}  // namespace

Result<RawConfig> deserialize_config_root(const toml::node& document) {
  static const std::vector<StrictField<RawConfig>> kFields = {
      strict_field("font", &RawConfig::font, read_raw_font),
      strict_field("colors", &RawConfig::colors, read_raw_colors),
      strict_field("mouse", &RawConfig::mouse, read_raw_mouse),
  };
  return read_strict(document, RawConfig{}, kFields, quiet("struct RawConfig"));
}

std::optional<std::uint32_t> parse_hex_color(std::string_view text) {
  auto c = parse_rgb_text(text);
  if (!c) return std::nullopt;
  return (std::uint32_t{c->r} << 16) | (std::uint32_t{c->g} << 8) | c->b;
}

}  // namespace tivask::config
