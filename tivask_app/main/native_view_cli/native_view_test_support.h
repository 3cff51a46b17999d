#pragma once
// Reading native view frames back in tests.

#include <string>
#include <vector>

namespace tivask::app::testing {

struct DecodedFrame {
  std::string id;
  char letter = 0;
  std::vector<std::string> fields;  // Base64 fields decoded
};

std::string base64_decode(const std::string& text);

// Every ESC ] ... BEL frame of the native view protocol in `output`.
std::vector<DecodedFrame> decode_frames(const std::string& output);

// The concatenated text of the frames with `letter`.
std::string joined_text(const std::vector<DecodedFrame>& frames, char letter);

}  // namespace tivask::app::testing
