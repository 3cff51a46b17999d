// Kitty graphics commands on a terminal: the control parser, transmission,
// placement and deletion must never crash, and the state stays in its limits.
// Input: lines of "control;payload"; a line "!" resets the state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "tivask_terminal/graphics/kitty_graphics.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

using namespace tivask::terminal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Term term(TermConfig{}, 40, 10, EventMailbox());
  graphics::KittyGraphicsState state;
  std::lock_guard lock(state.lock);
  Processor processor;
  while (!input.empty()) {
    const auto end = input.find('\n');
    const auto line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (line == "!") {
      graphics::kitty_reset(state);
      continue;
    }
    if (line.starts_with("T")) {  // text between commands
      term.advance(processor, line.substr(1));
      continue;
    }
    const auto semicolon = line.find(';');
    const auto control = line.substr(0, semicolon);
    const auto payload = semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon + 1);
    graphics::run_kitty_command(state, term, control, payload);
    if (state.images.size() > graphics::kMaxKittyImages || state.total_bytes > graphics::kMaxKittyBytes ||
        state.placements.size() > graphics::kMaxKittyPlacements) {
      std::abort();
    }
  }
  graphics::announce_kitty_images(state, EventMailbox());
  return 0;
}
