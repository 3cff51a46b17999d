#pragma once
// One grid position. Kept at 24 bytes: the history holds up to 100,000 rows
// of these; everything rare lives in the shared extras record.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tivask_terminal/grid/cell_extras.h"
#include "tivask_terminal/grid/cell_flags.h"
#include "tivask_terminal/grid/color.h"

namespace tivask::terminal {

// Colours and flags to write cells with. Together with the character they
// are the 16 bytes of a cell before its extras, prepared as two words:
// printing and clearing write runs of cells with two stores per cell instead
// of field by field.
class CellPen {
 public:
  constexpr CellPen(Color fg, Color bg, CellFlags flags) : words_(std::bit_cast<Words>(Fields{0, fg, bg, flags, 0})) {}

 private:
  friend struct Cell;
  struct Fields {
    char32_t c;
    Color fg;
    Color bg;
    CellFlags flags;
    uint16_t unused;  // keeps every byte defined
  };
  struct Words {
    uint64_t text;  // the character and the foreground
    uint64_t rest;
  };
  static constexpr unsigned kTextShift = std::endian::native == std::endian::little ? 0 : 32;
  uint64_t text_word(char32_t ch) const { return words_.text | (static_cast<uint64_t>(ch) << kTextShift); }
  Words words_;
};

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

  // Writes the character with the pen's colours and flags; the extras stay
  // as they are.
  void write(const CellPen& pen, char32_t ch) {
    const uint64_t text = pen.text_word(ch);
    std::memcpy(static_cast<void*>(this), &text, sizeof text);
    std::memcpy(reinterpret_cast<char*>(this) + sizeof text, &pen.words_.rest, sizeof pen.words_.rest);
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

static_assert(sizeof(Cell) == 24, "cells must stay small");
static_assert(offsetof(Cell, c) == 0 && offsetof(Cell, fg) == 4 && offsetof(Cell, bg) == 8 &&
                  offsetof(Cell, flags) == 12 && offsetof(Cell, extra) == 16,
              "CellPen covers the fields before the extras");

}  // namespace tivask::terminal
