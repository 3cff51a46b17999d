#include "tivask_app/config/toml_value_text.h"

#include <fmt/format.h>

#include <sstream>

namespace tivask::config {
namespace {

std::string float_text(double value) {
  std::string text = fmt::format("{}", value);
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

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

std::string describe_value(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::boolean: return fmt::format("boolean `{}`", node.as_boolean()->get());
    case toml::node_type::integer: return fmt::format("integer `{}`", node.as_integer()->get());
    case toml::node_type::floating_point: return fmt::format("floating point `{}`", float_text(node.as_floating_point()->get()));
    case toml::node_type::string: return "string " + debug_quoted(node.as_string()->get());
    case toml::node_type::array: return "sequence";
    case toml::node_type::table: return "map";
    default: return "string " + debug_quoted(string_or_datetime(node).value_or(""));
  }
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

Error invalid_type(const toml::node& node, std::string_view expected) {
  return Error::invalid_data(fmt::format("invalid type: {}, expected {}", describe_value(node), expected));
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
