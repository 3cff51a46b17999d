#include "tivask_app/i18n/catalogue.h"

#include <bit>
#include <cstring>

namespace tivask::i18n {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the index hash reads bytes as little-endian words");
static_assert(generated::kLanguageCount == kUiLanguageCount);

std::uint64_t load(const char* data, std::size_t size) {
  std::uint64_t word = 0;
  std::memcpy(&word, data, size);
  return word;
}

// Mixes the first, middle and last eight bytes with the length: enough to
// spread the catalogue's keys and texts, cheaper than hashing every byte. The
// generator computes the same function to fill the slots.
std::uint64_t index_hash(std::string_view text, std::uint64_t seed) {
  const std::size_t n = text.size();
  const std::size_t k = n < 8 ? n : 8;
  const std::uint64_t head = load(text.data(), k);
  const std::uint64_t middle = load(text.data() + (n - k) / 2, k);
  const std::uint64_t tail = load(text.data() + (n - k), k);
  std::uint64_t h = (head ^ seed) * 0x9E3779B97F4A7C15ull;
  h ^= (middle + n) * 0xC2B2AE3D27D4EB4Full;
  h ^= (tail ^ (h >> 29)) * 0x165667B19E3779F9ull;
  h ^= h >> 32;
  return h;
}

template <std::size_t SlotCount, class StoredText>
std::int64_t find(const std::int16_t (&slots)[SlotCount], std::uint64_t seed,
                  std::string_view text, StoredText stored) {
  static_assert(std::has_single_bit(SlotCount));
  std::size_t slot = index_hash(text, seed) & (SlotCount - 1);
  while (true) {
    const std::int16_t entry = slots[slot];
    if (entry < 0) return -1;
    if (stored(entry) == text) return entry;
    slot = (slot + 1) & (SlotCount - 1);
  }
}

std::size_t block(UiLanguage language) { return static_cast<std::size_t>(language); }

}  // namespace

std::string_view catalogue_key(CatalogueEntry entry) { return generated::kKeys[entry]; }

std::string_view catalogue_text(UiLanguage language, CatalogueEntry entry) {
  return generated::kTexts[block(language)][entry];
}

std::int64_t i18n_key_index(std::string_view key) {
  if (key.size() < generated::kKeyMinLength || key.size() > generated::kKeyMaxLength) return -1;
  return find(generated::kKeySlots, generated::kKeySeed, key,
              [](std::int16_t entry) { return generated::kKeys[entry]; });
}

std::int64_t i18n_text_index(std::string_view english) {
  if (english.size() < generated::kTextMinLength || english.size() > generated::kTextMaxLength) {
    return -1;
  }
  return find(generated::kTextSlots, generated::kTextSeed, english, [](std::int16_t entry) {
    return generated::kTexts[block(UiLanguage::en_us)][entry];
  });
}

std::string_view translate_text(UiLanguage language, std::string_view zh_cn,
                                std::string_view english) {
  if (language == UiLanguage::zh_cn) return zh_cn;
  if (language == UiLanguage::en_us) return english;
  const std::int64_t entry = i18n_text_index(english);
  if (entry < 0) return english;
  return catalogue_text(language, static_cast<CatalogueEntry>(entry));
}

std::string_view translate_key(UiLanguage language, std::string_view key) {
  const std::int64_t entry = i18n_key_index(key);
  if (entry < 0) return key;
  return catalogue_text(language, static_cast<CatalogueEntry>(entry));
}

}  // namespace tivask::i18n
