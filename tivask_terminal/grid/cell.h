#pragma once
// One grid position. Kept at 24 bytes: the history holds up to 100,000 rows
// of these; everything rare lives in the shared extras record.

#include <cstdint>

#include "tivask_terminal/grid/cell_extras.h"
#include "tivask_terminal/grid/cell_flags.h"
#include "tivask_terminal/grid/color.h"

namespace tivask::terminal {

struct Cell {
  char32_t c = U' ';
  Color fg = Color::Named(named_color::Foreground);
  Color bg = Color::Named(named_color::Background);
  CellFlags flags = CellFlags::NONE;
  ExtrasRef extra;

  bool has(CellFlags f) const { return any(flags, f); }
  // The placeholder half of a wide character, or the end-of-line cell a wide
  // character wrapped past: it shows no text of its own.
  bool is_wide_spacer() const { return has(CellFlags::WIDE_SPACER) || has(CellFlags::LEADING_WIDE_SPACER); }

  // Back to the default cell, keeping only the template's background.
  void reset(const Cell& templ) {
    c = U' ';
    fg = Color::Named(named_color::Foreground);
    bg = templ.bg;
    flags = CellFlags::NONE;
    extra.reset();
  }

  bool is_empty() const;

  // Removes the image fragment and the inline content link.
  void strip_attachments() {
    if (extra && (extra->image || extra->inline_link)) strip_attachments_slow();
  }

  const std::vector<char32_t>* zerowidth() const {
    return extra && !extra->zerowidth.empty() ? &extra->zerowidth : nullptr;
  }
  void push_zerowidth(char32_t ch) { extra.make_mut().zerowidth.push_back(ch); }
  void clear_zerowidth();

  void set_hyperlink(std::shared_ptr<const Hyperlink> link);
  void set_underline_color(std::optional<Color> color);
  void set_inline_link(std::optional<InlineContentLink> link);

  void strip_attachments_slow();

  // Drops the extras reference when the record holds nothing.
  void drop_empty_extras() {
    if (extra && extra->empty()) extra.reset();
  }
};

static_assert(sizeof(Cell) <= 24, "cells must stay small");

}  // namespace tivask::terminal
