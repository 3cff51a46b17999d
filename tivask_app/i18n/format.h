#pragma once
// Filling the named placeholders of a translated text: "Delete {name}?".

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::i18n {

struct TemplateArg {
  std::string_view name;
  std::string_view value;  // finished text: numbers are formatted by the caller
};

// Replaces each {name} by the value of the first argument of that name; "{{"
// and "}}" stand for one brace. Unknown names, an unclosed "{" and a stray
// "}" stay as written, and values are never scanned again.
std::string format_i18n_template(std::string_view text, std::span<const TemplateArg> args);
inline std::string format_i18n_template(std::string_view text,
                                        std::initializer_list<TemplateArg> args) {
  return format_i18n_template(text, std::span<const TemplateArg>(args.begin(), args.size()));
}

// The key's catalogue text (or the key itself) with {status} in decimal.
std::string translate_key_with_status(UiLanguage language, std::string_view key,
                                      std::uint16_t status);

}  // namespace tivask::i18n
