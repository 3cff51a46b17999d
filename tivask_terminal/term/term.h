#pragma once
// The terminal state of one pane: both screens, cursor, modes, character
// sets, tab stops, scroll region, palette overrides, title, damage and the
// event sink towards the view. It never writes to the shell itself: every
// answer leaves as a TerminalEvent through the pane's EventMailbox.
//
// Every access happens under the pane's FairMutex.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/grid/grid.h"
#include "tivask_terminal/grid/index.h"
#include "tivask_terminal/side/program_status.h"
#include "tivask_terminal/side/reading_model.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/term/damage.h"
#include "tivask_terminal/grid/history_snapshot.h"
#include "tivask_terminal/term/join_state.h"
#include "tivask_terminal/term/prompt_tracking.h"
#include "tivask_terminal/term/redraw_anchor.h"
#include "tivask_terminal/term/selection.h"
#include "tivask_terminal/term/term_config.h"
#include "tivask_terminal/term/term_mode.h"
#include "tivask_terminal/term/terminal_event.h"

namespace tivask::terminal {

class Processor;
namespace graphics {
class ImageRequestRegistry;
}
// The event loop's native-result tracker; the inline content module defines it.
class NativeResultTracker;

enum class ClearMode : uint8_t { Below, Above, All, Saved };
enum class LineClearMode : uint8_t { Right, Left, All };
enum class TabClearMode : uint8_t { Current, All };

// One SGR attribute for the cursor template.
struct Attr {
  enum class Kind : uint8_t {
    Reset,
    Bold,
    Dim,
    Italic,
    Underline,
    DoubleUnderline,
    Undercurl,
    DottedUnderline,
    DashedUnderline,
    BlinkSlow,
    BlinkFast,
    Reverse,
    Hidden,
    Strike,
    CancelBold,
    CancelBoldDim,
    CancelItalic,
    CancelUnderline,
    CancelBlink,
    CancelReverse,
    CancelHidden,
    CancelStrike,
    Foreground,
    Background,
    UnderlineColor,
  };
  Kind kind = Kind::Reset;
  std::optional<Color> color;  // Foreground, Background, UnderlineColor (none removes it)
};
std::string to_string(const Attr& attr);

// How the view scrolls through the history.
struct Scroll {
  enum class Kind : uint8_t { Delta, PageUp, PageDown, Top, Bottom };
  Kind kind = Kind::Delta;
  int32_t delta = 0;  // lines up when positive
};

// Where the cursor stood after the last printed character.
struct LastPrinted {
  Column column;
  Line line;
  bool pending_wrap = false;
};

// An OSC 8 link as the program gave it.
struct HyperlinkRequest {
  std::optional<std::string> id;
  std::string uri;
};

// The shared record of a link; links without an id get a process-unique one.
std::shared_ptr<const Hyperlink> make_hyperlink(std::optional<std::string> id, std::string uri);

class Term {
 public:
  static constexpr std::size_t kMaxTitleStack = 4096;
  static constexpr std::size_t kMaxKeyboardStack = 4096;
  // Combining characters a cell keeps; further ones are dropped.
  static constexpr std::size_t kMaxZeroWidthPerCell = 32;

  Term(const TermConfig& config, std::size_t columns, std::size_t screen_lines, EventMailbox event_sink);

  // Runs one chunk of shell output through the escape-sequence dispatch.
  // The tracker's pending capture is dropped when the output restructures
  // rows or switches to a full-screen mode.
  void advance(Processor& processor, std::string_view bytes, NativeResultTracker* tracker = nullptr);
  // Ends a pending synchronized update by replaying what it held back.
  void stop_sync(Processor& processor);
  // The full reset (RIS).
  void reset_state();
  // New screen size; the primary screen reflows its wrapped rows.
  void resize(uint16_t columns, uint16_t screen_lines);
  // Moves the screen so that the cursor stands on `row`, the row on which the
  // pseudo-console host says its cursor is after a resize.
  void align_cursor_row(int32_t row);
  void scroll_viewport(Scroll scroll);

  // Dimensions of the active screen.
  std::size_t columns() const { return grid_.columns(); }
  std::size_t screen_lines() const { return grid_.screen_lines(); }
  std::size_t history_size() const { return grid_.history_size(); }
  Line topmost_line() const { return grid_.topmost_line(); }
  Line bottommost_line() const { return grid_.bottommost_line(); }
  Column last_column() const { return grid_.last_column(); }

  Grid& grid() { return grid_; }
  const Grid& grid() const { return grid_; }
  const Grid& inactive_grid() const { return inactive_grid_; }
  TermMode mode() const { return mode_; }
  uint64_t mode_generation() const { return mode_generation_; }
  const TermConfig& config() const { return config_; }
  DamageRecord& damage() { return damage_; }
  const DamageRecord& damage() const { return damage_; }
  const std::vector<bool>& tabs() const { return tabs_; }
  LineRange scroll_region() const { return scroll_region_; }
  uint8_t active_charset() const { return active_charset_; }
  const std::optional<std::string>& title() const { return title_; }
  const std::optional<CursorStyle>& cursor_style() const { return cursor_style_; }
  std::optional<bool> cursor_blinking_override() const { return cursor_blinking_override_; }
  const std::array<std::optional<Rgb>, named_color::Count>& colors() const { return colors_; }
  std::optional<Selection>& selection() { return selection_; }
  const std::optional<Selection>& selection() const { return selection_; }
  Point vi_mode_cursor() const { return vi_mode_cursor_; }
  void set_vi_mode_cursor(Point p) { vi_mode_cursor_ = p; }
  void set_vi_mode(bool on) { on ? (mode_ |= TermMode::VI) : (mode_ &= ~TermMode::VI); }
  uint64_t viewport_generation() const { return viewport_generation_; }
  // The line the native-result viewport keeps at the top of the view.
  std::optional<Line> pinned_top_line() const { return pinned_top_line_; }
  void set_pinned_top_line(std::optional<Line> line) { pinned_top_line_ = line; }
  // Set by the pane start when the pseudo-console already answered the
  // first primary device attributes query; the next one is not answered.
  bool suppress_next_da1() const { return suppress_next_da1_; }
  void set_suppress_next_da1(bool on) { suppress_next_da1_ = on; }
  uint64_t user_scrolls() const { return user_scrolls_; }
  const EventMailbox& event_sink() const { return event_sink_; }
  void send_event(TerminalEvent event) const { event_sink_.push(std::move(event)); }
  // Image requests waiting for their place in the stream.
  graphics::ImageRequestRegistry& image_requests() { return *image_requests_; }

  // Agent and program state reports.
  ProgramStatusStore& program_status() { return program_status_; }
  const ProgramStatusStore& program_status() const { return program_status_; }

  // The reading model of recent commands.
  const ReadingModel& reading() const { return reading_; }
  ReadingModel& reading() { return reading_; }
  void next_reading_epoch() { reading_.next_epoch(); }
  // The cursor as a reading position: the column count while a wrap is pending.
  ReadingPosition reading_cursor() const;
  // Absolute line of screen row 0; lines below `dropped_lines` left the grid.
  uint64_t first_screen_absolute_line() const { return grid_.dropped_lines() + grid_.history_size(); }
  ReadingResult<ReadingRead> read_range(const ReadingRange& range, std::optional<ReadingPosition> resume,
                                        std::size_t cell_limit, std::size_t byte_limit) const;

  // The grid, for rows to be linked to inline content: the rows change
  // meaning, so positions taken before stop being valid.
  Grid& grid_for_inline_content();

  // ---- Operations of the escape-sequence dispatch ----

  // Character printing.
  void input(char32_t c);
  void input_ascii(std::string_view run);
  void input_run(std::u32string_view run);

  // Cursor motion.
  void goto_pos(Line line, Column column);
  void goto_line(Line line);
  void goto_column(Column column);
  void move_up(std::size_t n);
  void move_down(std::size_t n);
  void move_up_and_cr(std::size_t n);
  void move_down_and_cr(std::size_t n);
  void move_forward(std::size_t n);
  void move_backward(std::size_t n);
  void carriage_return();
  void linefeed();
  void wrap_line();
  void backspace();
  void put_tab();
  void move_forward_tabs(std::size_t n);
  void move_backward_tabs(std::size_t n);
  void set_horizontal_tabstop();
  void clear_tabs(TabClearMode mode);
  void reverse_index();

  // Editing.
  void clear_line(LineClearMode mode);
  void clear_screen(ClearMode mode);
  void erase_chars(std::size_t n);
  void insert_blank(std::size_t n);
  void delete_chars(std::size_t n);
  void insert_blank_lines(std::size_t n);
  void delete_lines(std::size_t n);
  void scroll_up_relative(Line origin, std::size_t n);
  void scroll_down_relative(Line origin, std::size_t n);
  void set_scrolling_region(std::size_t top, std::optional<std::size_t> bottom);
  void screen_alignment_pattern();

  // Cursor state and screens.
  void save_cursor_position();
  void restore_cursor_position();
  void swap_alternate_screen();
  void set_attribute(const Attr& attr);
  void configure_charset(std::size_t slot, Charset charset);
  void set_active_charset(uint8_t slot);
  void set_keypad_application_mode(bool on);

  // Modes.
  void set_mode(uint16_t mode);
  void unset_mode(uint16_t mode);
  // Returns whether the mode was 2026 (a synchronized update begins).
  bool set_private_mode(uint16_t mode);
  void unset_private_mode(uint16_t mode);

  // Reports and requests towards the view.
  void osc_dispatch(const std::vector<std::string_view>& params, bool bel_terminated);
  void set_title(std::optional<std::string_view> title);
  void set_cursor_style(std::optional<CursorStyle> style);
  void set_cursor_shape(CursorShape shape);
  void report_device_attributes(std::optional<uint8_t> intermediate);
  void report_device_status(uint16_t arg);
  void report_mode(uint16_t mode);
  void report_private_mode(uint16_t mode);
  void report_text_area_size_chars();
  void request_text_area_size_pixels();
  void push_title();
  void pop_title();
  const std::vector<std::optional<std::string>>& title_stack() const { return title_stack_; }
  void report_keyboard_mode();
  void set_keyboard_mode(uint8_t flags, uint16_t behaviour);
  void push_keyboard_mode(uint8_t flags);
  void pop_keyboard_modes(uint16_t count);
  const std::vector<uint8_t>& keyboard_mode_stack() const { return keyboard_mode_stack_; }
  void set_hyperlink(std::optional<HyperlinkRequest> link);
  void clipboard_store(uint8_t selector, std::string_view base64);
  void clipboard_load(uint8_t selector, std::string_view terminator);
  void request_color_report(std::string prefix, std::size_t index, std::string_view terminator);
  void set_color(std::size_t index, Rgb color);
  void reset_color(std::size_t index);

  // Shell marks as the event loop reports them, for the history snapshot.
  void note_prompt_start();  // applies a pending history first
  void note_command_start();
  void note_command_executed();
  void note_command_finished();
  PromptTracking& prompt_tracking() { return prompt_; }
  const PromptTracking& prompt_tracking() const { return prompt_; }
  // Where the current prompt begins, when the shell sits idle at it and the
  // history above it may be saved.
  std::optional<Line> history_anchor() const;
  // The rows above the prompt, newest first until `budget` bytes are used.
  std::optional<HistorySnapshot> snapshot_history(uint64_t budget) const;
  // A saved history, inserted at the next prompt or history clear.
  void set_pending_history(HistorySnapshot snapshot);
  bool has_pending_history() const { return pending_history_.has_value(); }

  // Redraw anchor: keeps a scrolled-back view on its text across repaints.
  void set_redraw_anchoring(bool on);
  void capture_redraw_anchor();
  void resolve_redraw_anchor();
  void drop_redraw_anchor() { redraw_anchor_.rows.reset(); }
  const RedrawAnchor& redraw_anchor() const { return redraw_anchor_; }

  // Breaks up the double-width pair the cursor cell belongs to, as a write
  // into that cell does.
  void split_wide_pair_at_cursor();

  // Ends grapheme joining: the next combining character starts afresh.
  void discard_continuation() {
    join_state_.reset();
    last_printed_.reset();
  }

 private:
  void damage_cursor() { damage_point(grid_.cursor.point); }
  void damage_point(Point p) {
    if (p.line.value >= 0) damage_.damage_line(static_cast<std::size_t>(p.line.value), p.column.value, p.column.value);
  }
  void damage_cursor_line(std::size_t left, std::size_t right) {
    const Line l = grid_.cursor.point.line;
    if (l.value >= 0) damage_.damage_line(static_cast<std::size_t>(l.value), left, right);
  }
  // Records where the cursor stands after a printed character. Written field
  // by field: copying a whole temporary in stalls the store forwarding.
  void note_last_printed() {
    const Cursor& cur = grid_.cursor;
    LastPrinted& lp = last_printed_ ? *last_printed_ : last_printed_.emplace();
    lp.column = cur.point.column;
    lp.line = cur.point.line;
    lp.pending_wrap = cur.pending_wrap;
  }
  // Writes `c` at the cursor with the template, mapped through the active
  // character set.
  void write_at_cursor(char32_t c);
  char32_t map_charset(char32_t c) const;
  // Writes `c` with the template's colours and extras and `flags` into column
  // `col` of the cursor's row, breaking up a double-width pair it lands on.
  void put_cell(Row& row, std::size_t col, char32_t c, CellFlags flags);
  void split_wide_pair_at(std::size_t col);
  void input_non_ascii(char32_t c);
  struct PlacedRun {
    std::size_t taken;
    bool stopped;  // at a character for the general path
  };
  PlacedRun place_run(std::u32string_view run);
  void place_char(char32_t c, int width);
  struct ZeroWidthMemo;
  void push_zero_width(Cell& cell, char32_t c);
  void push_zero_width_missed(Cell& cell, char32_t c, ZeroWidthMemo* set);
  bool try_join_cluster(char32_t c, int width);
  // Joins `c` to the cluster in column `col` of the cursor's row.
  [[gnu::noinline]] bool join_cluster(Row& row, std::size_t col, char32_t c, int width);
  // Re-lays a printed cell whose cluster changed width; returns where it is now.
  Point set_cell_width(Point p, int width);
  void erase_cells(Line line, std::size_t from, std::size_t to);
  void rotate_selection(LineRange range, int32_t delta);
  void drop_selection_if(Line first, Line last);
  void reset_tabs();
  void set_keyboard_flags(uint8_t flags);
  void apply_pending_history();
  std::size_t cursor_rel_line() const;

  Grid grid_;
  Grid inactive_grid_;
  TermMode mode_ = kDefaultTermMode;
  uint8_t active_charset_ = 0;
  std::vector<bool> tabs_;
  LineRange scroll_region_;
  std::array<std::optional<Rgb>, named_color::Count> colors_{};
  std::optional<CursorStyle> cursor_style_;
  std::optional<bool> cursor_blinking_override_;
  std::optional<std::string> title_;
  std::vector<std::optional<std::string>> title_stack_;
  std::vector<uint8_t> keyboard_mode_stack_;
  std::vector<uint8_t> inactive_keyboard_mode_stack_;
  DamageRecord damage_;
  EventMailbox event_sink_;
  TermConfig config_;
  std::optional<Selection> selection_;
  Point vi_mode_cursor_;
  uint64_t mode_generation_ = 0;
  std::optional<LastPrinted> last_printed_;
  std::optional<JoinState> join_state_;
  bool suppress_next_da1_ = false;
  std::optional<Line> pinned_top_line_;
  uint64_t viewport_generation_ = 0;
  uint64_t user_scrolls_ = 0;
  RedrawAnchor redraw_anchor_;
  PromptTracking prompt_;
  std::optional<HistorySnapshot> pending_history_;
  std::shared_ptr<graphics::ImageRequestRegistry> image_requests_;
  ProgramStatusStore program_status_;
  // While output is parsed, a full reset leaves the store to the event loop,
  // which empties it in stream order.
  bool parsing_output_ = false;
  ReadingModel reading_;
  // Recently made extras records that only add combining characters.
  std::array<ExtrasRef, 16> zero_width_cache_;
  std::size_t zero_width_cache_next_ = 0;
  // Which record a record plus one combining character became.
  struct ZeroWidthMemo {
    ExtrasRef base;
    ExtrasRef joined;
    char32_t c = 0;
  };
  std::array<ZeroWidthMemo, 128> zero_width_memo_;
};

}  // namespace tivask::terminal
