#include "tivask_settings/theme_colors.h"

#include <algorithm>
#include <cmath>

namespace tivask::settings {

namespace {
constexpr RgbColor kWhite{255, 255, 255};
constexpr RgbColor kBlack{0, 0, 0};

double linear_channel(std::uint8_t value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

RgbColor mix_color(RgbColor a, RgbColor b, float t) {
  const auto channel = [t](std::uint8_t x, std::uint8_t y) {
    const float mixed = std::round(static_cast<float>(y) * t + static_cast<float>(x) * (1.0f - t));
    return static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 255.0f));
  };
  return RgbColor{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

double relative_luminance(RgbColor color) {
  return 0.2126 * linear_channel(color.r) + 0.7152 * linear_channel(color.g) + 0.0722 * linear_channel(color.b);
}

double contrast_ratio(RgbColor a, RgbColor b) {
  const double la = relative_luminance(a);
  const double lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

RgbColor ensure_min_contrast(RgbColor background, RgbColor text) {
  constexpr double kMinimum = 4.5;
  const RgbColor target = contrast_ratio(background, kWhite) >= contrast_ratio(background, kBlack) ? kWhite : kBlack;
  if (contrast_ratio(background, text) >= kMinimum) return text;
  for (int w = 1; w <= 255; ++w) {
    const auto channel = [w](std::uint8_t from, std::uint8_t to) {
      return static_cast<std::uint8_t>(((255 - w) * from + w * to + 127) / 255);
    };
    const RgbColor candidate{channel(text.r, target.r), channel(text.g, target.g), channel(text.b, target.b)};
    if (contrast_ratio(background, candidate) >= kMinimum) return candidate;
  }
  return target;
}

std::array<RgbColor, 256> standard_palette(const std::array<RgbColor, 16>& ansi) {
  static constexpr std::array<std::uint8_t, 6> kLevels = {0, 95, 135, 175, 215, 255};
  std::array<RgbColor, 256> palette{};
  std::copy(ansi.begin(), ansi.end(), palette.begin());
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) palette[16 + 36 * r + 6 * g + b] = RgbColor{kLevels[r], kLevels[g], kLevels[b]};
    }
  }
  for (int k = 0; k < 24; ++k) {
    const auto grey = static_cast<std::uint8_t>(8 + 10 * k);
    palette[232 + k] = RgbColor{grey, grey, grey};
  }
  return palette;
}

UiColors derive_ui_colors(const TerminalColors& terminal, bool dark) {
  const auto& palette = terminal.palette;
  UiColors ui;
  ui.sidebar = mix_color(terminal.background, dark ? kWhite : kBlack, 0.06f);
  ui.background = terminal.background;
  ui.foreground = terminal.foreground;
  ui.muted = palette[8];
  ui.frame = palette[8];
  ui.border = RgbaColor::opaque(palette[8]);
  ui.accent = terminal.cursor.value_or(terminal.cursor_stroke.value_or(palette[14]));
  ui.selected = RgbaColor::opaque(terminal.selection_background.value_or(
      mix_color(terminal.background, terminal.foreground, dark ? 0.18f : 0.13f)));
  ui.danger = palette[9];
  ui.success = palette[10];
  ui.warning = palette[11];
  ui.info = palette[14];
  return ui;
}

}  // namespace tivask::settings
