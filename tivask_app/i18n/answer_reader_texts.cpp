#include "tivask_app/i18n/answer_reader_texts.h"

#include <algorithm>

#include "tivask_app/i18n/catalogue.h"
#include "tivask_app/i18n/format.h"

namespace tivask::i18n {

std::optional<std::string> reader_answer_notice(const ReaderNotice& notice, UiLanguage language) {
  switch (notice.kind) {
    case ReaderNoticeKind::none:
      return std::nullopt;
    case ReaderNoticeKind::missing_answer:
      return std::string(catalogue_text(language, catalogue_entry("reader.missing_answer")));
    case ReaderNoticeKind::too_large:
      return format_i18n_template(
          catalogue_text(language, catalogue_entry("reader.answer_too_large")),
          {{"bytes", std::to_string(notice.bytes)}, {"limit", std::to_string(kReaderLimitKib)}});
  }
  return std::nullopt;
}

std::string markdown_text_fence(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (char c : text) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  const std::string fence(longest < 3 ? 3 : longest + 1, '`');
  std::string out;
  out.reserve(text.size() + 2 * fence.size() + 8);
  out.append(fence).append("text\n").append(text).append("\n").append(fence).append("\n");
  return out;
}

}  // namespace tivask::i18n
