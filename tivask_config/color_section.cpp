#include "tivask_config/color_section.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

Result<PrimaryColorSet> read_primary(const toml::node& value) {
  static const std::vector<Field<PrimaryColorSet>> kFields = {
      field("foreground", &PrimaryColorSet::foreground, read_rgb_color),
      field("background", &PrimaryColorSet::background, read_rgb_color),
      optional_field("bright_foreground", &PrimaryColorSet::bright_foreground, read_rgb_color),
      optional_field("dim_foreground", &PrimaryColorSet::dim_foreground, read_rgb_color),
  };
  return read_lenient(value, PrimaryColorSet{}, kFields);
}

Result<CellColorPair> read_cell_pair(const toml::node& value) {
  static const std::vector<Field<CellColorPair>> kFields = [] {
    std::vector<Field<CellColorPair>> f = {
        field("foreground", &CellColorPair::foreground, read_cell_color),
        field("text", &CellColorPair::foreground, read_cell_color),
        field("background", &CellColorPair::background, read_cell_color),
        field("cursor", &CellColorPair::background, read_cell_color),
    };
    f[1].report_name = "foreground";
    f[3].report_name = "background";
    return f;
  }();
  return read_lenient(value, CellColorPair{}, kFields);
}

// A reader of a record with a default set chosen by the field that holds it.
template <class T, class Read>
auto with_defaults(T defaults, Read read) {
  return [defaults, read](const toml::node& value) { return read(value, defaults); };
}

Result<HighlightColorPair> read_highlight(const toml::node& value, HighlightColorPair defaults) {
  static const std::vector<Field<HighlightColorPair>> kFields = {
      field("foreground", &HighlightColorPair::foreground, read_cell_color),
      field("background", &HighlightColorPair::background, read_cell_color),
  };
  return read_lenient(value, defaults, kFields);
}

Result<AnsiColorSet> read_ansi(const toml::node& value, AnsiColorSet defaults) {
  static const std::vector<Field<AnsiColorSet>> kFields = {
      field("black", &AnsiColorSet::black, read_rgb_color),     field("red", &AnsiColorSet::red, read_rgb_color),
      field("green", &AnsiColorSet::green, read_rgb_color),     field("yellow", &AnsiColorSet::yellow, read_rgb_color),
      field("blue", &AnsiColorSet::blue, read_rgb_color),       field("magenta", &AnsiColorSet::magenta, read_rgb_color),
      field("cyan", &AnsiColorSet::cyan, read_rgb_color),       field("white", &AnsiColorSet::white, read_rgb_color),
  };
  return read_lenient(value, defaults, kFields);
}

Result<SearchColorSet> read_search(const toml::node& value) {
  static const std::vector<Field<SearchColorSet>> kFields = {
      field("focused_match", &SearchColorSet::focused_match, with_defaults(kFirstHighlight, read_highlight)),
      field("matches", &SearchColorSet::matches, with_defaults(kSecondHighlight, read_highlight)),
  };
  return read_lenient(value, SearchColorSet{}, kFields);
}

Result<HintColorSet> read_hint_colors(const toml::node& value) {
  static const std::vector<Field<HintColorSet>> kFields = {
      field("start", &HintColorSet::start, with_defaults(kFirstHighlight, read_highlight)),
      field("end", &HintColorSet::end, with_defaults(kSecondHighlight, read_highlight)),
  };
  return read_lenient(value, HintColorSet{}, kFields);
}

Result<OptionalColorPair> read_optional_pair(const toml::node& value) {
  static const std::vector<Field<OptionalColorPair>> kFields = {
      optional_field("foreground", &OptionalColorPair::foreground, read_rgb_color),
      optional_field("background", &OptionalColorPair::background, read_rgb_color),
  };
  return read_lenient(value, OptionalColorPair{}, kFields);
}

Result<std::vector<IndexedColor>> read_indexed_list(const toml::node& value) {
  return read_list(value, read_indexed_color);
}

Result<std::uint8_t> read_palette_index(const toml::node& value) {
  auto index = read_integer<std::uint8_t>(value);
  if (index && *index <= 15)
    return fail(read_error(fmt::format(
        "Config error: indexed_color's index is {}, but a value bigger than 15 was expected; ignoring setting",
        *index)));
  return index;
}

}  // namespace

Result<IndexedColor> read_indexed_color(const toml::node& value) {
  static const std::vector<StrictField<IndexedColor>> kFields = {
      strict_field("color", &IndexedColor::color, read_rgb_color, true),
      strict_field("index", &IndexedColor::index, read_palette_index, true),
  };
  return read_strict(value, IndexedColor{}, kFields, {"struct IndexedColor"});
}

Result<EngineColors> read_engine_colors(const toml::node& value) {
  static const std::vector<Field<EngineColors>> kFields = {
      field("primary", &EngineColors::primary, read_primary),
      field("cursor", &EngineColors::cursor, read_cell_pair),
      field("vi_mode_cursor", &EngineColors::vi_mode_cursor, read_cell_pair),
      field("selection", &EngineColors::selection, read_cell_pair),
      field("normal", &EngineColors::normal, with_defaults(kNormalColors, read_ansi)),
      field("bright", &EngineColors::bright, with_defaults(kBrightColors, read_ansi)),
      optional_field("dim", &EngineColors::dim, with_defaults(kDimColors, read_ansi)),
      field("indexed_colors", &EngineColors::indexed_colors, read_indexed_list),
      field("search", &EngineColors::search, read_search),
      field("line_indicator", &EngineColors::line_indicator, read_optional_pair),
      field("hints", &EngineColors::hints, read_hint_colors),
      field("transparent_background_colors", &EngineColors::transparent_background_colors, read_bool),
      field("draw_bold_text_with_bright_colors", &EngineColors::draw_bold_text_with_bright_colors, read_bool),
      field("footer_bar", &EngineColors::footer_bar, read_optional_pair),
  };
  return read_lenient(value, EngineColors{}, kFields);
}

}  // namespace tivask::config
