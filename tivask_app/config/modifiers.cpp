#include "tivask_app/config/modifiers.h"

#include "tivask_app/config/bar_words.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

constexpr std::string_view expected_mods = "None or a subset of Shift|Control|Super|Command|Alt|Option";

struct ModWord {
  std::string_view word;
  std::uint8_t flag;
};

constexpr ModWord mod_words[] = {
    {"none", 0}, {"shift", ModifierSet::shift}, {"control", ModifierSet::control}, {"alt", ModifierSet::alt},
    {"option", ModifierSet::alt}, {"super", ModifierSet::super_key}, {"command", ModifierSet::super_key},
};

}  // namespace

Result<ModifierSet> read_mods(const toml::node& value) {
  const auto text = text_of(value);
  if (!text) return fail(invalid_type(value, expected_mods));
  ModifierSet set;
  const auto rejected = find_rejected_bar_word(*text, [&](const std::string& word) {
    for (const auto& entry : mod_words) {
      if (entry.word == word) {
        set.bits |= entry.flag;
        return true;
      }
    }
    return false;
  });
  if (rejected) return fail(invalid_value("string " + quoted_text(*rejected), expected_mods));
  return set;
}

}  // namespace tivask::config
