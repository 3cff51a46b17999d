#pragma once
// Matching a settings word against a table of accepted spellings: the data of
// each word-valued key lives in one table, the matching in one place.

#include <optional>
#include <span>
#include <string_view>

#include "tivask_settings/ascii_case.h"

namespace tivask::settings {

template <class Value>
struct SettingsWord {
  std::string_view word;
  Value value;
};

enum class WordCase { ignore_ascii, exact };

// The value of the first spelling equal to `text` (which the caller trimmed).
template <class Value>
std::optional<Value> match_settings_word(std::string_view text, std::span<const SettingsWord<Value>> words,
                                         WordCase word_case = WordCase::ignore_ascii) {
  for (const auto& entry : words) {
    if (word_case == WordCase::exact ? entry.word == text : ascii_iequals(entry.word, text)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace tivask::settings
