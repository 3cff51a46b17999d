// Requests whose behaviour belongs to the reports, OSC and title modules.
// Until those land, each is logged and changes nothing.
#include "base/log.h"
#include "tivask_terminal/graphics/image_request_registry.h"
#include "tivask_terminal/graphics/image_title.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

using log_target::kTerm;

namespace {
void not_available(std::string_view what) { log::debug(kTerm, "[not available yet] {}", what); }
}  // namespace

void Term::osc_dispatch(const std::vector<std::string_view>& params, bool /*bel_terminated*/) {
  // Image requests arrive as titles; other titles wait for the OSC module.
  if (params.size() == 2 && (params[0] == "0" || params[0] == "2") && graphics::parse_image_title(params[1])) {
    set_title(std::string(params[1]));
    return;
  }
  log::debug(log_target::kDispatch, "[unhandled osc_dispatch] {} params", params.size());
}
void Term::set_title(std::optional<std::string> title) {
  if (title && graphics::run_image_title(*this, *title)) return;
  title_ = std::move(title);
  if (title_) {
    send_event(event::Title{*title_});
  } else {
    send_event(event::ResetTitle{});
  }
}
void Term::set_cursor_style(std::optional<CursorStyle> style) {
  cursor_style_ = style;
  send_event(event::CursorBlinkingChange{});
}
void Term::report_device_attributes(std::optional<uint8_t>) { not_available("device attributes"); }
void Term::report_device_status(uint16_t) { not_available("device status"); }
void Term::report_mode(uint16_t) { not_available("mode report"); }
void Term::report_private_mode(uint16_t) { not_available("private mode report"); }
void Term::report_text_area_size_chars() { not_available("text area size"); }
void Term::request_text_area_size_pixels() { not_available("text area size in pixels"); }
void Term::push_title() { not_available("title stack"); }
void Term::pop_title() { not_available("title stack"); }
void Term::report_keyboard_mode() { not_available("keyboard mode report"); }
void Term::set_keyboard_mode(uint8_t, uint16_t) { not_available("keyboard mode"); }
void Term::push_keyboard_mode(uint8_t) { not_available("keyboard mode stack"); }
void Term::pop_keyboard_modes(uint16_t) { not_available("keyboard mode stack"); }

}  // namespace tivask::terminal
