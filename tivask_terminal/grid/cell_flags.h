#pragma once

#include <cstdint>

#include "tivask_terminal/bit_flags.h"

namespace tivask::terminal {

enum class CellFlags : uint16_t {
  NONE = 0,
  INVERSE = 0x0001,
  BOLD = 0x0002,
  ITALIC = 0x0004,
  UNDERLINE = 0x0008,
  // Last cell of a row whose text continues on the next row.
  WRAPPED = 0x0010,
  WIDE_CHAR = 0x0020,
  WIDE_SPACER = 0x0040,
  DIM = 0x0080,
  HIDDEN = 0x0100,
  STRIKETHROUGH = 0x0200,
  // Placeholder in the last column for a wide character that moved to the next row.
  LEADING_WIDE_SPACER = 0x0400,
  DOUBLE_UNDERLINE = 0x0800,
  CURLY_UNDERLINE = 0x1000,
  DOTTED_UNDERLINE = 0x2000,
  DASHED_UNDERLINE = 0x4000,

  ALL_UNDERLINES = 0x7808,
  BOLD_DIM = 0x0082,
  // Flags that make a cell differ from a blank one.
  NON_EMPTY_MASK = 0x7E59,
};

template <>
struct enable_bit_flags<CellFlags> : std::true_type {};

}  // namespace tivask::terminal
