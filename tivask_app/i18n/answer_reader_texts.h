#pragma once
// Texts of the AI answer reader: why it has no usable answer, and the fence
// that shows an answer as a source listing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

// The reader renders answers up to this size.
inline constexpr std::uint64_t kReaderLimitKib = 128;

enum class ReaderNoticeKind : std::uint8_t { none, missing_answer, too_large };

struct ReaderNotice {
  ReaderNoticeKind kind = ReaderNoticeKind::none;
  std::uint64_t bytes = 0;  // too_large: the answer's size
};

std::optional<std::string> reader_answer_notice(const ReaderNotice& notice, UiLanguage language);

// The text inside a backtick fence one longer than its longest backtick run
// (at least three), with the info string "text".
std::string markdown_text_fence(std::string_view text);

}  // namespace tivask::i18n
