#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivask::terminal {

enum class CursorShape : uint8_t { Block = 0, Underline = 1, Beam = 2, HollowBlock = 3, Hidden = 4 };

struct CursorStyle {
  CursorShape shape = CursorShape::Block;
  bool blinking = false;
  bool operator==(const CursorStyle&) const = default;
};

enum class Osc52 : uint8_t { Disabled = 0, OnlyCopy = 1, OnlyPaste = 2, CopyPaste = 3 };

struct TermConfig {
  std::string semantic_escape_chars = ",│`|:\"' ()[]{}<>\t";
  std::size_t scrolling_history = 10000;
  CursorStyle default_cursor_style;
  std::optional<CursorStyle> vi_mode_cursor_style;
  bool kitty_keyboard = false;
  bool bottom_anchored_short_views = false;
  Osc52 osc52 = Osc52::OnlyCopy;
};

}  // namespace tivask::terminal
