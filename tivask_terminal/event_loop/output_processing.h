#pragma once
// One batch of a shell's output into the terminal state: side channels are
// acted on exactly between the bytes around their sequences, the parser sees
// every byte, and what the view must learn leaves through the mailbox. Runs
// with the terminal's data lock held (on the event loop, or an SSH task).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_terminal/event_loop/side_event.h"
#include "tivask_terminal/side/inline_content.h"
#include "tivask_terminal/side/native_result_tracker.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::terminal {

class Term;

struct OutputState {
  explicit OutputState(std::unique_ptr<OutputSideChannels> side_channels = std::make_unique<NoSideChannels>(),
                       NativeResultClassifier classifier = {})
      : side(std::move(side_channels)), native_results(std::move(classifier)) {}

  Processor processor;
  std::unique_ptr<OutputSideChannels> side;
  // The shell integration's command reports and the capture they arm.
  NativeResultTracker native_results;
  // Inline content of view messages and captured commands.
  InlineContentStore inline_content;
  // The pane's hook relay token; relay messages without it are dropped.
  std::optional<std::string> hook_token;
  // The latest full resize or window metrics.
  std::optional<tty::WindowSize> window_size;
  bool cell_size_query_pending = false;
};

// Ten CAN then ten backspaces: what cancels a ZMODEM session.
inline constexpr std::string_view kZmodemCancel =
    "\x18\x18\x18\x18\x18\x18\x18\x18\x18\x18\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08";
inline constexpr std::string_view kAgentStateCapabilities =
    "\x1b]7501;?:states=idle,working,done,blocked,error:kinds=permission,question,auth\x1b\\";

// Returns the number of bytes handed to the parser.
std::size_t process_output(OutputState& state, Term& term, const EventMailbox& mailbox, std::string_view batch);

// Ends a pending synchronized update, replaying what it held back.
void stop_sync(OutputState& state, Term& term);

// ESC [ 6 ; cell height ; cell width t, each at least 1.
std::string cell_size_reply(tty::WindowSize size);

// Records the pane's window metrics and answers a pending cell-size query.
void set_window_size(OutputState& state, tty::WindowSize size, const EventMailbox& mailbox);

// Sends the reply of a pending cell-size query once a window size is known.
void answer_cell_size_query(OutputState& state, const EventMailbox& mailbox);

}  // namespace tivask::terminal
