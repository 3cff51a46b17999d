#include "tivask_app/i18n/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

// Counts this thread's allocations, to show that lookups make none.
namespace {
thread_local std::size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tivask::i18n {
namespace {

constexpr UiLanguage kAllLanguages[] = {
    UiLanguage::zh_cn, UiLanguage::en_us, UiLanguage::zh_tw, UiLanguage::fr_fr,
    UiLanguage::de_de, UiLanguage::es_es, UiLanguage::pt_br, UiLanguage::it_it,
    UiLanguage::ru_ru, UiLanguage::ja_jp, UiLanguage::ko_kr,
};

TEST(CatalogueTest, EntriesAreNumberedByKeyByteOrder) {
  const struct {
    std::string_view key;
    std::int64_t entry;
  } cases[] = {
      {"ai_hooks.announced", 0},
      {"cloud.s3", 177},
      {"common.no", 379},
      {"settings.input.backup_secret", 1206},
      {"settings.sidebar.ssh", 1428},
      {"workspace.search_commands", 1948},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(i18n_key_index(c.key), c.entry) << c.key;
    EXPECT_EQ(catalogue_key(static_cast<CatalogueEntry>(c.entry)), c.key);
  }
  static_assert(catalogue_entry("common.no") == 379);
  EXPECT_EQ(kCatalogueEntryCount, 1949u);
}

TEST(CatalogueTest, EveryKeyFindsItsOwnEntry) {
  for (std::size_t entry = 0; entry < kCatalogueEntryCount; ++entry) {
    const std::string_view key = catalogue_key(static_cast<CatalogueEntry>(entry));
    ASSERT_EQ(i18n_key_index(key), static_cast<std::int64_t>(entry)) << key;
    if (entry > 0) {
      EXPECT_LT(catalogue_key(static_cast<CatalogueEntry>(entry - 1)), key);
    }
  }
}

TEST(CatalogueTest, KeyMatchIsExact) {
  for (std::string_view text : {"Cloud.s3", " cloud.s3", "cloud.s3 ", "cloud.s", "cloud.s33", "",
                                "cloud", "settings.quick_terminal"}) {
    EXPECT_EQ(i18n_key_index(text), -1) << '"' << text << '"';
  }
}

TEST(CatalogueTest, TextIndexMatchesEnglishExactly) {
  const struct {
    std::string_view english;
    std::int64_t entry;
  } cases[] = {
      {"No", catalogue_entry("common.no")},
      {"Loading...", catalogue_entry("common.loading")},
      // Shared by entries that agree in every language: the highest one.
      {"Loading image…", catalogue_entry("image.loading")},
      {"Follow system", catalogue_entry("settings.network.mode.system")},
      // Shared by entries whose translations differ: ambiguous.
      {"Cancel", -1},
      {"English", -1},
      {"no", -1},
      {"No ", -1},
      {"Loading…", -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(i18n_text_index(c.english), c.entry) << c.english;
  }
}

TEST(CatalogueTest, EveryUnambiguousEnglishTextFindsAnEntryWithThatText) {
  std::map<std::string_view, std::vector<CatalogueEntry>> by_text;
  for (std::size_t entry = 0; entry < kCatalogueEntryCount; ++entry) {
    const auto e = static_cast<CatalogueEntry>(entry);
    by_text[catalogue_text(UiLanguage::en_us, e)].push_back(e);
  }
  for (const auto& [text, entries] : by_text) {
    const std::int64_t found = i18n_text_index(text);
    const bool all_agree = std::all_of(entries.begin(), entries.end(), [&](CatalogueEntry e) {
      return std::all_of(std::begin(kAllLanguages), std::end(kAllLanguages), [&](UiLanguage l) {
        return catalogue_text(l, e) == catalogue_text(l, entries.front());
      });
    });
    EXPECT_EQ(found, all_agree ? entries.back() : -1) << text;
  }
}

TEST(CatalogueTest, TranslateTextUsesLiteralsForChineseAndEnglish) {
  EXPECT_EQ(translate_text(UiLanguage::zh_cn, "取消", "Cancel"), "取消");
  EXPECT_EQ(translate_text(UiLanguage::en_us, "取消", "Cancel"), "Cancel");
  // Ambiguous in the catalogue: the other languages show the English literal.
  EXPECT_EQ(translate_text(UiLanguage::fr_fr, "取消", "Cancel"), "Cancel");
  EXPECT_EQ(translate_key(UiLanguage::fr_fr, "common.cancel"), "Annuler");
  // A text in no entry.
  EXPECT_EQ(translate_text(UiLanguage::zh_cn, "不存在", "No such text here"), "不存在");
  EXPECT_EQ(translate_text(UiLanguage::ja_jp, "不存在", "No such text here"),
            "No such text here");
  // A catalogue text reaches the other languages through its English text.
  EXPECT_EQ(translate_text(UiLanguage::ja_jp, "否", "No"),
            catalogue_text(UiLanguage::ja_jp, catalogue_entry("common.no")));
}

TEST(CatalogueTest, TranslateKeyReadsTheCatalogueInEveryLanguage) {
  EXPECT_EQ(translate_key(UiLanguage::zh_cn, "language.system"), "跟随系统");
  EXPECT_EQ(translate_key(UiLanguage::en_us, "language.system"), "Follow system");
  // Korean has no text of its own here: the block holds the English text.
  EXPECT_EQ(translate_key(UiLanguage::ko_kr, "settings.input.backup_secret"),
            "Credentials are stored only in the system credential manager");
  for (UiLanguage language : kAllLanguages) {
    EXPECT_EQ(translate_key(language, "not.a_key"), "not.a_key");
    EXPECT_EQ(translate_key(language, "Cancel"), "Cancel");
  }
}

TEST(CatalogueTest, LookupsAllocateNothing) {
  const std::size_t before = g_allocations;
  std::int64_t sum = 0;
  for (UiLanguage language : kAllLanguages) {
    sum += i18n_key_index("settings.sidebar.ssh") + i18n_key_index("missing.key_here");
    sum += i18n_text_index("No") + i18n_text_index("Cancel") + i18n_text_index("absent text");
    sum += static_cast<std::int64_t>(translate_text(language, "否", "No").size());
    sum += static_cast<std::int64_t>(translate_key(language, "common.cancel").size());
    sum += static_cast<std::int64_t>(catalogue_text(language, catalogue_entry("cloud.s3")).size());
  }
  EXPECT_EQ(g_allocations, before);
  EXPECT_GT(sum, 0);
}

TEST(CatalogueTest, LanguageNamesInTheirOwnBlocks) {
  const CatalogueEntry self = catalogue_entry("language.self_name");
  for (UiLanguage language : kAllLanguages) {
    EXPECT_EQ(catalogue_text(language, self), ui_language_native_name(language));
    EXPECT_EQ(catalogue_text(language, catalogue_entry("language.en_us")), "English");
    EXPECT_EQ(catalogue_text(language, catalogue_entry("language.zh_cn")),
              language == UiLanguage::en_us ? "Simplified Chinese" : "简体中文");
  }
}

TEST(CatalogueTest, UntranslatedEntriesShareTheEnglishText) {
  const CatalogueEntry entry = catalogue_entry("settings.input.backup_secret");
  const std::string_view english = catalogue_text(UiLanguage::en_us, entry);
  EXPECT_EQ(catalogue_text(UiLanguage::ko_kr, entry).data(), english.data());
}

// Placeholder names as the formatter reads them, escapes skipped.
std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < text.size();) {
    if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) {
      i += 2;
    } else if (text[i] == '{') {
      const std::size_t end = text.find('}', i + 1);
      if (end == std::string_view::npos) break;
      names.emplace_back(text.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      ++i;
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CatalogueTest, EveryTextIsOneLineWithTheEnglishPlaceholders) {
  for (std::size_t entry = 0; entry < kCatalogueEntryCount; ++entry) {
    const auto e = static_cast<CatalogueEntry>(entry);
    const auto english = placeholders(catalogue_text(UiLanguage::en_us, e));
    for (UiLanguage language : kAllLanguages) {
      const std::string_view text = catalogue_text(language, e);
      EXPECT_GE(text.size(), 2u) << catalogue_key(e);
      EXPECT_EQ(text.find_first_of("\t\r\n"), std::string_view::npos) << catalogue_key(e);
      EXPECT_EQ(placeholders(text), english) << catalogue_key(e);
    }
  }
}

}  // namespace
}  // namespace tivask::i18n
