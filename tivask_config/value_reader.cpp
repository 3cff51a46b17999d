#include "tivask_config/value_reader.h"

#include <fmt/format.h>

#include <sstream>

#include "tivask_config/unicode_text.h"

namespace tivask::config {

namespace {

std::string float_text(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  std::string out = fmt::format("{}", x);
  if (out.find_first_of(".eE") == std::string::npos) out += ".0";
  return out;
}

template <class T>
std::string streamed(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

std::string describe_value(const toml::node& value) {
  switch (value.type()) {
    case toml::node_type::string: return "string " + quoted_text(value.as_string()->get());
    case toml::node_type::integer: return fmt::format("integer `{}`", value.as_integer()->get());
    case toml::node_type::floating_point:
      return fmt::format("floating point `{}`", float_text(value.as_floating_point()->get()));
    case toml::node_type::boolean: return fmt::format("boolean `{}`", value.as_boolean()->get());
    case toml::node_type::table: return "map";
    case toml::node_type::array: return "sequence";
    case toml::node_type::date: return "date " + quoted_text(streamed(value.as_date()->get()));
    case toml::node_type::time: return "time " + quoted_text(streamed(value.as_time()->get()));
    case toml::node_type::date_time: return "date-time " + quoted_text(streamed(value.as_date_time()->get()));
    default: return "nothing";
  }
}

Error read_error(std::string message) { return Error::invalid_data(std::move(message)); }

Error invalid_type(const toml::node& value, std::string_view expected) {
  return read_error(fmt::format("invalid type: {}, expected {}", describe_value(value), expected));
}

Error invalid_value(const toml::node& value, std::string_view expected) {
  return invalid_value(describe_value(value), expected);
}

Error invalid_value(std::string_view unexpected, std::string_view expected) {
  return read_error(fmt::format("invalid value: {}, expected {}", unexpected, expected));
}

Error invalid_length(std::size_t length, std::string_view expected) {
  return read_error(fmt::format("invalid length {}, expected {}", length, expected));
}

Error unknown_field(std::string_view key, std::span<const std::string_view> expected) {
  if (expected.empty()) return read_error(fmt::format("unknown field `{}`, there are no fields", key));
  if (expected.size() == 1) return read_error(fmt::format("unknown field `{}`, expected `{}`", key, expected[0]));
  if (expected.size() == 2)
    return read_error(fmt::format("unknown field `{}`, expected `{}` or `{}`", key, expected[0], expected[1]));
  return unknown_field(key, one_of(expected));
}

Error unknown_field(std::string_view key, std::string_view expected) {
  return read_error(fmt::format("unknown field `{}`, expected {}", key, expected));
}

Error missing_field(std::string_view key) { return read_error(fmt::format("missing field `{}`", key)); }

Error duplicate_field(std::string_view key) { return read_error(fmt::format("duplicate field `{}`", key)); }

Error unknown_variant(std::string_view given, std::span<const std::string_view> names) {
  return unknown_variant(given, one_of(names));
}

Error unknown_variant(std::string_view given, std::string_view expected) {
  return read_error(fmt::format("unknown variant `{}`, expected {}", given, expected));
}

bool is_none_text(const toml::node& value) {
  const auto* s = value.as_string();
  return s != nullptr && equals_ignore_ascii_case(s->get(), "none");
}

std::optional<std::string> text_of(const toml::node& value) {
  switch (value.type()) {
    case toml::node_type::string: return value.as_string()->get();
    case toml::node_type::date: return streamed(value.as_date()->get());
    case toml::node_type::time: return streamed(value.as_time()->get());
    case toml::node_type::date_time: return streamed(value.as_date_time()->get());
    default: return std::nullopt;
  }
}

Result<bool> read_bool(const toml::node& value) {
  if (const auto* b = value.as_boolean()) return b->get();
  return fail(invalid_type(value, "a boolean"));
}

Result<std::string> read_string(const toml::node& value) {
  if (const auto* s = value.as_string()) return s->get();
  return fail(invalid_type(value, "a string"));
}

Result<std::string> read_text(const toml::node& value) {
  if (auto text = text_of(value)) return std::move(*text);
  return fail(invalid_type(value, "a string"));
}

Result<std::vector<std::string>> read_text_list(const toml::node& value) { return read_list(value, read_text); }

Result<float> read_f32(const toml::node& value) {
  if (const auto* f = value.as_floating_point()) return static_cast<float>(f->get());
  if (const auto* i = value.as_integer()) return static_cast<float>(i->get());
  return fail(invalid_type(value, "f32"));
}

std::string one_of(std::span<const std::string_view> names) { return "one of " + backquoted_list(names); }

Result<std::size_t> read_enum_index(const toml::node& value, std::span<const std::string_view> names) {
  auto text = text_of(value);
  if (!text) return fail(invalid_type(value, one_of(names)));
  std::string lowered = full_case_lower(*text);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (full_case_lower(names[i]) == lowered) return i;
  return fail(unknown_variant(*text, names));
}

Result<std::size_t> read_name_table_index(const toml::node& value, std::span<const std::string_view> names) {
  auto text = text_of(value);
  if (!text) return fail(invalid_type(value, one_of(names)));
  std::string lowered = full_case_lower(*text);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == lowered) return i;
  return fail(unknown_variant(lowered, names));
}

}  // namespace tivask::config
