#pragma once
// Display widths of characters and short grapheme clusters as a terminal lays
// them out, and the Emoji property.

#include <cstdint>
#include <span>

namespace tivask::terminal {

// 0, 1 or 2 columns for one code point: wide, fullwidth and default-emoji-
// presentation characters take 2; marks, format characters, variation
// selectors and Hangul medial and final jamo take 0; ambiguous ones 1.
int char_width(char32_t c);

// Emoji=Yes of Unicode Technical Standard #51 (digits, '#' and '*' included).
bool is_emoji(char32_t c);

// Width of a base code point followed by one or two more, measured as one
// unit: presentation selectors, flags, zero-width-joiner sequences, skin tone
// modifiers and keycaps. Two unrelated characters add up.
int cluster_width(std::span<const char32_t> cluster);

// Extended grapheme cluster segmentation (UAX #29), fed one code point at a time.
class GraphemeSegmenter {
 public:
  GraphemeSegmenter() = default;
  explicit GraphemeSegmenter(char32_t first) : last_(first), started_(true) {}

  // Moves past `c`; returns whether there was a boundary before it.
  bool push(char32_t c);
  // Moves past `c` if it continues the cluster; returns whether it did.
  bool extend(char32_t c);

 private:
  int32_t state_ = 0;
  char32_t last_ = 0;
  bool started_ = false;
};

}  // namespace tivask::terminal
