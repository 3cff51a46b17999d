#include "tivask_terminal/ime/composition_ranges.h"

namespace tivask::terminal {

std::size_t utf16_length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    units += byte >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

std::optional<Utf16Range> CompositionRanges::marked_text_range() const {
  if (!marked_text) return std::nullopt;
  return Utf16Range{0, utf16_length(*marked_text)};
}

Utf16Selection CompositionRanges::selected_text_range(bool) const {
  const std::size_t end = marked_text ? utf16_length(*marked_text) : 0;
  return Utf16Selection{Utf16Range{end, end}, false};
}

UnmarkEffect CompositionRanges::unmark_text() {
  const bool had_text = marked_text.has_value();
  marked_text.reset();
  return had_text ? UnmarkEffect::RestartCursorBlink : UnmarkEffect::RedrawOnly;
}

std::optional<std::string> CompositionRanges::text_for_range(Utf16Range) const { return std::nullopt; }

InputMethodBounds CompositionRanges::bounds_for_range(Utf16Range) const { return input_method_bounds; }

}  // namespace tivask::terminal
