#pragma once
// The open grapheme cluster of the cell printed last, so that a following
// emoji part or combining character can join it.

#include "tivask_terminal/unicode/char_width.h"

namespace tivask::terminal {

struct JoinState {
  GraphemeSegmenter segmenter;
  char32_t last_joined = 0;
  char32_t last_joined_emoji = 0;
  bool emoji_joined = false;
};

}  // namespace tivask::terminal
