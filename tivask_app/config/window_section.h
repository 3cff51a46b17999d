#pragma once
// The `window` section of the engine configuration: initial size and
// position, padding, decorations, start-up mode, identity, opacity and the
// platform switches. Read leniently; never fails for a table.

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "base/error.h"
#include "tivask_config/setting_enums.h"
#include "tivask_config/window_identity.h"

namespace tivask::config {

struct WindowDimensions {
  std::uint64_t columns = 0;
  std::uint64_t lines = 0;
  bool operator==(const WindowDimensions&) const = default;
};

struct WindowPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const WindowPosition&) const = default;
};

struct WindowPadding {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  bool operator==(const WindowPadding&) const = default;
};

struct WindowSection {
  WindowDimensions dimensions;
  std::optional<WindowPosition> position;
  WindowPadding padding;
  bool dynamic_padding = false;
  DecorationsSetting decorations = DecorationsSetting::Full;
  std::optional<ThemeVariantSetting> decorations_theme_variant;
  StartupModeSetting startup_mode = StartupModeSetting::Windowed;
  WindowIdentityConfig identity;  // the `title` and `class` keys
  bool dynamic_title = true;
  float opacity = 1.0f;  // 0 to 1
  bool blur = false;
  OptionAsAltSetting option_as_alt = OptionAsAltSetting::None;
  bool resize_increments = false;
  WindowLevelSetting level = WindowLevelSetting::Normal;
  bool operator==(const WindowSection&) const = default;

  // (columns, lines) when both are non-zero. Exactly one zero logs why the
  // size is ignored.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> configured_dimensions() const;
};

Result<WindowSection> read_window_section(const toml::node& value);

}  // namespace tivask::config
