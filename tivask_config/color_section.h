#pragma once
// The `colors` section of the engine configuration, read leniently.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "base/error.h"
#include "tivask_config/color_value.h"

namespace tivask::config {

constexpr RgbColor rgb(std::uint32_t hex) {
  return RgbColor{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                  static_cast<std::uint8_t>(hex)};
}

struct PrimaryColorSet {
  RgbColor foreground = rgb(0xd6daea);
  RgbColor background = rgb(0x080a18);
  std::optional<RgbColor> bright_foreground;
  std::optional<RgbColor> dim_foreground;
  bool operator==(const PrimaryColorSet&) const = default;
};

struct CellColorPair {
  CellColor foreground = CellColor::background();
  CellColor background = CellColor::foreground();
  bool operator==(const CellColorPair&) const = default;
};

struct HighlightColorPair {
  CellColor foreground;
  CellColor background;
  bool operator==(const HighlightColorPair&) const = default;
};

inline const HighlightColorPair kFirstHighlight{CellColor::rgb(rgb(0x181818)), CellColor::rgb(rgb(0xf4bf75))};
inline const HighlightColorPair kSecondHighlight{CellColor::rgb(rgb(0x181818)), CellColor::rgb(rgb(0xac4242))};

struct SearchColorSet {
  HighlightColorPair focused_match = kFirstHighlight;
  HighlightColorPair matches = kSecondHighlight;
  bool operator==(const SearchColorSet&) const = default;
};

struct HintColorSet {
  HighlightColorPair start = kFirstHighlight;
  HighlightColorPair end = kSecondHighlight;
  bool operator==(const HintColorSet&) const = default;
};

struct OptionalColorPair {
  std::optional<RgbColor> foreground;
  std::optional<RgbColor> background;
  bool operator==(const OptionalColorPair&) const = default;
};

struct AnsiColorSet {
  RgbColor black, red, green, yellow, blue, magenta, cyan, white;
  bool operator==(const AnsiColorSet&) const = default;
};

inline constexpr AnsiColorSet kNormalColors{rgb(0x1a1d2e), rgb(0xff6b81), rgb(0x65e86e), rgb(0xf5c84c),
                                            rgb(0x38a8ff), rgb(0xb48cff), rgb(0x4fd6e0), rgb(0xd6daea)};
inline constexpr AnsiColorSet kBrightColors{rgb(0x8d94aa), rgb(0xff8b9d), rgb(0x86f090), rgb(0xffda7a),
                                            rgb(0x6cc0ff), rgb(0xc9a8ff), rgb(0x73e4ec), rgb(0xf2f4fb)};
inline constexpr AnsiColorSet kDimColors{rgb(0x0f0f0f), rgb(0x712b2b), rgb(0x5f6f3a), rgb(0xa17e4d),
                                         rgb(0x456877), rgb(0x704d68), rgb(0x4d7770), rgb(0x8e8e8e)};

struct IndexedColor {
  RgbColor color;
  std::uint8_t index = 0;  // 16 or more
  bool operator==(const IndexedColor&) const = default;
};

inline const CellColorPair kDefaultCursorColors{CellColor::background(), CellColor::rgb(rgb(0x494d72))};

struct EngineColors {
  PrimaryColorSet primary;
  CellColorPair cursor = kDefaultCursorColors;
  CellColorPair vi_mode_cursor = kDefaultCursorColors;
  CellColorPair selection{CellColor::background(), CellColor::foreground()};
  AnsiColorSet normal = kNormalColors;
  AnsiColorSet bright = kBrightColors;
  std::optional<AnsiColorSet> dim;
  std::vector<IndexedColor> indexed_colors;
  SearchColorSet search;
  OptionalColorPair line_indicator;
  HintColorSet hints;
  bool transparent_background_colors = false;
  bool draw_bold_text_with_bright_colors = false;
  OptionalColorPair footer_bar;
  bool operator==(const EngineColors&) const = default;
};

Result<EngineColors> read_engine_colors(const toml::node& value);
Result<IndexedColor> read_indexed_color(const toml::node& value);

}  // namespace tivask::config
