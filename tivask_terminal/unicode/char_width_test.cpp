// Widths, the Emoji property and grapheme segmentation.
#include "tivask_terminal/unicode/char_width.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace tivask::terminal {
namespace {

TEST(CharWidth, WidthAndEmojiInsideAndBeyondTheTable) {
  struct Case {
    char32_t c;
    int width;
    bool emoji;
  };
  const Case cases[] = {
      {U'a', 1, false},    {U'0', 1, true},     {U'#', 1, true},      {U'*', 1, true},      {0x7F, 0, false},
      {0xA9, 1, true},     {0x301, 0, false},   {0x3B1, 1, false},    {0x2500, 1, false},   {0x4E2D, 2, false},
      {0x200D, 0, false},  {0xFE0F, 0, false},  {0x1160, 0, false},   {0xD7B0, 0, false},   {0x1F600, 2, true},
      {0x1F3FD, 2, true},  {0x1F1FA, 2, true},  {0x1F44D, 2, true},   {0x20000, 2, false},  {0x2F800, 2, false},
      {0xE0100, 0, false}, {0x10FFFF, 1, false}, {0x110000, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(c.c));
    EXPECT_EQ(char_width(c.c), c.width);
    EXPECT_EQ(is_emoji(c.c), c.emoji);
  }
}

// The boundaries utf8proc finds in `text`, one per code point after the first.
std::vector<bool> reference_boundaries(const std::vector<char32_t>& text) {
  std::vector<bool> out;
  utf8proc_int32_t state = 0;
  for (std::size_t i = 1; i < text.size(); ++i)
    out.push_back(utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                   static_cast<utf8proc_int32_t>(text[i]), &state));
  return out;
}

std::vector<bool> segmenter_boundaries(const std::vector<char32_t>& text) {
  std::vector<bool> out;
  GraphemeSegmenter pushed(text[0]);
  GraphemeSegmenter extended(text[0]);
  bool extending = true;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const bool boundary = pushed.push(text[i]);
    out.push_back(boundary);
    // extend() moves only while the cluster goes on, and agrees with push().
    if (extending) {
      EXPECT_EQ(extended.extend(text[i]), !boundary);
      extending = !boundary;
    }
  }
  return out;
}

// Code points of every boundary class utf8proc knows, two of each, and the
// ones emoji sequences are made of.
std::vector<char32_t> sample_code_points() {
  std::array<int, 32> seen{};
  std::vector<char32_t> out = {0x1F600, 0x1F44D, 0x1F3FD, 0x1F1FA, 0x1F1F8, 0x200D, 0x1F468, 0x1F469,
                               0xFE0F,  0x20E3,  U'e',    0x301,   U'\r',   U'\n',  0x1100,  0xAC00};
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const int bc = utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass;
    if (bc >= 0 && bc < static_cast<int>(seen.size()) && seen[static_cast<std::size_t>(bc)] < 2) {
      ++seen[static_cast<std::size_t>(bc)];
      out.push_back(c);
    }
  }
  return out;
}

TEST(GraphemeSegmenter, AgreesWithUtf8procOnEveryTripleAndOnLongRuns) {
  const std::vector<char32_t> samples = sample_code_points();
  for (char32_t a : samples)
    for (char32_t b : samples)
      for (char32_t c : samples) {
        const std::vector<char32_t> text = {a, b, c};
        ASSERT_EQ(segmenter_boundaries(text), reference_boundaries(text))
            << std::hex << static_cast<uint32_t>(a) << " " << static_cast<uint32_t>(b) << " "
            << static_cast<uint32_t>(c);
      }
  // Runs of regional indicators, emoji with extends and joiners, and random
  // text carry state further than three code points.
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> pick(0, samples.size() - 1);
  const std::vector<char32_t> emoji_parts = {0x1F1FA, 0x1F1F8, 0x200D, 0x1F468, 0x1F3FD, 0xFE0F, 0x301, U'a'};
  std::uniform_int_distribution<std::size_t> pick_part(0, emoji_parts.size() - 1);
  for (int run = 0; run < 20000; ++run) {
    std::vector<char32_t> text;
    for (int i = 0; i < 10; ++i) text.push_back(run % 2 ? samples[pick(rng)] : emoji_parts[pick_part(rng)]);
    ASSERT_EQ(segmenter_boundaries(text), reference_boundaries(text)) << "run " << run;
  }
}

}  // namespace
}  // namespace tivask::terminal
