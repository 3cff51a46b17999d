#include "tivask_app/i18n/format.h"

#include <charconv>

#include "tivask_app/i18n/catalogue.h"

namespace tivask::i18n {

std::string format_i18n_template(std::string_view text, std::span<const TemplateArg> args) {
  std::size_t capacity = text.size();
  for (const TemplateArg& arg : args) capacity += arg.value.size();
  std::string out;
  out.reserve(capacity);

  // Braces are ASCII and never occur inside a multi-byte UTF-8 sequence, so a
  // byte search splits no character.
  while (true) {
    const std::size_t brace = text.find_first_of("{}");
    if (brace == std::string_view::npos) {
      out.append(text);
      return out;
    }
    out.append(text.substr(0, brace));
    text.remove_prefix(brace);
    if (text.size() >= 2 && text[1] == text[0]) {
      out.push_back(text[0]);
      text.remove_prefix(2);
      continue;
    }
    if (text[0] == '}') {
      out.push_back('}');
      text.remove_prefix(1);
      continue;
    }
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos) {
      out.append(text);
      return out;
    }
    const std::string_view name = text.substr(1, close - 1);
    const std::string_view placeholder = text.substr(0, close + 1);
    const TemplateArg* match = nullptr;
    for (const TemplateArg& arg : args) {
      if (arg.name == name) {
        match = &arg;
        break;
      }
    }
    out.append(match ? match->value : placeholder);
    text.remove_prefix(close + 1);
  }
}

std::string translate_key_with_status(UiLanguage language, std::string_view key,
                                      std::uint16_t status) {
  char digits[8];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), status).ptr;
  return format_i18n_template(translate_key(language, key),
                              {{"status", std::string_view(digits, end - digits)}});
}

}  // namespace tivask::i18n
