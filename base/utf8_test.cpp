#include "base/utf8.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(Utf8, FirstInvalidSequence) {
  struct Case {
    std::string text;
    std::optional<std::size_t> offset;
  } cases[] = {
      {"", std::nullopt},
      {"plain ascii", std::nullopt},
      {"\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80", std::nullopt},  // CJK and an emoji
      {"ab\xC0\xAF", 2},                                             // overlong slash
      {"\xED\xA0\x80", 0},                                           // surrogate
      {"\xF4\x90\x80\x80", 0},                                       // above U+10FFFF
      {"ok\xE4\xB8", 2},                                             // cut short
      {"\x80", 0},                                                   // lone continuation
      {"sixteen plain by\xFF", 16},                                  // after whole ASCII words
      {"seventeen bytes!!\xC3\xA9 and more ascii text\xC3", 39},     // cut at the very end
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_error_offset(c.text), c.offset) << c.text;
  // Long ASCII is skipped in blocks: a bad byte or a valid character at any
  // place inside or after a block is still found where it is.
  for (std::size_t at = 0; at < 150; ++at) {
    std::string text(160, 'a');
    text[at] = '\xFF';
    EXPECT_EQ(utf8_error_offset(text), at);
    text.replace(at, 1, "\xC3\xA9");
    text += "\xC3";
    EXPECT_EQ(utf8_error_offset(text), text.size() - 1) << at;
  }
  EXPECT_EQ(utf8_error_description("ab\xFF"), "invalid utf-8 sequence of 1 bytes from index 2");
  EXPECT_EQ(utf8_error_description("ok\xE4\xB8"), "incomplete utf-8 byte sequence from index 2");
}

TEST(Utf8, ValidPrefixTellsACutCharacterFromAnInvalidOne) {
  struct Case {
    std::string_view bytes;
    std::size_t valid;
    bool rest_incomplete;
  };
  for (const auto& c : {Case{"", 0, false}, Case{"ab\xC3\xA9", 4, false}, Case{"ab\xE2\x82", 2, true},
                        Case{"ab\xE2\x82x", 2, false}, Case{"a\xED\xA0\x80", 1, false}, Case{"\xF0\x9F\x98", 0, true},
                        Case{"a\xFF", 1, false}}) {
    const auto prefix = utf8_valid_prefix(c.bytes);
    EXPECT_EQ(prefix.valid, c.valid) << c.bytes;
    EXPECT_EQ(prefix.rest_incomplete, c.rest_incomplete) << c.bytes;
  }
}

TEST(Utf8, PieceEndNeverCutsACharacter) {
  EXPECT_EQ(utf8_piece_end("abc", 5), 3u);
  EXPECT_EQ(utf8_piece_end("ab\xC3\xA9", 3), 2u);
  EXPECT_EQ(utf8_piece_end("ab\xC3\xA9x", 4), 4u);
  EXPECT_EQ(utf8_piece_end("\xF0\x9F\x98\x80", 3), 0u);
}

}  // namespace
}  // namespace tivask
