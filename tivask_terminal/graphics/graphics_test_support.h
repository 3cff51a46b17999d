#pragma once
// A pane's output path with images: the real output processing, a scanner
// that reports what the test scripts, and the pane's image side.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/event_loop/output_processing.h"
#include "tivask_terminal/graphics/image_handle.h"
#include "tivask_terminal/graphics/pane_images.h"
#include "tivask_terminal/term/screen_dump.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::graphics::test {

template <class Kind>
std::vector<Kind> of_kind(const std::vector<TerminalEvent>& events) {
  std::vector<Kind> out;
  for (const auto& e : events) {
    if (const auto* k = std::get_if<Kind>(&e)) out.push_back(*k);
  }
  return out;
}

// The bytes written back to the shell.
inline std::vector<std::string> replies(const std::vector<TerminalEvent>& events) {
  std::vector<std::string> out;
  for (const auto& write : of_kind<event::PtyWrite>(events)) out.push_back(write.text);
  return out;
}

class ImageSideChannels : public NoSideChannels {
 public:
  std::vector<SideEvent> next_events;
  PaneImages images;

  std::vector<SideEvent> scan(std::string_view) override { return std::exchange(next_events, {}); }
  void after_batch(Term& term, const EventMailbox& mailbox) override { images.after_batch(term, mailbox); }
  void window_size_changed(tty::WindowSize size) override { images.window_size_changed(size); }
};

class ImagePaneTest : public ::testing::Test {
 protected:
  explicit ImagePaneTest(std::size_t columns = 80, std::size_t lines = 24)
      : channel_(EventMailbox::channel()),
        term_(TermConfig{}, columns, lines, channel_.first),
        state_(std::make_unique<ImageSideChannels>()) {}

  ImageSideChannels& side() { return static_cast<ImageSideChannels&>(*state_.side); }
  PaneImages& images() { return side().images; }

  // Processes `before`, the image action, then `after` as one batch.
  std::vector<TerminalEvent> feed_around(std::string_view before, side::TerminalAction action,
                                         std::string_view after = {}) {
    side().next_events = {SideEvent{before.size(), std::move(action)}};
    return feed(std::string(before) + std::string(after));
  }
  std::vector<TerminalEvent> feed_action(side::TerminalAction action) { return feed_around({}, std::move(action)); }
  std::vector<TerminalEvent> feed(std::string_view batch) {
    process_output(state_, term_, channel_.first, batch);
    return channel_.second.recv_batch(1u << 20);
  }
  void set_window(uint16_t cell_width, uint16_t cell_height) {
    set_window_size(state_, tty::WindowSize{static_cast<uint16_t>(term_.screen_lines()),
                                            static_cast<uint16_t>(term_.columns()), cell_width, cell_height},
                    channel_.first);
  }

  const CellImage* fragment(int32_t line, uint32_t column) const {
    const Cell& cell = term_.grid().cell(Point(Line(line), Column(column)));
    return cell.extra && cell.extra->image ? &*cell.extra->image : nullptr;
  }
  std::string row(int32_t line) const { return dump_row(term_.grid().row(Line(line))); }
  Point cursor() const { return term_.grid().cursor.point; }

  std::pair<EventMailbox, EventReceiver> channel_;
  Term term_;
  OutputState state_;
};

// DCS params q data ST.
inline std::string sixel_string(std::string_view params, std::string_view data) {
  return "\x1bP" + std::string(params) + "q" + std::string(data) + "\x1b\\";
}

}  // namespace tivask::terminal::graphics::test
