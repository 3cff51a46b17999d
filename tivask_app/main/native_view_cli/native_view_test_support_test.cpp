// Test-only helpers, compiled into the test binary.
#include "tivask_app/main/native_view_cli/native_view_test_support.h"

#include <gtest/gtest.h>

#include "base/base64.h"

namespace tivask::app::testing {

std::string base64_decode(const std::string& text) {
  auto bytes = tivask::base64_decode(text);
  if (!bytes) {
    ADD_FAILURE() << "not Base64: " << text;
    return {};
  }
  return *bytes;
}

std::vector<DecodedFrame> decode_frames(const std::string& output) {
  std::vector<DecodedFrame> frames;
  const std::string prefix = "\x1b]777;mirvol-view;1;";
  std::size_t at = 0;
  while ((at = output.find(prefix, at)) != std::string::npos) {
    const auto end = output.find('\x07', at);
    if (end == std::string::npos) break;
    std::string body = output.substr(at + prefix.size(), end - at - prefix.size());
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t semi; (semi = body.find(';', start)) != std::string::npos; start = semi + 1)
      parts.push_back(body.substr(start, semi - start));
    parts.push_back(body.substr(start));
    DecodedFrame f;
    f.id = parts[0];
    f.letter = parts[1][0];
    for (std::size_t i = 2; i < parts.size(); ++i) {
      const bool encoded = f.letter == 'A' || f.letter == 'S' || (f.letter == 'B' && i > 2);
      f.fields.push_back(encoded ? base64_decode(parts[i]) : parts[i]);
    }
    frames.push_back(f);
    at = end + 1;
  }
  return frames;
}

std::string joined_text(const std::vector<DecodedFrame>& frames, char letter) {
  std::string text;
  for (const auto& f : frames)
    if (f.letter == letter) text += f.fields.at(0);
  return text;
}

TEST(NativeViewTestSupport, DecodesWhatTheEncoderWrites) {
  EXPECT_EQ(base64_decode("Zm9vYg=="), "foob");
}

}  // namespace tivask::app::testing
