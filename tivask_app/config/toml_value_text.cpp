#include "tivask_app/config/toml_value_text.h"

#include <fmt/format.h>

#include <sstream>

namespace tivask::config {

std::string debug_quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += fmt::format("\\u{{{:x}}}", c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::optional<std::string> string_or_datetime(const toml::node& node) {
  if (const auto* s = node.as_string()) return s->get();
  std::ostringstream out;
  if (const auto* v = node.as_date_time()) {
    out << v->get();
  } else if (const auto* d = node.as_date()) {
    out << d->get();
  } else if (const auto* t = node.as_time()) {
    out << t->get();
  } else {
    return std::nullopt;
  }
  return out.str();
}

Error invalid_value(std::string_view unexpected, std::string_view expected) {
  return Error::invalid_data(fmt::format("invalid value: {}, expected {}", unexpected, expected));
}

Error unknown_variant(std::string_view variant, std::string_view expected) {
  return Error::invalid_data(fmt::format("unknown variant `{}`, expected {}", variant, expected));
}

Error unknown_field(std::string_view field, std::string_view expected) {
  return Error::invalid_data(fmt::format("unknown field `{}`, expected {}", field, expected));
}

}  // namespace tivask::config
