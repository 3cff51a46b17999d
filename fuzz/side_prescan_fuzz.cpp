// The pre-scanner sees every byte a program writes, local or remote: it must
// never crash, and a stream cut into chunks anywhere must give every event
// exactly once, at the same position, as the stream scanned whole. The input's
// first bytes choose the cuts; the rest is the stream.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tivask_terminal/side/agent_state.h"
#include "tivask_terminal/side/prescan.h"
#include "tivask_terminal/side/view_message.h"
#include "tivask_terminal/side/zmodem.h"

using namespace tivask::terminal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const std::string_view cuts(reinterpret_cast<const char*>(data), 4);
  const std::string_view stream(reinterpret_cast<const char*>(data) + 4, size - 4);

  PrescanState whole_state;
  const auto whole = prescan_pty_output(whole_state, stream);

  PrescanState state;
  ZmodemDetector detector;
  std::vector<PrescanEvent> pieces;
  std::size_t offset = 0;
  std::size_t turn = 0;
  while (offset < stream.size()) {
    const std::size_t length = 1 + static_cast<uint8_t>(cuts[turn++ % cuts.size()]) % 97;
    const auto chunk = stream.substr(offset, length);
    for (auto& event : prescan_pty_output(state, chunk)) {
      if (event.position == 0 || event.position > chunk.size()) std::abort();
      event.position += offset;
      pieces.push_back(std::move(event));
    }
    (void)detector.detect_zmodem_start(chunk);
    offset += chunk.size();
  }
  if (pieces != whole) std::abort();
  if (state.mode != whole_state.mode || state.buffer != whole_state.buffer) std::abort();

  (void)parse_agent_state(stream);
  (void)parse_view_message(stream);
  return 0;
}
