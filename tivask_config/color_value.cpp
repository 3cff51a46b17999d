#include "tivask_config/color_value.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kRgbExpected = "hex color like #ff00ff";
constexpr std::string_view kCellExpected = "CellForeground, CellBackground, or hex color like #ff00ff";

}  // namespace

std::optional<RgbColor> parse_rgb_text(std::string_view text) {
  std::string_view digits;
  if (text.size() == 8 && text.starts_with("0x")) {
    digits = text.substr(2);
  } else if (text.size() == 7 && text.starts_with('#')) {
    digits = text.substr(1);
  } else {
    return std::nullopt;
  }
  std::uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    int hi = hex_digit(digits[2 * i]), lo = hex_digit(digits[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return RgbColor{channels[0], channels[1], channels[2]};
}

Result<RgbColor> read_rgb_record(const toml::node& value) {
  if (const auto* array = value.as_array()) {
    if (array->size() != 3) return fail(invalid_length(array->size(), "struct RgbDerivedDeser with 3 elements"));
    RgbColor c;
    std::uint8_t* channels[] = {&c.r, &c.g, &c.b};
    for (std::size_t i = 0; i < 3; ++i) {
      auto x = read_integer<std::uint8_t>(*array->get(i));
      if (!x) return fail(x.error());
      *channels[i] = *x;
    }
    return c;
  }
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, "struct RgbDerivedDeser"));
  std::optional<std::uint8_t> channels[3];
  static constexpr std::string_view kNames[] = {"r", "g", "b"};
  for (const auto& [key, node] : *table) {
    for (int i = 0; i < 3; ++i) {
      if (key.str() != kNames[i]) continue;
      auto x = read_integer<std::uint8_t>(node);
      if (!x) return fail(x.error());
      channels[i] = *x;
    }
  }
  for (int i = 0; i < 3; ++i)
    if (!channels[i]) return fail(missing_field(kNames[i]));
  return RgbColor{*channels[0], *channels[1], *channels[2]};
}

Result<RgbColor> read_rgb_color(const toml::node& value) {
  if (auto record = read_rgb_record(value)) return *record;
  const auto* s = value.as_string();
  if (s == nullptr) return fail(invalid_type(value, kRgbExpected));
  if (auto c = parse_rgb_text(s->get())) return *c;
  return fail(read_error(fmt::format("failed to parse rgb color {}; expected {}", s->get(), kRgbExpected)));
}

Result<CellColor> read_cell_color(const toml::node& value) {
  const auto* s = value.as_string();
  if (s == nullptr) return fail(invalid_type(value, kCellExpected));
  const std::string& text = s->get();
  if (text == "CellForeground") return CellColor::foreground();
  if (text == "CellBackground") return CellColor::background();
  if (auto c = parse_rgb_text(text)) return CellColor::rgb(*c);
  return fail(read_error(fmt::format("failed to parse color {}; expected {}", text, kCellExpected)));
}

}  // namespace tivask::config
