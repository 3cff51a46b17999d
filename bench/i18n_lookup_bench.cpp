// Catalogue lookups by key and by English text beside a hash map over the same
// strings; the catalogue's indexes should not be slower. Each iteration looks
// up every key or text once: items_per_second is lookups per second.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tivask_app/i18n/catalogue.h"

namespace {

using tivask::i18n::CatalogueEntry;
using tivask::i18n::UiLanguage;

std::vector<std::string_view> all_keys() {
  std::vector<std::string_view> keys;
  for (std::size_t e = 0; e < tivask::i18n::kCatalogueEntryCount; ++e) {
    keys.push_back(tivask::i18n::catalogue_key(static_cast<CatalogueEntry>(e)));
  }
  return keys;
}

std::vector<std::string_view> all_english() {
  std::vector<std::string_view> texts;
  for (std::size_t e = 0; e < tivask::i18n::kCatalogueEntryCount; ++e) {
    texts.push_back(tivask::i18n::catalogue_text(UiLanguage::en_us, static_cast<CatalogueEntry>(e)));
  }
  return texts;
}

// Copies, so neither side compares pointers into the catalogue's own storage.
std::vector<std::string> owned(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

std::unordered_map<std::string_view, int> baseline(const std::vector<std::string_view>& views) {
  std::unordered_map<std::string_view, int> map;
  for (std::size_t i = 0; i < views.size(); ++i) map.emplace(views[i], static_cast<int>(i));
  return map;
}

void BM_KeyIndex(benchmark::State& state) {
  const std::vector<std::string> keys = owned(all_keys());
  for (auto _ : state) {
    for (const std::string& key : keys) benchmark::DoNotOptimize(tivask::i18n::i18n_key_index(key));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_KeyIndex);

void BM_KeyUnorderedMapBaseline(benchmark::State& state) {
  const std::vector<std::string_view> views = all_keys();
  const std::unordered_map<std::string_view, int> map = baseline(views);
  const std::vector<std::string> keys = owned(views);
  for (auto _ : state) {
    for (const std::string& key : keys) {
      const auto it = map.find(key);
      benchmark::DoNotOptimize(it == map.end() ? -1 : it->second);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_KeyUnorderedMapBaseline);

void BM_TextIndex(benchmark::State& state) {
  const std::vector<std::string> texts = owned(all_english());
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(tivask::i18n::i18n_text_index(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TextIndex);

void BM_TextUnorderedMapBaseline(benchmark::State& state) {
  const std::vector<std::string_view> views = all_english();
  const std::unordered_map<std::string_view, int> map = baseline(views);
  const std::vector<std::string> texts = owned(views);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      const auto it = map.find(text);
      benchmark::DoNotOptimize(it == map.end() ? -1 : it->second);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TextUnorderedMapBaseline);

void BM_TranslateTextJapanese(benchmark::State& state) {
  const std::vector<std::string> texts = owned(all_english());
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(tivask::i18n::translate_text(UiLanguage::ja_jp, "", text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TranslateTextJapanese);

}  // namespace
