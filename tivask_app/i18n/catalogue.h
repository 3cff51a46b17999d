#pragma once
// The translation catalogue: every user-visible text in eleven languages,
// named by dotted keys and numbered by the keys' byte order. All lookups are
// allocation-free and return views into constant data that live for the run.

#include <cstdint>
#include <string_view>

#include "mirvol_i18n/catalogue_generated.h"
#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

// An entry number, 0 to entry_count() - 1.
using CatalogueEntry = std::uint16_t;

inline constexpr std::size_t kCatalogueEntryCount = generated::kEntryCount;

// The entry of a key named in the source; an unknown key does not compile.
consteval CatalogueEntry catalogue_entry(std::string_view key) {
  std::size_t low = 0;
  std::size_t high = generated::kEntryCount;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const std::string_view probe = generated::kKeys[middle];
    if (probe == key) return static_cast<CatalogueEntry>(middle);
    if (probe < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  throw "not a translation catalogue key";
}

// The key of an entry.
std::string_view catalogue_key(CatalogueEntry entry);

// The entry's text in the language's block (the English text where the
// language has none of its own).
std::string_view catalogue_text(UiLanguage language, CatalogueEntry entry);

// The key's entry number, or -1.
std::int64_t i18n_key_index(std::string_view key);

// The entry that an English text stands for, or -1. A text shared by entries
// whose translations differ is ambiguous and answers -1; shared by entries that
// agree in every language, it answers the highest of them.
std::int64_t i18n_text_index(std::string_view english);

// A call site's Simplified-Chinese and English pair in the given language:
// the literals themselves for those two, the catalogue's text for the others,
// the English literal where the catalogue has no single entry for it.
std::string_view translate_text(UiLanguage language, std::string_view zh_cn,
                                std::string_view english);

// A key chosen at run time: its catalogue text, or the key itself.
std::string_view translate_key(UiLanguage language, std::string_view key);

}  // namespace tivask::i18n
