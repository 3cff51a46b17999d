#include "tivask_terminal/term/term.h"

#include <algorithm>

#include "base/log.h"
#include "tivask_terminal/graphics/image_request_registry.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/side/native_result_tracker.h"
#include "tivask_terminal/term/processor.h"

namespace tivask::terminal {

namespace {
constexpr std::size_t kAdvanceSlice = 4096;
}  // namespace

Term::Term(const TermConfig& config, std::size_t columns, std::size_t screen_lines, EventMailbox event_sink)
    : grid_(std::max<std::size_t>(screen_lines, 1), std::max<std::size_t>(columns, 1), config.scrolling_history),
      inactive_grid_(std::max<std::size_t>(screen_lines, 1), std::max<std::size_t>(columns, 1), 0),
      scroll_region_{Line(0), Line(static_cast<int32_t>(std::max<std::size_t>(screen_lines, 1)))},
      damage_(std::max<std::size_t>(screen_lines, 1), std::max<std::size_t>(columns, 1)),
      event_sink_(std::move(event_sink)),
      config_(config),
      image_requests_(std::make_shared<graphics::ImageRequestRegistry>()) {
  reset_tabs();
}

void Term::reset_tabs() {
  tabs_.assign(columns(), false);
  for (std::size_t i = 0; i < tabs_.size(); i += 8) tabs_[i] = true;
}

void Term::advance(Processor& processor, std::string_view bytes, NativeResultTracker* tracker) {
  parsing_output_ = true;
  while (!bytes.empty()) {
    std::string_view slice = bytes.substr(0, kAdvanceSlice);
    bytes.remove_prefix(slice.size());
    while (!slice.empty()) {
      const std::size_t consumed = processor.feed(*this, slice);
      slice.remove_prefix(std::min(consumed, slice.size()));
    }
    if (tracker) tracker->drop_if_invalid(*this);
  }
  parsing_output_ = false;
}

void Term::stop_sync(Processor& processor) {
  parsing_output_ = true;
  processor.end_sync(*this);
  parsing_output_ = false;
}

ReadingPosition Term::reading_cursor() const {
  const auto& cursor = grid_.cursor;
  const uint64_t line = first_screen_absolute_line() + static_cast<uint64_t>(std::max(cursor.point.line.value, 0));
  return ReadingPosition{line, cursor.pending_wrap ? columns() : cursor.point.column.value};
}

Grid& Term::grid_for_inline_content() {
  discard_continuation();
  next_reading_epoch();
  grid_.raw.note_attachments();
  return grid_;
}

void Term::reset_state() {
  ++mode_generation_;
  if (!parsing_output_ && program_status_.clear_all()) send_event(event::ProgramStatusChanged{});
  discard_continuation();
  if (any(mode_, TermMode::ALT_SCREEN)) std::swap(grid_, inactive_grid_);
  cursor_style_.reset();
  cursor_blinking_override_.reset();
  active_charset_ = 0;
  grid_.reset();
  inactive_grid_.reset();
  next_reading_epoch();
  scroll_region_ = LineRange{Line(0), Line(static_cast<int32_t>(screen_lines()))};
  reset_tabs();
  title_stack_.clear();
  title_.reset();
  selection_.reset();
  vi_mode_cursor_ = Point();
  keyboard_mode_stack_.clear();
  inactive_keyboard_mode_stack_.clear();
  mode_ = (mode_ & TermMode::VI) | kDefaultTermMode;
  send_event(event::CursorBlinkingChange{});
  damage_.mark_fully_damaged();
}

void Term::resize(uint16_t new_columns, uint16_t new_lines) {
  pinned_top_line_.reset();
  const std::size_t cols = std::max<std::size_t>(new_columns, 1);
  const std::size_t lines = std::max<std::size_t>(new_lines, 1);
  if (cols == columns() && lines == screen_lines()) {
    log::debug(log_target::kTerm, "Term::resize dimensions unchanged");
    return;
  }
  discard_continuation();
  log::debug(log_target::kTerm, "New num_cols is {} and num_lines is {}", cols, lines);
  ++mode_generation_;
  next_reading_epoch();

  // Without reflow: keep the rows nearest the cursor, cut or pad each row.
  for (Grid* g : {&grid_, &inactive_grid_}) {
    std::vector<Row> rows = g->raw.take_all();  // bottom first
    const std::size_t old_lines = g->screen_lines();
    const int32_t cursor_line = g->cursor.point.line.value;
    // Screen rows below the cursor that do not fit are dropped from the bottom.
    std::size_t drop_bottom = 0;
    if (lines < old_lines) {
      const std::size_t below_cursor = old_lines - 1 - static_cast<std::size_t>(std::max(cursor_line, 0));
      drop_bottom = std::min(below_cursor, old_lines - lines);
    }
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(drop_bottom));
    for (Row& row : rows) {
      std::vector<Cell>& cells = row.cells();
      cells.resize(cols);
      row.set_occ(std::min(row.occ(), cols));
      if (!cells.empty()) cells.back().flags &= ~(CellFlags::WRAPPED | CellFlags::LEADING_WIDE_SPACER);
    }
    // Too few rows: blank ones go below the content.
    const std::size_t pad = rows.size() < lines ? lines - rows.size() : 0;
    rows.insert(rows.begin(), pad, Row(cols));
    const std::size_t max_rows = lines + g->max_scroll_limit();
    if (rows.size() > max_rows) {
      g->add_dropped_lines(rows.size() - max_rows);
      rows.resize(max_rows);
    }
    // Screen rows above the cursor that do not fit move into the history.
    const int32_t shift = static_cast<int32_t>(old_lines - drop_bottom + pad) - static_cast<int32_t>(lines);
    g->raw.set_visible_lines(lines);
    g->raw.replace_inner(std::move(rows));
    g->set_dimensions(lines, cols);
    for (Cursor* c : {&g->cursor, &g->saved_cursor}) {
      c->point.line = Line(std::clamp(c->point.line.value - shift, 0, static_cast<int32_t>(lines) - 1));
      c->point.column = Column(std::min<uint32_t>(c->point.column.value, static_cast<uint32_t>(cols - 1)));
      c->pending_wrap = false;
    }
    g->set_display_offset(g->display_offset());
  }
  if (cols != tabs_.size()) {
    selection_.reset();
    const std::size_t old = tabs_.size();
    tabs_.resize(cols);
    for (std::size_t i = old; i < cols; ++i) tabs_[i] = i % 8 == 0;
  }
  const int32_t offset = static_cast<int32_t>(grid_.display_offset());
  vi_mode_cursor_.line =
      Line(std::max(std::min(vi_mode_cursor_.line.value, static_cast<int32_t>(lines) - 1 - offset), -offset));
  vi_mode_cursor_.column = Column(std::min<uint32_t>(vi_mode_cursor_.column.value, static_cast<uint32_t>(cols - 1)));
  scroll_region_ = LineRange{Line(0), Line(static_cast<int32_t>(lines))};
  damage_.rebuild(lines, cols);
}

void Term::scroll_viewport(Scroll scroll) {
  pinned_top_line_.reset();
  if (!any(mode_, TermMode::ALT_SCREEN)) {
    ++user_scrolls_;
    ++viewport_generation_;
  }
  const std::size_t old_offset = grid_.display_offset();
  const int64_t history = static_cast<int64_t>(history_size());
  const int64_t lines = static_cast<int64_t>(screen_lines());
  int64_t offset = static_cast<int64_t>(old_offset);
  switch (scroll.kind) {
    case Scroll::Kind::Delta: offset = std::clamp<int64_t>(offset + scroll.delta, 0, history); break;
    case Scroll::Kind::PageUp: offset = std::min(offset + lines, history); break;
    case Scroll::Kind::PageDown: offset = std::max<int64_t>(offset - lines, 0); break;
    case Scroll::Kind::Top: offset = history; break;
    case Scroll::Kind::Bottom: offset = 0; break;
  }
  grid_.set_display_offset(static_cast<std::size_t>(offset));
  // Keep the keyboard selection cursor inside the view.
  const int32_t top = -static_cast<int32_t>(offset);
  const int32_t bottom = top + static_cast<int32_t>(lines) - 1;
  vi_mode_cursor_.line = Line(std::clamp(vi_mode_cursor_.line.value, top, bottom));
  if (any(mode_, TermMode::VI) && selection_ && !selection_->is_empty()) selection_->end.point = vi_mode_cursor_;
  if (static_cast<std::size_t>(offset) != old_offset) damage_.mark_fully_damaged();
}

}  // namespace tivask::terminal
