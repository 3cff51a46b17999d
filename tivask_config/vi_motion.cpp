#include "tivask_config/vi_motion.h"

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

constexpr std::string_view kNames[] = {
    "up", "down", "left", "right", "first", "last", "firstoccupied", "high", "middle", "low", "semanticleft",
    "semanticright", "semanticleftend", "semanticrightend", "wordleft", "wordright", "wordleftend", "wordrightend",
    "bracket", "paragraphup", "paragraphdown"};

constexpr std::string_view kVariants[] = {
    "Up", "Down", "Left", "Right", "First", "Last", "FirstOccupied", "High", "Middle", "Low", "SemanticLeft",
    "SemanticRight", "SemanticLeftEnd", "SemanticRightEnd", "WordLeft", "WordRight", "WordLeftEnd", "WordRightEnd",
    "Bracket", "ParagraphUp", "ParagraphDown"};

}  // namespace

Result<ViMotion> vi_motion_from_str(std::string_view lowered) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == lowered) return static_cast<ViMotion>(i);
  return fail(unknown_variant(lowered, kNames));
}

std::string_view vi_motion_name(ViMotion motion) { return kVariants[static_cast<std::size_t>(motion)]; }

}  // namespace tivask::config
