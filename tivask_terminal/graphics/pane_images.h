#pragma once
// A pane's images on the way from its output to its grid. The output scanner
// hands each sixel, image file or kitty command here and gets back an action
// for the event loop to run at the sequence's position; the action registers
// the request and leaves a title sequence for the parser, so the image lands
// exactly between the text around it, also behind a synchronized update.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tivask_terminal/event_loop/side_event.h"
#include "tivask_terminal/graphics/image_request.h"
#include "tivask_terminal/graphics/iterm2_image.h"
#include "tivask_terminal/graphics/kitty_graphics.h"
#include "tivask_terminal/graphics/sixel.h"
#include "tivask_terminal/side/image_side_channel.h"
#include "tivask_terminal/sync/event_mailbox.h"
#include "tivask_terminal/tty/window_size.h"

namespace tivask::terminal::graphics {

class PaneImages final : public ImageSideChannel {
 public:
  PaneImages();
  PaneImages(const PaneImages&) = delete;
  PaneImages& operator=(const PaneImages&) = delete;

  // Actions for the scanner's image sequences, none when the sequence is no
  // valid image. `dcs` runs from ESC P through ESC backslash; `body` is the
  // OSC 1337 text after "1337;". An inline image that finds the registry
  // full is dropped; a kitty command is answered "ENOSPC".
  std::optional<side::TerminalAction> sixel(std::string dcs) override;
  std::optional<side::TerminalAction> iterm2_file(std::string body) override;
  std::optional<side::TerminalAction> kitty(std::string control, std::string payload) override;

  // ESC c: the kitty images go in stream order, behind a synchronized update
  // too. With the registry full the reset happens at once.
  side::TerminalAction kitty_reset();
  // ESC c for callers that cannot feed the parser: resets at once.
  side::TerminalAction full_reset_action() override { return kitty_reset(); }

  // After each batch (and each ended synchronized update): releases consumed
  // requests and announces kitty images that became displayable.
  void after_batch(Term& term, const EventMailbox& mailbox) override;
  // The pane's window metrics: cell size of later images, kitty geometry.
  void window_size_changed(tty::WindowSize size) override;

  const std::shared_ptr<KittyGraphicsState>& kitty_state() const { return kitty_; }
  std::size_t held_requests() const { return held_.size(); }

 private:
  side::TerminalAction inline_image(InlineImageRequest request);
  side::TerminalAction sixel_image(SixelImage image);
  side::TerminalAction file_image(InlineFileImage image);

  std::shared_ptr<KittyGraphicsState> kitty_;
  std::deque<std::pair<uint64_t, std::shared_ptr<ImageRequest>>> held_;
  std::optional<tty::WindowSize> window_;
};

}  // namespace tivask::terminal::graphics
