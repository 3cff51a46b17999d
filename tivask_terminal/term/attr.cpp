// SGR: parameters into attributes, and attributes into the cursor template.
// Both live here so that the one inlines into the other.
#include <fmt/format.h>

#include "base/log.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/term.h"
#include "tivask_terminal/term/term_dispatch.h"

namespace tivask::terminal {

namespace {
std::string color_text(const Color& c) {
  switch (c.kind()) {
    case Color::Kind::Named: return fmt::format("Named({})", c.named());
    case Color::Kind::Rgb: return fmt::format("Spec(Rgb {{ r: {}, g: {}, b: {} }})", c.rgb().r, c.rgb().g, c.rgb().b);
    case Color::Kind::Indexed: return fmt::format("Indexed({})", c.index());
  }
  return {};
}

// Reads an extended colour (38/48/58) starting at parameter i. `i` is left on
// the last parameter consumed.
[[gnu::always_inline]] inline std::optional<Color> extended_color(const vt::Params& p, std::size_t& i) {
  const auto head = p[i];
  if (head.size() > 1) {
    // Sub-parameter form: 38:5:n, 38:2:r:g:b or 38:2:cs:r:g:b.
    if (head[1] == 5) {
      if (head.size() < 3 || head[2] > 255) return std::nullopt;
      return Color::Indexed(static_cast<uint8_t>(head[2]));
    }
    if (head[1] == 2) {
      std::size_t at = head.size() >= 6 ? 3 : 2;
      if (head.size() < at + 3) return std::nullopt;
      if (head[at] > 255 || head[at + 1] > 255 || head[at + 2] > 255) return std::nullopt;
      return Color::FromRgb(static_cast<uint8_t>(head[at]), static_cast<uint8_t>(head[at + 1]),
                            static_cast<uint8_t>(head[at + 2]));
    }
    return std::nullopt;
  }
  if (i + 1 >= p.size()) return std::nullopt;
  const uint16_t kind = p.first(++i);
  if (kind == 5) {
    if (i + 1 >= p.size()) return std::nullopt;
    const uint16_t index = p.first(++i);
    if (index > 255) return std::nullopt;
    return Color::Indexed(static_cast<uint8_t>(index));
  }
  if (kind == 2) {
    uint16_t rgb[3];
    for (uint16_t& v : rgb) {
      if (i + 1 >= p.size()) return std::nullopt;
      v = p.first(++i);
      if (v > 255) return std::nullopt;  // what follows is read afresh
    }
    return Color::FromRgb(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2]));
  }
  return std::nullopt;
}

}  // namespace

std::string to_string(const Attr& attr) {
  static constexpr const char* kNames[] = {
      "Reset",         "Bold",           "Dim",          "Italic",          "Underline",      "DoubleUnderline",
      "Undercurl",     "DottedUnderline", "DashedUnderline", "BlinkSlow",    "BlinkFast",      "Reverse",
      "Hidden",        "Strike",         "CancelBold",   "CancelBoldDim",   "CancelItalic",   "CancelUnderline",
      "CancelBlink",   "CancelReverse",  "CancelHidden", "CancelStrike",    "Foreground",     "Background",
      "UnderlineColor",
  };
  std::string text = kNames[static_cast<std::size_t>(attr.kind)];
  if (attr.kind == Attr::Kind::Foreground || attr.kind == Attr::Kind::Background ||
      attr.kind == Attr::Kind::UnderlineColor)
    text = fmt::format("{}({})", text, attr.color ? color_text(*attr.color) : std::string("None"));
  return text;
}

namespace {

// Kept out of line so that applying an attribute inlines into the SGR loop.
void log_setting(const Attr& attr) { log::trace(log_target::kTerm, "Setting attribute: {}", to_string(attr)); }
void log_unhandled(const Attr& attr) { log::debug(log_target::kTerm, "Term got unhandled attr: {}", to_string(attr)); }

// The cursor template after `attr`; false for attributes it has no room for.
[[gnu::always_inline]] inline bool apply_attribute(Cell& t, const Attr& attr) {
  using K = Attr::Kind;
  auto underline = [&](CellFlags style) { t.flags = (t.flags & ~CellFlags::ALL_UNDERLINES) | style; };
  switch (attr.kind) {
    case K::Reset:
      t.fg = Color::Named(named_color::Foreground);
      t.bg = Color::Named(named_color::Background);
      t.flags = CellFlags::NONE;
      if (t.extra) t.set_underline_color(std::nullopt);
      break;
    case K::Bold: t.flags |= CellFlags::BOLD; break;
    case K::Dim: t.flags |= CellFlags::DIM; break;
    case K::Italic: t.flags |= CellFlags::ITALIC; break;
    case K::Underline: underline(CellFlags::UNDERLINE); break;
    case K::DoubleUnderline: underline(CellFlags::DOUBLE_UNDERLINE); break;
    case K::Undercurl: underline(CellFlags::CURLY_UNDERLINE); break;
    case K::DottedUnderline: underline(CellFlags::DOTTED_UNDERLINE); break;
    case K::DashedUnderline: underline(CellFlags::DASHED_UNDERLINE); break;
    case K::Reverse: t.flags |= CellFlags::INVERSE; break;
    case K::Hidden: t.flags |= CellFlags::HIDDEN; break;
    case K::Strike: t.flags |= CellFlags::STRIKETHROUGH; break;
    case K::CancelBold: t.flags &= ~CellFlags::BOLD; break;
    case K::CancelBoldDim: t.flags &= ~CellFlags::BOLD_DIM; break;
    case K::CancelItalic: t.flags &= ~CellFlags::ITALIC; break;
    case K::CancelUnderline: t.flags &= ~CellFlags::ALL_UNDERLINES; break;
    case K::CancelReverse: t.flags &= ~CellFlags::INVERSE; break;
    case K::CancelHidden: t.flags &= ~CellFlags::HIDDEN; break;
    case K::CancelStrike: t.flags &= ~CellFlags::STRIKETHROUGH; break;
    case K::Foreground:
      if (attr.color) t.fg = *attr.color;
      break;
    case K::Background:
      if (attr.color) t.bg = *attr.color;
      break;
    case K::UnderlineColor: t.set_underline_color(attr.color); break;
    case K::BlinkSlow:
    case K::BlinkFast:
    case K::CancelBlink: return false;
  }
  return true;
}

[[gnu::always_inline]] inline void set_attribute_on(Cell& templ, const Attr& attr, bool trace) {
  if (trace) [[unlikely]] log_setting(attr);
  if (!apply_attribute(templ, attr)) [[unlikely]] log_unhandled(attr);
}

// A foreground or background colour, the bulk of SGR traffic, set as the
// attribute would be without building one: an Attr on the stack reloaded
// whole stalls on store forwarding.
[[gnu::always_inline]] inline void set_color_on(Cell& templ, Color Cell::*slot, Color color, bool trace) {
  if (trace) [[unlikely]] log_setting(Attr{slot == &Cell::fg ? Attr::Kind::Foreground : Attr::Kind::Background, color});
  templ.*slot = color;
}

}  // namespace

void TermDispatch::sgr(const vt::Params& p) {
  using K = Attr::Kind;
  // Straight into the cursor template, with the log level read once. Each
  // case names its attribute, so applying it (inlined) folds to a few stores.
  Cell& templ = term_.grid().cursor.templ;
  const bool trace = log::enabled(LogLevel::trace);
  // A lone reset, as "CSI m" or "CSI 0 m", closes most styled runs.
  if (p.size() <= 1 && p.first(0) == 0)
    return set_attribute_on(templ, Attr{K::Reset}, trace);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto values = p[i];
    const uint16_t v = values[0];
    switch (v) {
      case 0: set_attribute_on(templ, Attr{K::Reset}, trace); break;
      case 1: set_attribute_on(templ, Attr{K::Bold}, trace); break;
      case 2: set_attribute_on(templ, Attr{K::Dim}, trace); break;
      case 3: set_attribute_on(templ, Attr{K::Italic}, trace); break;
      case 4:
        if (values.size() > 1) {
          static constexpr K kStyles[] = {K::CancelUnderline, K::Underline,       K::DoubleUnderline,
                                          K::Undercurl,       K::DottedUnderline, K::DashedUnderline};
          set_attribute_on(templ, Attr{values[1] < 6 ? kStyles[values[1]] : K::Underline}, trace);
        } else {
          set_attribute_on(templ, Attr{K::Underline}, trace);
        }
        break;
      case 5: set_attribute_on(templ, Attr{K::BlinkSlow}, trace); break;
      case 6: set_attribute_on(templ, Attr{K::BlinkFast}, trace); break;
      case 7: set_attribute_on(templ, Attr{K::Reverse}, trace); break;
      case 8: set_attribute_on(templ, Attr{K::Hidden}, trace); break;
      case 9: set_attribute_on(templ, Attr{K::Strike}, trace); break;
      case 21: set_attribute_on(templ, Attr{K::CancelBold}, trace); break;
      case 22: set_attribute_on(templ, Attr{K::CancelBoldDim}, trace); break;
      case 23: set_attribute_on(templ, Attr{K::CancelItalic}, trace); break;
      case 24: set_attribute_on(templ, Attr{K::CancelUnderline}, trace); break;
      case 25: set_attribute_on(templ, Attr{K::CancelBlink}, trace); break;
      case 27: set_attribute_on(templ, Attr{K::CancelReverse}, trace); break;
      case 28: set_attribute_on(templ, Attr{K::CancelHidden}, trace); break;
      case 29: set_attribute_on(templ, Attr{K::CancelStrike}, trace); break;
      case 38:
        if (auto color = extended_color(p, i)) set_color_on(templ, &Cell::fg, *color, trace);
        break;
      case 48:
        if (auto color = extended_color(p, i)) set_color_on(templ, &Cell::bg, *color, trace);
        break;
      case 58:
        if (auto color = extended_color(p, i)) set_attribute_on(templ, Attr{K::UnderlineColor, color}, trace);
        break;
      case 39: set_color_on(templ, &Cell::fg, Color::Named(named_color::Foreground), trace); break;
      case 49: set_color_on(templ, &Cell::bg, Color::Named(named_color::Background), trace); break;
      case 59: set_attribute_on(templ, Attr{K::UnderlineColor, std::nullopt}, trace); break;
      default:
        if (v >= 30 && v <= 37) set_color_on(templ, &Cell::fg, Color::Named(static_cast<uint16_t>(v - 30)), trace);
        else if (v >= 40 && v <= 47) set_color_on(templ, &Cell::bg, Color::Named(static_cast<uint16_t>(v - 40)), trace);
        else if (v >= 90 && v <= 97) set_color_on(templ, &Cell::fg, Color::Named(static_cast<uint16_t>(v - 90 + 8)), trace);
        else if (v >= 100 && v <= 107) set_color_on(templ, &Cell::bg, Color::Named(static_cast<uint16_t>(v - 100 + 8)), trace);
        break;
    }
  }
}

void Term::set_attribute(const Attr& attr) { set_attribute_on(grid_.cursor.templ, attr, log::enabled(LogLevel::trace)); }

}  // namespace tivask::terminal
