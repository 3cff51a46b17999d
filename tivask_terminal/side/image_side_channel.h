#pragma once
// What the pane's side channels hand to the inline image module: the raw
// sequences the pre-scanner found, and the housekeeping points of each batch.

#include <optional>
#include <string>

#include "tivask_terminal/event_loop/side_event.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::terminal {

class Term;

class ImageSideChannel {
 public:
  virtual ~ImageSideChannel() = default;

  // Each returns the work to do at the sequence's position, or none when the
  // image is rejected. `dcs` runs from ESC P through ESC \; `file` is the
  // OSC 1337 body after "1337;".
  virtual std::optional<side::TerminalAction> sixel(std::string dcs) = 0;
  virtual std::optional<side::TerminalAction> iterm2_file(std::string file) = 0;
  virtual std::optional<side::TerminalAction> kitty(std::string control, std::string payload) = 0;

  // The work an `ESC c` does to the images, at the reset's own position in
  // the stream (so output held by a synchronized update runs before it).
  virtual side::TerminalAction full_reset_action() = 0;
  virtual void after_batch(Term& term, const EventMailbox& mailbox) = 0;
  virtual void window_size_changed(tty::WindowSize size) = 0;
};

}  // namespace tivask::terminal
