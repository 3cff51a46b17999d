#pragma once
// Words joined by "|" (Control|Shift, Vi|~Alt): each piece is trimmed of
// white space and lower-cased before it is offered.

#include <optional>
#include <string>
#include <string_view>

#include "tivask_config/unicode_text.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::config {

// Offers every word to `accept` from left to right; returns the first piece
// (as written) that it refuses, or none when all were accepted. An empty
// text, or two bars in a row, give an empty piece.
template <class Accept>
std::optional<std::string_view> find_rejected_bar_word(std::string_view text, Accept&& accept) {
  while (true) {
    const auto bar = text.find('|');
    const std::string_view piece = text.substr(0, bar);
    if (!accept(full_case_lower(settings::trim_unicode(piece)))) return piece;
    if (bar == std::string_view::npos) return std::nullopt;
    text.remove_prefix(bar + 1);
  }
}

}  // namespace tivask::config
