#pragma once
// The output pre-scanner: every chunk a pane's shell writes passes through it
// before the parser. It finds the side channels the parser's handler does not
// act on and reports each with its position; it removes nothing. Partial
// sequences carry over between chunks in the pane's state.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tivask_terminal/side/prescan_event.h"

namespace tivask::terminal {

struct PrescanState {
  enum class Mode : uint8_t {
    Ground,
    Escape,
    Csi,
    CsiPrivate,
    DcsParams,
    SixelData,
    SixelEscape,
    IgnoreString,
    IgnoreEscape,
    Osc,
    OscEscape,
    Apc,
    ApcEscape,
  };

  std::string buffer;
  Mode mode = Mode::Ground;
  uint8_t csi_matched = 0;  // bytes of "16" seen in a CSI
  bool capture = false;     // OSC and APC: bytes are still being kept

  // Back to Ground after a completed or abandoned sequence.
  void reset();
};

// Events of `chunk` in stream order.
std::vector<PrescanEvent> prescan_pty_output(PrescanState& state, std::string_view chunk);

// Offset of the first ESC in `bytes`, or its size.
std::size_t find_escape(std::string_view bytes);

// The reply to a sixel graphics attribute query held in `buffer` ("?" ... "S"),
// or empty when it is not one.
std::string graphics_attribute_reply(std::string_view buffer);

}  // namespace tivask::terminal
