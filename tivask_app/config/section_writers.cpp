#include "tivask_app/config/section_writers.h"

#include <fmt/format.h>

namespace tivask::config {
namespace {

std::string color_text(RgbColor c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }

std::string cell_color_text(const CellColor& c) {
  if (const auto* keyword = std::get_if<CellColorKeyword>(&c.value))
    return *keyword == CellColorKeyword::CellForeground ? "CellForeground" : "CellBackground";
  return color_text(std::get<RgbColor>(c.value));
}

void put_optional(toml::table& t, std::string_view key, const std::optional<std::string>& text) {
  if (text) t.insert_or_assign(key, *text);
}

void put_optional(toml::table& t, std::string_view key, const std::optional<RgbColor>& color) {
  if (color) t.insert_or_assign(key, color_text(*color));
}

toml::table delta(const Delta& d) { return toml::table{{"x", std::int64_t{d.x}}, {"y", std::int64_t{d.y}}}; }

toml::table secondary(const SecondaryFontDescription& face) {
  toml::table t;
  put_optional(t, "family", face.family);
  put_optional(t, "style", face.style);
  return t;
}

template <class Pair>
toml::table pair(const Pair& p) {
  return toml::table{{"foreground", cell_color_text(p.foreground)}, {"background", cell_color_text(p.background)}};
}

toml::table optional_pair(const OptionalColorPair& p) {
  toml::table t;
  put_optional(t, "foreground", p.foreground);
  put_optional(t, "background", p.background);
  return t;
}

toml::table ansi(const AnsiColorSet& set) {
  return toml::table{{"black", color_text(set.black)}, {"red", color_text(set.red)},
                     {"green", color_text(set.green)}, {"yellow", color_text(set.yellow)},
                     {"blue", color_text(set.blue)},   {"magenta", color_text(set.magenta)},
                     {"cyan", color_text(set.cyan)},   {"white", color_text(set.white)}};
}

}  // namespace

toml::table write_font_section(const FontSection& font) {
  toml::table normal{{"family", font.normal.family}};
  put_optional(normal, "style", font.normal.style);
  return toml::table{
      {"offset", delta(font.offset)},
      {"glyph_offset", delta(font.glyph_offset)},
      {"use_thin_strokes", font.use_thin_strokes},
      {"normal", std::move(normal)},
      {"bold", secondary(font.bold)},
      {"italic", secondary(font.italic)},
      {"bold_italic", secondary(font.bold_italic)},
      {"size", static_cast<double>(font.size.points())},
      {"builtin_box_drawing", font.builtin_box_drawing},
  };
}

toml::table write_colors_section(const EngineColors& colors) {
  toml::table primary{{"foreground", color_text(colors.primary.foreground)},
                      {"background", color_text(colors.primary.background)}};
  put_optional(primary, "bright_foreground", colors.primary.bright_foreground);
  put_optional(primary, "dim_foreground", colors.primary.dim_foreground);
  toml::array indexed;
  for (const auto& entry : colors.indexed_colors)
    indexed.push_back(toml::table{{"color", color_text(entry.color)}, {"index", std::int64_t{entry.index}}});
  toml::table out{
      {"primary", std::move(primary)},
      {"cursor", pair(colors.cursor)},
      {"vi_mode_cursor", pair(colors.vi_mode_cursor)},
      {"selection", pair(colors.selection)},
      {"normal", ansi(colors.normal)},
      {"bright", ansi(colors.bright)},
      {"indexed_colors", std::move(indexed)},
      {"search", toml::table{{"focused_match", pair(colors.search.focused_match)},
                             {"matches", pair(colors.search.matches)}}},
      {"line_indicator", optional_pair(colors.line_indicator)},
      {"hints", toml::table{{"start", pair(colors.hints.start)}, {"end", pair(colors.hints.end)}}},
      {"transparent_background_colors", colors.transparent_background_colors},
      {"draw_bold_text_with_bright_colors", colors.draw_bold_text_with_bright_colors},
      {"footer_bar", optional_pair(colors.footer_bar)},
  };
  if (colors.dim) out.insert_or_assign("dim", ansi(*colors.dim));
  return out;
}

toml::table write_mouse_section(const MouseConfig& mouse) {
  return toml::table{{"hide_when_typing", mouse.hide_when_typing}, {"focus_follows_mouse", mouse.focus_follows_mouse}};
}

}  // namespace tivask::config
