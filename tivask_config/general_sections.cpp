#include "tivask_config/general_sections.h"

#include <fmt/format.h>

#include <cmath>

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

constexpr std::string_view kThinStrokesRemoved =
    "Config warning: use_thin_strokes has been removed; set the AppleFontSmoothing user default instead\n"
    "Use `tivask migrate` to automatically resolve it";

Result<std::uint32_t> read_history(const toml::node& value) {
  auto lines = read_integer<std::uint32_t>(value);
  if (!lines) return lines;
  if (*lines > kMaxScrollbackLines)
    return fail(read_error(fmt::format("exceeded maximum scrolling history ({}/{})", *lines, kMaxScrollbackLines)));
  return lines;
}

Result<FontDescription> read_font_description(const toml::node& value) {
  static const std::vector<Field<FontDescription>> kFields = {
      field("family", &FontDescription::family, read_string),
      optional_field("style", &FontDescription::style, read_string),
  };
  return read_lenient(value, FontDescription{}, kFields);
}

Result<SecondaryFontDescription> read_secondary_font(const toml::node& value) {
  static const std::vector<Field<SecondaryFontDescription>> kFields = {
      optional_field("family", &SecondaryFontDescription::family, read_string),
      optional_field("style", &SecondaryFontDescription::style, read_string),
  };
  return read_lenient(value, SecondaryFontDescription{}, kFields);
}

Result<toml::array> read_binding_array(const toml::node& value) {
  const auto* array = value.as_array();
  if (array == nullptr) return fail(invalid_type(value, "a sequence"));
  return *array;
}

}  // namespace

Result<FontSize> read_font_size(const toml::node& value) {
  float points;
  if (const auto* f = value.as_floating_point()) {
    points = static_cast<float>(f->get());
  } else if (const auto* i = value.as_integer()) {
    points = static_cast<float>(i->get());
  } else {
    return fail(invalid_type(value, "f32"));
  }
  if (std::isnan(points)) return fail(invalid_value(value, "a font size in points"));
  points = std::clamp(points, 1.0f, 3999.0f);
  return FontSize{static_cast<std::uint32_t>(points * 1'000'000.0f)};
}

Result<Delta> read_delta(const toml::node& value) {
  static const std::vector<Field<Delta>> kFields = {
      field("x", &Delta::x, read_integer<std::int8_t>),
      field("y", &Delta::y, read_integer<std::int8_t>),
  };
  return read_lenient(value, Delta{}, kFields);
}

Result<LogLevel> read_log_level(const toml::node& value) {
  static constexpr std::string_view kLevels[] = {"off", "error", "warn", "info", "debug", "trace"};
  std::optional<std::string> name = text_of(value);
  // The enumeration form: a table holding exactly one key, the level.
  if (const auto* table = value.as_table(); table != nullptr && table->size() == 1)
    name = std::string(table->begin()->first.str());
  if (!name) return fail(invalid_type(value, "a log level"));
  for (std::size_t i = 0; i < std::size(kLevels); ++i)
    if (equals_ignore_ascii_case(*name, kLevels[i])) return static_cast<LogLevel>(i);
  return fail(unknown_variant(*name, kLevels));
}

Result<Osc52Mode> read_osc52_mode(const toml::node& value) {
  static constexpr std::string_view kNames[] = {"disabled", "onlycopy", "onlypaste", "copypaste"};
  auto index = read_name_table_index(value, kNames);
  if (!index) return fail(index.error());
  return static_cast<Osc52Mode>(*index);
}

Result<FontSection> read_font_section(const toml::node& value) {
  static const std::vector<Field<FontSection>> kFields = [] {
    std::vector<Field<FontSection>> f = {
        field("offset", &FontSection::offset, read_delta),
        field("glyph_offset", &FontSection::glyph_offset, read_delta),
        field("use_thin_strokes", &FontSection::use_thin_strokes, read_bool),
        field("normal", &FontSection::normal, read_font_description),
        field("bold", &FontSection::bold, read_secondary_font),
        field("italic", &FontSection::italic, read_secondary_font),
        field("bold_italic", &FontSection::bold_italic, read_secondary_font),
        field("size", &FontSection::size, read_font_size),
        field("builtin_box_drawing", &FontSection::builtin_box_drawing, read_bool),
    };
    f[2].deprecation = kThinStrokesRemoved;
    return f;
  }();
  return read_lenient(value, FontSection{}, kFields);
}

Result<MouseSection> read_mouse_section(const toml::node& value) {
  static const std::vector<Field<MouseSection>> kFields = {
      field("bindings", &MouseSection::bindings,
            [](const toml::node& n) -> Result<std::optional<toml::array>> {
              auto array = read_binding_array(n);
              if (!array) return fail(array.error());
              return std::optional(std::move(*array));
            }),
      field("hide_when_typing", &MouseSection::hide_when_typing, read_bool),
      field("focus_follows_mouse", &MouseSection::focus_follows_mouse, read_bool),
  };
  return read_lenient(value, MouseSection{}, kFields);
}

Result<ScrollingSection> read_scrolling_section(const toml::node& value) {
  static const std::vector<Field<ScrollingSection>> kFields = {
      field("history", &ScrollingSection::history, read_history),
      field("multiplier", &ScrollingSection::multiplier, read_integer<std::uint8_t>),
  };
  return read_lenient(value, ScrollingSection{}, kFields);
}

Result<DebugSection> read_debug_section(const toml::node& value) {
  static const std::vector<Field<DebugSection>> kFields = {
      field("log_level", &DebugSection::log_level, read_log_level),
      field("print_events", &DebugSection::print_events, read_bool),
      field("persistent_logging", &DebugSection::persistent_logging, read_bool),
      field("render_timer", &DebugSection::render_timer, read_bool),
      field("highlight_damage", &DebugSection::highlight_damage, read_bool),
      optional_field("renderer", &DebugSection::renderer, read_setting_enum<RendererPreference>),
      field("prefer_egl", &DebugSection::prefer_egl, read_bool),
  };
  return read_lenient(value, DebugSection{}, kFields);
}

Result<GeneralSection> read_general_section(const toml::node& value) {
  static const std::vector<Field<GeneralSection>> kFields = {
      field("import", &GeneralSection::import, read_text_list),
      optional_field("working_directory", &GeneralSection::working_directory, read_string),
      field("live_config_reload", &GeneralSection::live_config_reload, read_bool),
      field("ipc_socket", &GeneralSection::ipc_socket, read_bool),
  };
  return read_lenient(value, GeneralSection{}, kFields);
}

Result<TerminalSection> read_terminal_section(const toml::node& value) {
  static const std::vector<Field<TerminalSection>> kFields = {
      field("osc52", &TerminalSection::osc52, read_osc52_mode),
      optional_field("shell", &TerminalSection::shell, read_program),
  };
  return read_lenient(value, TerminalSection{}, kFields);
}

Result<SelectionSection> read_selection_section(const toml::node& value) {
  static const std::vector<Field<SelectionSection>> kFields = {
      field("semantic_escape_chars", &SelectionSection::semantic_escape_chars, read_string),
      field("save_to_clipboard", &SelectionSection::save_to_clipboard, read_bool),
  };
  return read_lenient(value, SelectionSection{}, kFields);
}

}  // namespace tivask::config
