#include "tivask_config/binding_values.h"

#include <fmt/format.h>

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

// Calls `piece` with every "|"-separated piece, trimmed and lower-cased.
template <class Piece>
Status for_each_piece(const std::string& text, Piece&& piece) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('|', start);
    std::string part = unicode_lower(trim_unicode(std::string_view(text).substr(start, end - start)));
    if (auto ok = piece(part); !ok) return ok;
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

}  // namespace

Result<ModifiersState> read_modifiers(const toml::node& value) {
  auto text = read_string(value);
  if (!text) return fail(text.error());
  ModifiersState out;
  auto ok = for_each_piece(*text, [&](const std::string& piece) -> Status {
    if (piece == "shift") out.bits |= kShift;
    else if (piece == "control") out.bits |= kControl;
    else if (piece == "alt" || piece == "option") out.bits |= kAlt;
    else if (piece == "super" || piece == "command") out.bits |= kSuper;
    else if (piece != "none") return fail(read_error(fmt::format("unknown modifier {:?}", piece)));
    return {};
  });
  if (!ok) return fail(ok.error());
  return out;
}

Result<ModeWrapper> read_binding_mode(const toml::node& value) {
  auto text = read_string(value);
  if (!text) return fail(text.error());
  ModeWrapper out;
  auto ok = for_each_piece(*text, [&](const std::string& piece) -> Status {
    std::string_view word = piece;
    bool negated = word.starts_with('~');
    if (negated) word.remove_prefix(1);
    std::uint8_t bit = 0;
    if (word == "appcursor") bit = kAppCursor;
    else if (word == "appkeypad") bit = kAppKeypad;
    else if (word == "alt") bit = kAltScreen;
    else if (word == "vi") bit = kVi;
    else if (word == "search") bit = kSearch;
    else return fail(read_error(fmt::format("unknown mode {:?}", piece)));
    (negated ? out.not_mode : out.mode) |= bit;
    return {};
  });
  if (!ok) return fail(ok.error());
  return out;
}

Result<BindingKeyValue> read_binding_key_value(const toml::node& value) {
  if (value.is_integer()) {
    auto code = read_integer<std::uint32_t>(value);
    if (!code) return fail(code.error());
    return BindingKeyValue{*code};
  }
  if (const auto* s = value.as_string()) return BindingKeyValue{s->get()};
  return fail(invalid_type(value, "a key name or scan code"));
}

}  // namespace tivask::config
