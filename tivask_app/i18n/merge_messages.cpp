#include "tivask_app/i18n/merge_messages.h"

#include "tivask_app/i18n/format.h"
#include "tivask_app/i18n/overloaded.h"

namespace tivask::i18n {

std::string merge_message_text(const MergeMessage& message, UiLanguage language) {
  const std::string limit = std::to_string(kMergeLimitMib);
  return std::visit(
      Overloaded{
          [&](const MergeEntry& m) { return std::string(catalogue_text(language, m.entry)); },
          [&](const MergeWithError& m) {
            return format_i18n_template(catalogue_text(language, m.entry), {{"error", m.error}});
          },
          [&](const MergePart& m) {
            return format_i18n_template(
                catalogue_text(language, m.entry),
                {{"part", catalogue_text(language, m.part)}, {"limit", limit}});
          },
          [&](const MergeLimit& m) {
            return format_i18n_template(catalogue_text(language, m.entry), {{"limit", limit}});
          },
          [](const MergeRaw& m) { return m.text; },
      },
      message);
}

}  // namespace tivask::i18n
