#include "tivask_terminal/hints/hint_search.h"

#include <algorithm>

#include "tivask_terminal/hints/grid_table_hint.h"
#include "tivask_terminal/hints/hint_post_processor.h"
#include "tivask_terminal/search/regex_find.h"
#include "tivask_terminal/selection/hyperlink_spans.h"
#include "tivask_terminal/selection/selection_text.h"
#include "tivask_terminal/snapshot/viewport_top_line.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

std::optional<Match> regex_match_at(const Term& term, RegexSearch& search, Point p, bool post_processing) {
  for (const Match& found : visible_regex_matches(term, search)) {
    if (!found.contains(p)) continue;
    if (!post_processing) return found;
    for (const Match& refined : post_process(term.grid(), search, found))
      if (refined.contains(p)) return refined;
    return std::nullopt;
  }
  return std::nullopt;
}

HintLookup hint_match_at(const Hint& hint, const Term& term, Point p) {
  HintLookup lookup;
  lookup.available = hint.with_pattern(
      [&](RegexSearch& search) { lookup.match = regex_match_at(term, search, p, hint.definition().post_processing); });
  return lookup;
}

std::optional<HintMatch> hint_at(const Term& term, const HintList& hints, Point p, uint32_t held_modifiers,
                                 bool force, const LinkServices& services) {
  if (hints.empty()) return std::nullopt;
  if (any(term.mode(), TermMode::MOUSE_MODE) && !force && (held_modifiers & modifiers::kShift) == 0)
    return std::nullopt;
  const LinkServices links = with_defaults(services);
  for (const std::shared_ptr<const Hint>& hint : hints) {
    const HintDefinition& definition = hint->definition();
    if (!definition.mouse_enabled || (held_modifiers & definition.modifiers) != definition.modifiers) continue;
    if (definition.hyperlinks) {
      if (std::optional<HyperlinkSpan> span = hyperlink_span_at(term, p)) {
        std::string repaired = links.repair_link(term, span->cells, *span->link);
        return HintMatch{span->cells, hint, span->link, std::nullopt, std::move(repaired)};
      }
    }
    if (hint->has_pattern()) {
      if (std::optional<TableLink> table = grid_table_hint(term, p)) {
        const Match first = table->rows.front();
        return HintMatch{first, hint, nullptr, std::move(table), std::nullopt};
      }
      if (std::optional<Match> found = hint_match_at(*hint, term, p).match)
        return HintMatch{*found, hint, nullptr, std::nullopt, std::nullopt};
    }
  }
  return std::nullopt;
}

bool hint_visible_matches(const Hint& hint, const Term& term, std::vector<Match>& out) {
  std::vector<Match> found;
  const bool available = hint.with_pattern([&](RegexSearch& search) {
    for (const Match& raw : visible_regex_matches(term, search)) {
      if (!hint.definition().post_processing) {
        found.push_back(raw);
        continue;
      }
      for (const Match& refined : post_process(term.grid(), search, raw)) found.push_back(refined);
    }
  });
  for (const Match& m : found) {
    std::optional<TableLink> table = grid_table_hint(term, m.start);
    if (table && table->rows.front() == m) {
      out.insert(out.end(), table->rows.begin(), table->rows.end());
    } else {
      out.push_back(m);
    }
  }
  return available;
}

std::vector<Match> visible_hint_matches(const Term& term, const HintList& hints) {
  const Grid& grid = term.grid();
  std::vector<Match> matches;
  for (const std::shared_ptr<const Hint>& hint : hints) {
    if (!hint->definition().mouse_enabled) continue;
    if (hint->definition().hyperlinks) {
      const Line top(-static_cast<int32_t>(grid.display_offset()));
      const Line bottom = top + static_cast<int32_t>(grid.screen_lines()) - 1;
      std::vector<HyperlinkSpan> spans;
      visible_hyperlink_spans(grid, Point(top - 1, grid.last_column()), Point(bottom, grid.last_column()), spans);
      for (const HyperlinkSpan& span : spans) matches.push_back(span.cells);
    }
    if (hint->has_pattern()) hint_visible_matches(*hint, term, matches);
  }
  std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  std::vector<Match> merged;
  for (const Match& m : matches) {
    if (merged.empty() || merged.back().end < m.start) {
      merged.push_back(m);
    } else {
      merged.back().end = std::max(merged.back().end, m.end);
    }
  }
  return merged;
}

const CellDecoration* HintDecorations::find(ViewCell cell) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), cell,
                             [](const Entry& entry, ViewCell c) { return entry.first < c; });
  return it != entries_.end() && it->first == cell ? &it->second : nullptr;
}

namespace {

bool covered_row(std::span<const CoveredRows> covered, std::size_t row) {
  return std::any_of(covered.begin(), covered.end(), [&](const CoveredRows& c) {
    return c.active && row >= c.first_row && row < static_cast<std::size_t>(c.first_row) + c.row_count;
  });
}

CellDecoration decoration_of(const Cell& cell) {
  const bool inverse = cell.has(CellFlags::INVERSE);
  const bool dim = cell.has(CellFlags::DIM);
  return CellDecoration{inverse ? cell.bg : cell.fg, inverse ? cell.fg : cell.bg, cell.has(CellFlags::BOLD),
                        dim && !inverse, dim && inverse};
}

}  // namespace

HintDecorations hint_decorations(const Term& term, const HintList& hints, std::size_t rows, std::size_t columns,
                                 std::span<const CoveredRows> covered) {
  HintDecorations decorations;
  const std::vector<Match> matches = visible_hint_matches(term, hints);
  const bool hyperlinks = std::any_of(hints.begin(), hints.end(), [](const std::shared_ptr<const Hint>& hint) {
    return hint->definition().mouse_enabled && hint->definition().hyperlinks;
  });
  if (rows == 0 || columns == 0 || (matches.empty() && !hyperlinks)) return decorations;

  const Grid& grid = term.grid();
  const Line top = viewport_top_line(term, rows);
  const std::size_t width = std::min(columns, grid.columns());
  std::size_t next_match = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    const Line line = top + static_cast<int32_t>(row);
    if (line > grid.bottommost_line()) break;
    if (covered_row(covered, row)) continue;
    for (std::size_t col = 0; col < width; ++col) {
      const Point p(line, Column(static_cast<uint32_t>(col)));
      const Cell& cell = grid.cell(p);
      if (cell.has(CellFlags::HIDDEN) || cell.has(CellFlags::LEADING_WIDE_SPACER)) continue;
      while (next_match < matches.size() && matches[next_match].end < p) ++next_match;
      const bool linked = hyperlinks && cell.extra && cell.extra->hyperlink;
      const bool matched = next_match < matches.size() && matches[next_match].contains(p);
      if (linked || matched)
        decorations.push_back(ViewCell{static_cast<uint16_t>(row), static_cast<uint16_t>(col)}, decoration_of(cell));
    }
  }
  return decorations;
}

namespace {

// The hyperlink span at the recorded start, when it is still the recorded one.
std::optional<HyperlinkSpan> unchanged_span(const Term& term, const HintMatch& hovered) {
  if (!hovered.hyperlink) return std::nullopt;
  std::optional<HyperlinkSpan> span = hyperlink_span_at(term, hovered.match.start);
  if (!span || !same_hyperlink(span->link.get(), hovered.hyperlink.get()) || span->cells != hovered.match)
    return std::nullopt;
  return span;
}

}  // namespace

std::optional<std::string> hint_current_text(const Term& term, const HintMatch& hovered) {
  if (hovered.hyperlink) {
    if (!unchanged_span(term, hovered)) return std::nullopt;
    return hovered.hyperlink->uri;
  }
  if (!hovered.hint) return std::nullopt;
  if (hovered.table) {
    const std::optional<TableLink> table = grid_table_hint(term, hovered.table->rows.front().start);
    if (!table || *table != *hovered.table) return std::nullopt;
    if (hint_match_at(*hovered.hint, term, hovered.match.start).match != hovered.match) return std::nullopt;
    return table->text;
  }
  if (hint_match_at(*hovered.hint, term, hovered.match.start).match != hovered.match) return std::nullopt;
  return text_in_range(term, hovered.match.start, hovered.match.end);
}

std::optional<std::string> hint_repaired_link(const Term& term, const HintMatch& hovered,
                                              const LinkServices& services) {
  const std::optional<HyperlinkSpan> span = unchanged_span(term, hovered);
  if (!span) return std::nullopt;
  return with_defaults(services).repair_link(term, span->cells, *span->link);
}

}  // namespace tivask::terminal
