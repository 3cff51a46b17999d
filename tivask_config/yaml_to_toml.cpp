#include "tivask_config/yaml_to_toml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <functional>
#include <cmath>
#include <optional>
#include <regex>

namespace tivask::config {

namespace {

// Aliases can make a small document expand enormously; nesting is bounded so
// a hostile file cannot exhaust the stack.
constexpr std::size_t kMaxNodes = 250'000;
constexpr int kMaxDepth = 128;

struct Converter {
  const PrunedKeyReport& on_pruned;
  std::size_t nodes = 0;
  std::optional<std::string> error;

  bool fail(std::string message) {
    if (!error) error = std::move(message);
    return false;
  }

  static bool is_plain(const YAML::Node& node) { return node.Tag() == "?"; }

  static bool is_null(const YAML::Node& node) {
    if (node.IsNull()) return true;
    if (!node.IsScalar() || !is_plain(node)) return false;
    const std::string& s = node.Scalar();
    return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL";
  }

  static std::optional<std::int64_t> as_integer(std::string_view s) {
    int base = 10;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
      negative = s[0] == '-';
      s.remove_prefix(1);
    }
    if (s.starts_with("0x")) {
      base = 16;
      s.remove_prefix(2);
    } else if (s.starts_with("0o")) {
      base = 8;
      s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;
    std::uint64_t x = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), x, base);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    if (negative) {
      if (x > static_cast<std::uint64_t>(INT64_MAX) + 1) return std::nullopt;
      return static_cast<std::int64_t>(0 - x);
    }
    if (x > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(x);
  }

  static std::optional<double> as_float(const std::string& s) {
    static const std::regex kFloat(R"([-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?)");
    if (s == ".inf" || s == ".Inf" || s == ".INF" || s == "+.inf" || s == "+.Inf" || s == "+.INF") return INFINITY;
    if (s == "-.inf" || s == "-.Inf" || s == "-.INF") return -INFINITY;
    if (s == ".nan" || s == ".NaN" || s == ".NAN") return NAN;
    if (!std::regex_match(s, kFloat)) return std::nullopt;
    std::string_view v = s;
    if (v.starts_with('+')) v.remove_prefix(1);
    double x = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return x;
  }

  // A scalar as a TOML value: plain scalars are typed by the YAML core
  // schema, quoted ones stay text.
  using Put = std::function<void(toml::node&&)>;

  void put_scalar(const YAML::Node& node, const Put& put) {
    const std::string& s = node.Scalar();
    if (is_plain(node)) {
      if (s == "true" || s == "True" || s == "TRUE") return put(toml::value<bool>(true));
      if (s == "false" || s == "False" || s == "FALSE") return put(toml::value<bool>(false));
      if (auto i = as_integer(s)) return put(toml::value<std::int64_t>(*i));
      if (auto f = as_float(s)) return put(toml::value<double>(*f));
    }
    put(toml::value<std::string>(s));
  }

  // Converts `node` (not null) and hands it to `put`; returns false when it
  // is an empty container after pruning (nothing put) or on error.
  bool convert(const YAML::Node& node, int depth, const Put& put) {
    if (++nodes > kMaxNodes) return fail("YAML document is too large");
    if (depth > kMaxDepth) return fail("YAML document nests too deeply");
    switch (node.Type()) {
      case YAML::NodeType::Scalar: put_scalar(node, put); return true;
      case YAML::NodeType::Sequence: {
        toml::array array;
        for (const auto& element : node) {
          if (is_null(element)) continue;
          convert(element, depth + 1, [&](toml::node&& v) { array.push_back(std::move(v)); });
          if (error) return false;
        }
        if (array.empty()) return false;
        put(std::move(array));
        return true;
      }
      case YAML::NodeType::Map: {
        toml::table table;
        if (!convert_map(node, depth, table)) return false;
        if (table.empty()) return false;
        put(std::move(table));
        return true;
      }
      default: return false;
    }
  }

  bool convert_map(const YAML::Node& node, int depth, toml::table& table) {
    for (const auto& entry : node) {
      const YAML::Node& key = entry.first;
      if (!key.IsScalar()) return fail("map key must be a string");
      const std::string& name = key.Scalar();
      bool kept = false;
      if (!is_null(entry.second)) {
        kept = convert(entry.second, depth + 1, [&](toml::node&& v) { table.insert_or_assign(name, std::move(v)); });
        if (error) return false;
      }
      if (!kept) {
        table.erase(name);
        if (on_pruned) on_pruned(name);
      }
    }
    return true;
  }
};

}  // namespace

std::expected<toml::table, YamlConversionError> yaml_to_toml(std::string_view text, const PrunedKeyReport& on_pruned) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(text));
  } catch (const std::exception& e) {
    return std::unexpected(YamlConversionError{YamlConversionError::Stage::Parse, e.what()});
  }
  Converter converter{on_pruned};
  toml::table out;
  try {
    if (Converter::is_null(root)) return out;
    if (root.IsMap()) {
      converter.convert_map(root, 0, out);
    } else if (root.IsSequence() && root.size() == 0) {
      return out;
    } else {
      converter.fail("the configuration must be a mapping at its top level");
    }
  } catch (const std::exception& e) {
    return std::unexpected(YamlConversionError{YamlConversionError::Stage::Parse, e.what()});
  }
  if (converter.error) return std::unexpected(YamlConversionError{YamlConversionError::Stage::Convert, *converter.error});
  return out;
}

}  // namespace tivask::config
