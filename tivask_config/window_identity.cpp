#include "tivask_config/window_identity.h"

#include "base/log.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

Result<WindowClass> read_window_class(const toml::node& value) {
  if (auto text = text_of(value)) return window_class_from_text(*text);
  const auto* table = value.as_table();
  if (table == nullptr) return fail(invalid_type(value, "a mapping"));
  WindowClass out;
  for (const auto& [key, node] : *table) {
    std::string_view name = key.str();
    if (name == "instance" || name == "general") {
      auto text = read_string(node);
      if (!text) {
        log::error(kDeriveTarget, "Config error: class.{}: {}", name, text.error().what());
        continue;
      }
      (name == "instance" ? out.instance : out.general) = std::move(*text);
    } else {
      log::warn(kDeriveTarget, "Unrecognized class field: {}", name);
    }
  }
  return out;
}

}  // namespace

WindowClass window_class_from_text(std::string_view instance) {
  WindowClass out;
  out.instance = std::string(instance);
  return out;
}

Result<WindowIdentityConfig> read_window_identity(const toml::node& value) {
  static const std::vector<Field<WindowIdentityConfig>> kFields = {
      field("title", &WindowIdentityConfig::title, read_string),
      field("class", &WindowIdentityConfig::window_class, read_window_class),
  };
  return read_lenient(value, WindowIdentityConfig{}, kFields);
}

}  // namespace tivask::config
