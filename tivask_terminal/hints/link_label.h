#pragma once
// The label shown while the pointer rests on a link: the link's display form,
// shortened from the left to fit the view, then the instruction to open it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_terminal/hints/hint.h"
#include "tivask_terminal/hints/link_services.h"

namespace tivask::terminal {

class Term;

inline constexpr std::string_view kOpenLinkInstruction = "Ctrl+left click to open";

struct LinkHoverLabel {
  std::string text;
  HintMatch hint;
  uint16_t row = 0;  // where the label belongs in the view
  uint16_t column = 0;
};

std::optional<LinkHoverLabel> link_hover_label(const Term& term, const HintMatch& hovered, std::size_t rows,
                                               std::size_t columns, const LinkServices& services = {});

// A link target as shown: without a file:// prefix, percent escapes decoded
// when they decode to UTF-8.
std::string display_uri(std::string_view target);

// Display columns of a text (control characters count 0).
std::size_t display_width(std::string_view text);

// `text` when it fits in `width` columns, else "…" and as much of its end as
// fits in the remaining columns.
std::string truncate_left_to_width(std::string_view text, std::size_t width);

}  // namespace tivask::terminal
