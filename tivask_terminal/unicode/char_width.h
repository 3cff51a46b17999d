#pragma once
// Display widths of characters and short grapheme clusters as a terminal lays
// them out, and the Emoji property.

#include <array>
#include <cstdint>
#include <span>

namespace tivask::terminal {

// Width (bits 0-1), the Emoji property (bit 2) and the grapheme boundary
// class (bits 3-7, utf8proc's numbering) of the first two planes, where
// nearly all text and emoji live, built on first use. The lookups below are
// inline: the printing path asks for every character.
namespace char_properties {
constexpr char32_t kEnd = 0x20000;
constexpr uint8_t kWidthMask = 3;
constexpr uint8_t kEmojiBit = 4;
constexpr unsigned kBoundClassShift = 3;
const uint8_t* build();
inline const uint8_t* table() {
  static const uint8_t* const entries = build();
  return entries;
}
int width_beyond_table(char32_t c);
bool emoji_beyond_table(char32_t c);
int boundclass_beyond_table(char32_t c);
}  // namespace char_properties

// The property table at hand, for loops that look up many characters.
class CharProperties {
 public:
  CharProperties() : entries_(char_properties::table()) {}

  // 0, 1 or 2 columns for one code point: wide, fullwidth and default-emoji-
  // presentation characters take 2; marks, format characters, variation
  // selectors and Hangul medial and final jamo take 0; ambiguous ones 1.
  int width(char32_t c) const {
    if (c < 0x7F) return c < 0x20 ? 0 : 1;
    if (c < char_properties::kEnd) return entries_[c] & char_properties::kWidthMask;
    return char_properties::width_beyond_table(c);
  }
  // Emoji=Yes of Unicode Technical Standard #51 (digits, '#' and '*' included).
  bool emoji(char32_t c) const {
    if (c < char_properties::kEnd) return (entries_[c] & char_properties::kEmojiBit) != 0;
    return char_properties::emoji_beyond_table(c);
  }
  // The grapheme boundary class, utf8proc's numbering.
  int boundclass(char32_t c) const {
    if (c < char_properties::kEnd) return entries_[c] >> char_properties::kBoundClassShift;
    return char_properties::boundclass_beyond_table(c);
  }

 private:
  const uint8_t* entries_;
};

inline int char_width(char32_t c) { return CharProperties().width(c); }
inline bool is_emoji(char32_t c) { return CharProperties().emoji(c); }

// Width of a base code point followed by one or two more, measured as one
// unit: presentation selectors, flags, zero-width-joiner sequences, skin tone
// modifiers and keycaps. Two unrelated characters add up.
int cluster_width(std::span<const char32_t> cluster);

// One step of cluster_width(): the width so far with `c` added after `prev`;
// `second` tells whether `c` is the cluster's second code point.
inline int cluster_width_step(const CharProperties& props, int width, char32_t base, char32_t prev, char32_t c,
                              bool second) {
  const auto regional_indicator = [](char32_t x) { return x >= 0x1F1E6 && x <= 0x1F1FF; };
  if (c == 0xFE0F) return props.emoji(prev) ? 2 : width;
  if (c == 0xFE0E) return props.emoji(prev) ? 1 : width;
  if (c == 0x20E3) return (base >= U'0' && base <= U'9') || base == U'#' || base == U'*' ? 2 : width;
  if (prev == 0x200D && props.emoji(c)) return 2;  // a joined emoji sequence is one emoji wide
  if (second && regional_indicator(prev) && regional_indicator(c)) return 2;
  if (c >= 0x1F3FB && c <= 0x1F3FF && props.emoji(prev)) return 2;  // a skin tone modifier
  return width + props.width(c);
}

// cluster_width() of two code points, inline for the joining of emoji.
inline int cluster_width(char32_t base, char32_t next) {
  const CharProperties props;
  return cluster_width_step(props, props.width(base), base, base, next, true);
}

namespace grapheme {
// utf8proc's boundary classes, 0 (the start of text) to 20.
constexpr int kClasses = 21;
// Whether a boundary comes between a state (the class of the code point
// before, folded for emoji and regional indicators) and a code point's
// class, and the state after it.
struct Step {
  bool boundary;
  uint8_t next;
};
extern const std::array<std::array<Step, kClasses>, kClasses> kSteps;
}  // namespace grapheme

// Extended grapheme cluster segmentation (UAX #29), fed one code point at a time.
class GraphemeSegmenter {
 public:
  GraphemeSegmenter() = default;
  explicit GraphemeSegmenter(char32_t first) : last_(first), started_(true) {}

  // Moves past `c`; returns whether there was a boundary before it.
  bool push(char32_t c) {
    if (!started_) {
      started_ = true;
      last_ = c;
      return true;
    }
    const grapheme::Step step = step_to(c);
    state_ = step.next;
    last_ = c;
    return step.boundary;
  }
  // Moves past `c` if it continues the cluster; returns whether it did.
  bool extend(char32_t c) {
    if (!started_) return false;
    const grapheme::Step step = step_to(c);
    if (step.boundary) return false;
    state_ = step.next;
    last_ = c;
    return true;
  }

 private:
  // Only the new code point's class is looked up; the state stands for the
  // ones before (the first code point's class is looked up when it is left).
  grapheme::Step step_to(char32_t c) const {
    const CharProperties props;
    const int state = state_ == 0 ? props.boundclass(last_) : state_;
    return grapheme::kSteps[state][props.boundclass(c)];
  }

  int32_t state_ = 0;
  char32_t last_ = 0;
  bool started_ = false;
};

}  // namespace tivask::terminal
