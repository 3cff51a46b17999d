#include "tivask_terminal/hints/link_label.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/percent_decode.h"
#include "base/utf8.h"
#include "tivask_terminal/hints/hint_search.h"
#include "tivask_terminal/search/code_points.h"
#include "tivask_terminal/snapshot/viewport_top_line.h"
#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"
#include "tivask_terminal/unicode/char_width.h"

namespace tivask::terminal {

namespace {

constexpr std::string_view kSeparator = " \u00b7 ";

}  // namespace

std::string display_uri(std::string_view target) {
  // A drive path ("file:///C:/x") loses the slash before the drive; a
  // POSIX path keeps its root.
  const bool drive = target.size() > 9 && target.starts_with("file:///") && target[9] == ':' &&
                     std::isalpha(static_cast<unsigned char>(target[8]));
  if (drive) {
    target.remove_prefix(8);
  } else if (target.starts_with("file://")) {
    target.remove_prefix(7);
  } else {
    return std::string(target);
  }
  if (target.find('%') == std::string_view::npos) return std::string(target);
  std::string decoded = percent_decode(target);
  if (utf8_error_offset(decoded)) return std::string(target);
  return decoded;
}

std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (const char32_t c : code_points(text)) width += static_cast<std::size_t>(std::max(0, char_width(c)));
  return width;
}

std::string truncate_left_to_width(std::string_view text, std::size_t width) {
  if (display_width(text) <= width) return std::string(text);
  if (width == 0) return {};
  const std::u32string chars = code_points(text);
  std::size_t taken = 0;
  std::size_t begin = chars.size();
  while (begin > 0) {
    const std::size_t w = static_cast<std::size_t>(std::max(0, char_width(chars[begin - 1])));
    if (taken + w > width - 1) break;
    taken += w;
    --begin;
  }
  std::string out = "\u2026";
  for (std::size_t i = begin; i < chars.size(); ++i) append_utf8(out, chars[i]);
  return out;
}

std::optional<LinkHoverLabel> link_hover_label(const Term& term, const HintMatch& hovered, std::size_t rows,
                                               std::size_t columns, const LinkServices& services) {
  std::optional<std::string> link = hovered.text;
  if (!link && hovered.hyperlink) link = hovered.hyperlink->uri;
  if (!link) link = hint_current_text(term, hovered);
  if (!link) return std::nullopt;

  const LinkServices links = with_defaults(services);
  const std::string shown_target = display_uri(links.link_target(*link));
  const std::string instruction = links.translate(kOpenLinkInstruction);
  const std::size_t used = display_width(instruction) + display_width(kSeparator) + 1;
  const std::size_t budget = columns > used ? columns - used : 0;

  LinkHoverLabel label;
  label.text = truncate_left_to_width(shown_target, budget);
  label.text += kSeparator;
  label.text += instruction;
  label.hint = hovered;
  const Line top = viewport_top_line(term, rows);
  const Point start = hovered.match.start;
  if (start.line >= top && start.line.value < top.value + static_cast<int32_t>(rows) && start.column.value < columns) {
    label.row = static_cast<uint16_t>(start.line.value - top.value);
    label.column = static_cast<uint16_t>(start.column.value);
  }
  return label;
}

}  // namespace tivask::terminal
