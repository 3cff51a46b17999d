#include "tivask_terminal/graphics/inline_placement.h"

#include <algorithm>
#include <cmath>

#include "tivask_terminal/graphics/kitty_placement.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::graphics {
namespace {

void prepare_grid(Term& term) {
  term.discard_continuation();
  term.grid().raw.note_attachments();
  term.grid().raw.images_changed = true;
}

uint64_t cell_count(float v) { return static_cast<uint64_t>(std::max(std::ceil(v), 0.0f)); }

}  // namespace

void set_cell_image(Cell& cell, CellImage fragment) {
  cell.extra.make_mut().image = std::move(fragment);
}

void write_image_cell(Term& term, Point point, CellImage fragment, bool keep_text) {
  Cursor& cursor = term.grid().cursor;
  cursor.point = point;
  Row& row = term.grid().row(point.line);
  Cell& cell = row[point.column];  // raises the row's occupied length
  term.split_wide_pair_at_cursor();
  if (!keep_text) {
    cell.c = U' ';
    cell.fg = cursor.templ.fg;
    cell.bg = cursor.templ.bg;
    cell.flags = cursor.templ.flags;
    cell.extra = cursor.templ.extra;
  }
  set_cell_image(cell, std::move(fragment));
}

std::optional<InlinePlacement> place_sixel_image(Term& term, const SixelImage& image, uint16_t cell_width,
                                                 uint16_t cell_height) {
  const float cw = std::max<uint16_t>(cell_width, 1);
  const float ch = std::max<uint16_t>(cell_height, 1);
  const float drawn_height = static_cast<float>(image.height) * static_cast<float>(image.pan) /
                             static_cast<float>(image.pad);
  const bool display_mode = any(term.mode(), TermMode::SIXEL_DISPLAY);
  Cursor& cursor = term.grid().cursor;
  const std::size_t columns = term.columns();
  const std::size_t start =
      display_mode ? 0 : cursor.point.column.value + (cursor.pending_wrap ? 1 : 0);
  const uint64_t c = cell_count(static_cast<float>(image.width) / cw);
  const uint64_t r = cell_count(drawn_height / ch);
  const uint64_t n = start >= columns ? 0 : std::min<uint64_t>(c, columns - start);
  if (n == 0 || r == 0 || n * r > kMaxPlacementCells) return std::nullopt;

  prepare_grid(term);
  const auto handle = SharedImageHandle::create();
  const auto write_row = [&](Line line, uint64_t row) {
    for (uint64_t i = 0; i < n; ++i) {
      write_image_cell(term, Point(line, Column(static_cast<uint32_t>(start + i))), CellImage{handle, i, row, nullptr},
                       image.transparent);
    }
  };

  if (display_mode) {
    const Cursor saved = cursor;
    const uint64_t lines = std::min<uint64_t>(r, term.screen_lines());
    for (uint64_t j = 0; j < lines; ++j) write_row(Line(static_cast<int32_t>(j)), j);
    term.grid().cursor = saved;
  } else {
    const Line last_screen_line = term.bottommost_line();
    for (uint64_t j = 0; j < r; ++j) {
      if (j > 0) {
        const Line line = term.grid().cursor.point.line;
        if (line == last_screen_line && line.value != term.scroll_region().end.value - 1) break;
        term.linefeed();
      }
      write_row(term.grid().cursor.point.line, j);
    }
    Cursor& after = term.grid().cursor;
    if (any(term.mode(), TermMode::SIXEL_CURSOR_RIGHT)) {
      if (start + c < columns) {
        after.point.column = Column(static_cast<uint32_t>(start + c));
      } else {
        term.linefeed();
        term.grid().cursor.point.column = Column(0);
      }
    } else {
      after.point.column = Column(static_cast<uint32_t>(start));
    }
    term.grid().cursor.pending_wrap = false;
  }
  term.damage().mark_fully_damaged();
  return InlinePlacement{handle, handle->id(), c, r, static_cast<float>(image.width), drawn_height, cw, ch};
}

InlinePlacement place_file_image(Term& term, const ImageCellSize& size) {
  term.discard_continuation();
  if (term.grid().cursor.pending_wrap) term.wrap_line();
  prepare_grid(term);
  const auto handle = SharedImageHandle::create();
  const std::size_t columns = term.columns();
  const std::size_t s = term.grid().cursor.point.column.value;
  const std::size_t e = std::min<std::size_t>(columns, s + size.columns);
  for (uint64_t j = 0; j < size.rows; ++j) {
    if (j > 0) term.linefeed();
    const Line line = term.grid().cursor.point.line;
    for (std::size_t x = s; x < e; ++x) {
      write_image_cell(term, Point(line, Column(static_cast<uint32_t>(x))), CellImage{handle, x - s, j, nullptr}, false);
    }
  }
  Cursor& cursor = term.grid().cursor;
  cursor.point.column = Column(static_cast<uint32_t>(std::min(columns - 1, e)));
  cursor.pending_wrap = e == columns;
  term.damage().mark_fully_damaged();
  return InlinePlacement{handle,     handle->id(), size.columns,    size.rows,
                         size.width, size.height,  size.cell_width, size.cell_height};
}

void push_image_cell(std::vector<ImageCellRun>& runs, uint16_t view_row, uint16_t column, const CellImage& fragment) {
  if (!fragment.image || !fragment.image->alive()) return;
  uint64_t image_id = shared_handle(*fragment.image).id();
  const KittyPlacementRecord* placement = nullptr;
  if (fragment.placement) {
    placement = &kitty_placement_record(*fragment.placement);
    if (!placement->image_handle || !placement->image_handle->alive() || !placement->live()) return;
    image_id = placement->image_handle->id();
  }
  if (!runs.empty()) {
    ImageCellRun& last = runs.back();
    const bool same_placement =
        (!last.placement && !placement) ||
        (last.placement && placement &&
         (last.placement.get() == fragment.placement.get() ||
          kitty_placement_record(*last.placement).placement_handle_id == placement->placement_handle_id));
    if (last.image_id == image_id && last.view_row == view_row && last.first_column + last.width == column &&
        last.image_row == fragment.row && last.first_image_column + last.width == fragment.column && same_placement) {
      ++last.width;
      return;
    }
  }
  runs.push_back(ImageCellRun{image_id, fragment.row, fragment.column, fragment.placement, view_row, column, 1});
}

}  // namespace tivask::terminal::graphics
