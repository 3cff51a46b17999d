#pragma once
// Motions of the terminal's vi mode, by their lower-case names.

#include <cstdint>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

enum class ViMotion : std::uint8_t {
  Up, Down, Left, Right, First, Last, FirstOccupied, High, Middle, Low, SemanticLeft, SemanticRight,
  SemanticLeftEnd, SemanticRightEnd, WordLeft, WordRight, WordLeftEnd, WordRightEnd, Bracket, ParagraphUp,
  ParagraphDown
};

// `lowered` must already be lower-case; matched byte for byte.
Result<ViMotion> vi_motion_from_str(std::string_view lowered);

// The variant name ("FirstOccupied").
std::string_view vi_motion_name(ViMotion motion);

}  // namespace tivask::config
