#pragma once
// Finding hints: the one under the pointer, every one in view (for the
// renderer's underline), the cells to decorate, and whether a hovered hint
// is still there. All run under the terminal lock; each hint's pattern lock
// is taken inside it for the search alone.

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tivask_terminal/grid/color.h"
#include "tivask_terminal/hints/hint.h"
#include "tivask_terminal/hints/link_services.h"

namespace tivask::terminal {

class Term;

// The match around `p` among the matches touching the view, refined when
// asked.
std::optional<Match> regex_match_at(const Term& term, RegexSearch& search, Point p, bool post_processing);

struct HintLookup {
  bool available = true;  // false: the pattern is missing or cannot be compiled
  std::optional<Match> match;
};
HintLookup hint_match_at(const Hint& hint, const Term& term, Point p);

// The hint under the pointer at `p`. While the program reports the mouse,
// hints answer only when forced or with Shift held.
std::optional<HintMatch> hint_at(const Term& term, const HintList& hints, Point p, uint32_t held_modifiers,
                                 bool force, const LinkServices& services = {});

// Appends the hint's matches in view; false when its pattern is unavailable.
bool hint_visible_matches(const Hint& hint, const Term& term, std::vector<Match>& out);

// The matches of every mouse-enabled hint, sorted, overlaps merged.
std::vector<Match> visible_hint_matches(const Term& term, const HintList& hints);

struct ViewCell {
  uint16_t row = 0;  // 0 is the view's first row
  uint16_t column = 0;
  auto operator<=>(const ViewCell&) const = default;
};

struct CellDecoration {
  Color fg;  // as drawn: swapped for inverse cells
  Color bg;
  bool bold = false;
  bool dim_fg = false;
  bool dim_bg = false;
  bool operator==(const CellDecoration&) const = default;
};

// Rows of the view that other content draws over.
struct CoveredRows {
  uint16_t first_row = 0;
  uint16_t row_count = 0;
  bool active = false;
};

// Decorated cells in view order; a flat map, as it is rebuilt every frame.
class HintDecorations {
 public:
  using Entry = std::pair<ViewCell, CellDecoration>;

  const CellDecoration* find(ViewCell cell) const;
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // Cells must come in view order.
  void push_back(ViewCell cell, const CellDecoration& decoration) { entries_.emplace_back(cell, decoration); }

 private:
  std::vector<Entry> entries_;
};

HintDecorations hint_decorations(const Term& term, const HintList& hints, std::size_t rows, std::size_t columns,
                                 std::span<const CoveredRows> covered = {});

// The text of a hovered hint while it is still on screen as recorded.
std::optional<std::string> hint_current_text(const Term& term, const HintMatch& hovered);

// The repaired link of a hovered hyperlink while it is unchanged.
std::optional<std::string> hint_repaired_link(const Term& term, const HintMatch& hovered,
                                              const LinkServices& services = {});

}  // namespace tivask::terminal
