#pragma once
// Messages of the three-way merge editor, held as data and turned into text
// in the language of the moment they are shown.

#include <string>
#include <variant>

#include "tivask_app/i18n/catalogue.h"

namespace tivask::i18n {

// The merge editor refuses versions and results above this many MiB.
inline constexpr int kMergeLimitMib = 8;

struct MergeEntry {
  CatalogueEntry entry;
};
struct MergeWithError {
  CatalogueEntry entry;
  std::string error;
};
// A failure about one version: `part` names it (merge.ours, merge.theirs,
// merge.result).
struct MergePart {
  CatalogueEntry entry;
  CatalogueEntry part;
};
struct MergeLimit {
  CatalogueEntry entry;
};
struct MergeRaw {
  std::string text;
};
using MergeMessage = std::variant<MergeEntry, MergeWithError, MergePart, MergeLimit, MergeRaw>;

std::string merge_message_text(const MergeMessage& message, UiLanguage language);

}  // namespace tivask::i18n
