#pragma once
// `window.identity`: the window title and class.

#include <toml++/toml.h>

#include <string>
#include <string_view>

#include "base/error.h"

namespace tivask::config {

struct WindowClass {
  std::string general = "Mirvol";
  std::string instance = "Mirvol";
  bool operator==(const WindowClass&) const = default;
};

struct WindowIdentityConfig {
  std::string title = "Mirvol";
  WindowClass window_class;  // key `class`
  bool operator==(const WindowIdentityConfig&) const = default;
};

WindowClass window_class_from_text(std::string_view instance);

// Lenient; the value must be a table. A `class` table never fails: its bad or
// unknown members are logged (not collected) and ignored.
Result<WindowIdentityConfig> read_window_identity(const toml::node& value);

}  // namespace tivask::config
