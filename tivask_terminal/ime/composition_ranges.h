#pragma once
// The input method's view of a pane: the text it is composing (the marked
// text, not yet sent to the shell) and the answers to its questions about it.
// Offsets count UTF-16 code units from the start of the marked text; the
// caret is always reported at its end, and no document text is offered.
// The pane's view owns one and runs on the UI thread; nothing here locks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tivask::terminal {

struct Utf16Range {
  std::size_t start = 0;
  std::size_t end = 0;  // exclusive
  bool operator==(const Utf16Range&) const = default;
};

struct Utf16Selection {
  Utf16Range range;
  bool reversed = false;
  bool operator==(const Utf16Selection&) const = default;
};

struct InputMethodBounds {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const InputMethodBounds&) const = default;
};

// What the view does after dropping the composition.
enum class UnmarkEffect {
  RestartCursorBlink,  // there was marked text: show the cursor, restart its blink, redraw
  RedrawOnly,          // there was none: only redraw
};

// UTF-16 code units of a valid UTF-8 text, counted without converting it.
std::size_t utf16_length(std::string_view utf8);

class CompositionRanges {
 public:
  std::optional<std::string> marked_text;
  // Stored by the rendering element each time it paints the pane.
  InputMethodBounds input_method_bounds;

  // 0 .. length of the marked text; nothing without marked text.
  std::optional<Utf16Range> marked_text_range() const;
  // The empty range at the end of the marked text (0 .. 0 without it).
  Utf16Selection selected_text_range(bool ignore_disabled_input) const;
  // Drops the composition.
  UnmarkEffect unmark_text();
  // No text is offered for any range.
  std::optional<std::string> text_for_range(Utf16Range range) const;
  // The latest bounds, whatever the range.
  InputMethodBounds bounds_for_range(Utf16Range range) const;
};

}  // namespace tivask::terminal
