#pragma once
// The declarative reader library over toml++ values. Records are described by
// field tables; the lenient reader reports a bad field and keeps its default,
// the strict reader fails on the first problem. Error texts of the framework
// follow one pattern: "invalid type: <what was found>, expected <expectation>".

#include <toml++/toml.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "tivask_config/diagnostics.h"
#include "tivask_config/text_form.h"

namespace tivask::config {

// What a value is, for error texts: `string "x"`, "integer `5`", "map", ...
std::string describe_value(const toml::node& value);

Error read_error(std::string message);
Error invalid_type(const toml::node& value, std::string_view expected);
Error invalid_value(const toml::node& value, std::string_view expected);
// "invalid value: <unexpected>, expected <expected>", for a value described
// by the caller (one bad piece of a text).
Error invalid_value(std::string_view unexpected, std::string_view expected);
Error invalid_length(std::size_t length, std::string_view expected);
Error unknown_field(std::string_view key, std::span<const std::string_view> expected);
// "unknown field `key`, expected <expected>".
Error unknown_field(std::string_view key, std::string_view expected);
Error missing_field(std::string_view key);
Error duplicate_field(std::string_view key);
// "unknown variant `x`, expected one of `A`, `B`".
Error unknown_variant(std::string_view given, std::span<const std::string_view> names);
// "unknown variant `x`, expected <expected>".
Error unknown_variant(std::string_view given, std::string_view expected);

// The text "none" in any ASCII letter case: clears an optional field.
bool is_none_text(const toml::node& value);

// A string, or a date-time in its TOML text form.
std::optional<std::string> text_of(const toml::node& value);

Result<bool> read_bool(const toml::node& value);
Result<std::string> read_string(const toml::node& value);  // string only
Result<std::string> read_text(const toml::node& value);    // string or date-time
Result<std::vector<std::string>> read_text_list(const toml::node& value);
Result<float> read_f32(const toml::node& value);  // integer or float

// The conventional short name of an integer type ("u8", "i32", ...).
template <std::integral I>
constexpr std::string_view integer_name() {
  if constexpr (std::is_same_v<I, bool>) return "bool";
  constexpr bool s = std::is_signed_v<I>;
  switch (sizeof(I)) {
    case 1: return s ? "i8" : "u8";
    case 2: return s ? "i16" : "u16";
    case 4: return s ? "i32" : "u32";
    default: return s ? "i64" : "u64";
  }
}

// A TOML integer inside the range of I; anything else is an error.
template <std::integral I>
Result<I> read_integer(const toml::node& value) {
  const auto* v = value.as_integer();
  if (v == nullptr) return fail(invalid_type(value, integer_name<I>()));
  std::int64_t x = v->get();
  bool fits;
  if constexpr (std::is_signed_v<I>) {
    fits = x >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
           x <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
  } else {
    fits = x >= 0 && static_cast<std::uint64_t>(x) <= std::numeric_limits<I>::max();
  }
  if (!fits) return fail(invalid_value(value, integer_name<I>()));
  return static_cast<I>(x);
}

// Wraps `read` (node -> Result<T>) into a reader of std::optional<T>.
template <class Read>
auto as_optional(Read read) {
  using T = typename std::invoke_result_t<Read, const toml::node&>::value_type;
  return [read](const toml::node& value) -> Result<std::optional<T>> {
    auto v = read(value);
    if (!v) return fail(v.error());
    return std::optional<T>(std::move(*v));
  };
}

// An array whose elements are all read by `read`; the first failing element
// fails the list.
template <class Read>
auto read_list(const toml::node& value, Read read)
    -> Result<std::vector<typename std::invoke_result_t<Read, const toml::node&>::value_type>> {
  using T = typename std::invoke_result_t<Read, const toml::node&>::value_type;
  const auto* array = value.as_array();
  if (array == nullptr) return fail(invalid_type(value, "a sequence"));
  std::vector<T> out;
  out.reserve(array->size());
  for (const auto& element : *array) {
    auto item = read(element);
    if (!item) return fail(item.error());
    out.push_back(std::move(*item));
  }
  return out;
}

// ---- Enumerations ----------------------------------------------------------

// "one of `A`, `B`".
std::string one_of(std::span<const std::string_view> names);

// Generated enumeration reader: Unicode-lower-cased text compared with the
// lower-cased names; the index of the match is the variant.
Result<std::size_t> read_enum_index(const toml::node& value, std::span<const std::string_view> names);

template <class E>
Result<E> read_enum(const toml::node& value, std::span<const std::string_view> names) {
  auto index = read_enum_index(value, names);
  if (!index) return fail(index.error());
  return static_cast<E>(*index);
}

// Lower-case name table: the text is lower-cased and must equal a name byte
// for byte; the error names the lower-cased text and lists the names.
Result<std::size_t> read_name_table_index(const toml::node& value, std::span<const std::string_view> names);

// ---- Lenient records ---------------------------------------------------------

template <class T>
struct Field {
  std::string_view key;                                  // matched byte for byte
  std::function<Status(T&, const toml::node&)> read;     // on failure the field stays as it was
  std::function<void(T&)> clear = {};                    // set for optional fields: "none" empties
  std::string_view report_name = {};                     // name in reports when `key` is an alias
  std::string_view deprecation = {};                     // message reported whenever the key is given
};

// Wraps `reader` (node -> Result<M>) into a field that stores into `member`.
template <class T, class M, class Reader>
Field<T> field(std::string_view key, M T::*member, Reader reader) {
  return Field<T>{key, [member, reader](T& record, const toml::node& value) -> Status {
                    auto read = reader(value);
                    if (!read) return fail(read.error());
                    record.*member = std::move(*read);
                    return {};
                  }};
}

// An optional field: "none" empties it, any other value is read by `reader`.
template <class T, class M, class Reader>
Field<T> optional_field(std::string_view key, std::optional<M> T::*member, Reader reader) {
  Field<T> f = field<T>(key, member, [reader](const toml::node& value) -> Result<std::optional<M>> {
    auto read = reader(value);
    if (!read) return fail(read.error());
    return std::optional<M>(std::move(*read));
  });
  f.clear = [member](T& record) { record.*member = std::nullopt; };
  return f;
}

// The value must be a table ("a mapping"); entries are visited in ascending
// byte order of their keys (toml++ tables are ordered maps).
inline Result<const toml::table*> expect_mapping(const toml::node& value) {
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, "a mapping"));
  return table;
}

template <class T>
Result<T> read_lenient(const toml::node& value, T record, std::span<const Field<T>> fields) {
  auto table = expect_mapping(value);
  if (!table) return fail(table.error());
  std::vector<std::string_view> unused;
  for (const auto& [key, node] : **table) {
    const Field<T>* match = nullptr;
    for (const auto& f : fields) {
      if (f.key == key.str()) {
        match = &f;
        break;
      }
    }
    if (match == nullptr) {
      unused.push_back(key.str());
      continue;
    }
    std::string_view name = match->report_name.empty() ? match->key : match->report_name;
    if (match->clear && is_none_text(node)) {
      match->clear(record);
    } else if (auto status = match->read(record, node); !status) {
      report_config_error(kDeriveTarget, name, status.error().what());
    }
    if (!match->deprecation.empty()) report_config_deprecation(kDeriveTarget, name, match->deprecation);
  }
  for (auto key : unused) report_unused_config_key(kDeriveTarget, key);
  return record;
}

template <class T>
Result<T> read_lenient(const toml::node& value, T record, const std::vector<Field<T>>& fields) {
  return read_lenient<T>(value, std::move(record), std::span<const Field<T>>(fields));
}

// ---- Strict records ----------------------------------------------------------

template <class T>
struct StrictField {
  std::string_view key;
  std::function<Status(T&, const toml::node&)> read;
  bool required = false;
};

template <class T, class M, class Reader>
StrictField<T> strict_field(std::string_view key, M T::*member, Reader reader, bool required = false) {
  return StrictField<T>{key,
                        [member, reader](T& record, const toml::node& value) -> Status {
                          auto read = reader(value);
                          if (!read) return fail(read.error());
                          record.*member = std::move(*read);
                          return {};
                        },
                        required};
}

struct StrictShape {
  std::string_view name;        // "struct Profile": expectation of invalid-type errors
  bool deny_unknown = true;     // unknown keys fail; otherwise they are skipped silently
  bool allow_array = true;      // an array gives the fields in declaration order
  bool key_context = false;     // a field's error is prefixed with "<key>: "
};

template <class T>
Result<T> read_strict(const toml::node& value, T record, std::span<const StrictField<T>> fields,
                      const StrictShape& shape) {
  if (const auto* array = value.as_array()) {
    if (!shape.allow_array) return fail(invalid_type(value, shape.name));
    std::string with_length = std::string(shape.name) + " with " + std::to_string(fields.size()) + " elements";
    if (array->size() > fields.size()) return fail(invalid_length(array->size(), with_length));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i >= array->size()) {
        if (fields[i].required) return fail(invalid_length(array->size(), with_length));
        continue;
      }
      if (auto status = fields[i].read(record, *array->get(i)); !status) return fail(status.error());
    }
    return record;
  }
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, shape.name));
  std::vector<bool> seen(fields.size(), false);
  for (const auto& [key, node] : *table) {
    std::size_t i = 0;
    while (i < fields.size() && fields[i].key != key.str()) ++i;
    if (i == fields.size()) {
      if (!shape.deny_unknown) continue;
      std::vector<std::string_view> names;
      for (const auto& f : fields) names.push_back(f.key);
      return fail(unknown_field(key.str(), names));
    }
    seen[i] = true;
    if (auto status = fields[i].read(record, node); !status) {
      if (!shape.key_context) return fail(status.error());
      return fail(read_error(std::string(key.str()) + ": " + status.error().what()));
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].required && !seen[i]) return fail(missing_field(fields[i].key));
  return record;
}

template <class T>
Result<T> read_strict(const toml::node& value, T record, const std::vector<StrictField<T>>& fields,
                      const StrictShape& shape) {
  return read_strict<T>(value, std::move(record), std::span<const StrictField<T>>(fields), shape);
}

}  // namespace tivask::config
