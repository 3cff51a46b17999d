#pragma once
// The twenty colour schemes the program ships, by id (0 to 19) and name.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tivask_settings/custom_theme.h"
#include "tivask_settings/rgb_color.h"
#include "tivask_settings/settings_values.h"

namespace tivask::settings {

inline constexpr std::uint8_t kBuiltinThemeCount = 20;
// Nord: the scheme of a missing or unknown `theme` setting.
inline constexpr std::uint8_t kDefaultBuiltinTheme = 7;

// A scheme's interface colours, with the two that only derived terminal
// palettes use.
struct ThemeIdentity {
  UiColors ui;
  RgbColor magenta;
  RgbColor cyan;
};

// The terminal colours a scheme spells out (ids 7 to 19).
struct ExplicitTerminalColors : TerminalAccentColors {
  RgbColor foreground;
  std::array<RgbColor, 16> ansi;
};

struct BuiltinThemePalette {
  ThemeAppearance appearance;
  RgbColor background;
  std::optional<ExplicitTerminalColors> explicit_colors;
};

// Exact, case-sensitive names, including the aliases "Paper" and "GlassLight".
std::optional<std::uint8_t> builtin_theme_id_from_name(std::string_view name);
// The scheme's own name. Ids past the table give Nord's.
std::string_view builtin_theme_name(std::uint8_t id);

ThemeIdentity builtin_theme_identity(std::uint8_t id);
BuiltinThemePalette builtin_theme_palette(std::uint8_t id);
// The complete theme record of the scheme.
CustomTheme builtin_theme(std::uint8_t id);

}  // namespace tivask::settings
