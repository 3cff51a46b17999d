#include "tivask_terminal/side/siphash.h"

#include <gtest/gtest.h>

#include <string>

namespace tivask::terminal {
namespace {

TEST(SipHash, TwoFourMatchesThePublishedVector) {
  // Key 00..0f, message 00..0e.
  uint64_t k0 = 0, k1 = 0;
  for (int i = 0; i < 8; ++i) {
    k0 |= static_cast<uint64_t>(i) << (8 * i);
    k1 |= static_cast<uint64_t>(i + 8) << (8 * i);
  }
  std::string message;
  for (int i = 0; i < 15; ++i) message.push_back(static_cast<char>(i));
  SipHasher hasher(k0, k1, 2, 4);
  hasher.write(message.data(), message.size());
  EXPECT_EQ(hasher.finish(), 0xa129ca6149be45e5ULL);
}

TEST(SipHash, OneThreeWithZeroKeysMatchesReferenceValues) {
  const std::pair<std::string_view, uint64_t> vectors[] = {
      {"a", 0x407448d2b89b1813ULL},
      {"abc", 0xc03bc3a0042630f2ULL},
      {"hello world", 0xb1b1f2e707e4ac8aULL},
      {"0123456789abcdef", 0x1d42b30f7e060c24ULL},
      {"The quick brown fox jumps over the lazy dog", 0x8df676d3d00c451eULL},
  };
  for (const auto& [text, expected] : vectors) EXPECT_EQ(siphash13_of(text), expected) << text;
}

TEST(SipHash, WritesInPiecesEqualOneWrite) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  auto hasher = siphash13();
  hasher.write(text.data(), 3);
  hasher.write(text.data() + 3, 10);
  hasher.write(text.data() + 13, text.size() - 13);
  EXPECT_EQ(hasher.finish(), siphash13_of(text));

  auto words = siphash13();
  words.write_u32(0x64636261);  // "abcd"
  words.write_u16(0x6665);      // "ef"
  EXPECT_EQ(words.finish(), siphash13_of("abcdef"));
}

}  // namespace
}  // namespace tivask::terminal
