#include "tivask_terminal/graphics/pane_images.h"

#include "tivask_terminal/graphics/image_request_registry.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal::graphics {

PaneImages::PaneImages() : kitty_(std::make_shared<KittyGraphicsState>()) {}

side::TerminalAction PaneImages::inline_image(InlineImageRequest request) {
  if (window_) {
    request.cell_width = window_->cell_width;
    request.cell_height = window_->cell_height;
  }
  auto shared = std::make_shared<ImageRequest>(std::move(request));
  return side::TerminalAction{[this, shared](Term& term) -> std::string {
    const auto id = term.image_requests().store(shared);
    if (!id) return {};
    held_.emplace_back(*id, shared);
    return image_title_sequence(*id);
  }};
}

std::optional<side::TerminalAction> PaneImages::sixel(std::string dcs) {
  auto image = scan_sixel(std::move(dcs));
  if (!image) return std::nullopt;
  return sixel_image(std::move(*image));
}

std::optional<side::TerminalAction> PaneImages::iterm2_file(std::string body) {
  auto image = parse_iterm2_file(body);
  if (!image) return std::nullopt;
  return file_image(std::move(*image));
}

side::TerminalAction PaneImages::sixel_image(SixelImage image) {
  const uint32_t width = image.width;
  const uint32_t height = image.height;
  return inline_image(InlineImageRequest{std::move(image), width, height, {}});
}

side::TerminalAction PaneImages::file_image(InlineFileImage image) {
  auto file = std::make_shared<const std::string>(std::move(image.file));
  return inline_image(InlineImageRequest{std::move(file), image.size.width, image.size.height, image.arguments});
}

std::optional<side::TerminalAction> PaneImages::kitty(std::string control, std::string payload) {
  auto request = std::make_shared<ImageRequest>(KittyCommandRequest{kitty_, std::move(control), std::move(payload)});
  return side::TerminalAction{[this, request](Term& term) -> std::string {
    const auto& command = std::get<KittyCommandRequest>(*request);
    {
      std::lock_guard lock(kitty_->lock);
      if (answer_kitty_query(*kitty_, term, command.control, command.payload)) return {};
    }
    const auto id = term.image_requests().store(request);
    if (!id) {
      if (auto reply = kitty_reply(kitty_reply_context(command.control), "ENOSPC")) {
        term.send_event(event::PtyWrite{std::move(*reply)});
      }
      return {};
    }
    held_.emplace_back(*id, request);
    return image_title_sequence(*id);
  }};
}

side::TerminalAction PaneImages::kitty_reset() {
  return side::TerminalAction{[this](Term& term) -> std::string {
    auto request = std::make_shared<ImageRequest>(KittyResetRequest{kitty_});
    const auto id = term.image_requests().store(request);
    if (!id) {
      std::lock_guard lock(kitty_->lock);
      graphics::kitty_reset(*kitty_);
      return {};
    }
    held_.emplace_back(*id, std::move(request));
    return image_title_sequence(*id);
  }};
}

void PaneImages::after_batch(Term& term, const EventMailbox& mailbox) {
  while (!held_.empty() && !term.image_requests().contains(held_.front().first)) held_.pop_front();
  std::lock_guard lock(kitty_->lock);
  announce_kitty_images(*kitty_, mailbox);
}

void PaneImages::window_size_changed(tty::WindowSize size) {
  window_ = size;
  std::lock_guard lock(kitty_->lock);
  kitty_->geometry = KittyGeometry{size.lines, size.columns, size.cell_width, size.cell_height};
}

}  // namespace tivask::terminal::graphics
