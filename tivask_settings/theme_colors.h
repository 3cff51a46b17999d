#pragma once
// Colour arithmetic of the theme records: mixing, contrast, the standard
// 256-colour palette and the interface colours derived from terminal colours.

#include <array>

#include "tivask_settings/custom_theme.h"
#include "tivask_settings/rgb_color.h"

namespace tivask::settings {

// Each channel round(b·t + a·(1−t)) in 32-bit floats, half away from zero, clamped.
RgbColor mix_color(RgbColor a, RgbColor b, float t);

// WCAG relative luminance, 0 to 1.
double relative_luminance(RgbColor color);

// (L1 + 0.05) / (L2 + 0.05), L1 the larger luminance.
double contrast_ratio(RgbColor a, RgbColor b);

// `text` when it reaches a contrast of 4.5 on `background`, else the first
// step from it toward white or black (whichever contrasts more) that does.
RgbColor ensure_min_contrast(RgbColor background, RgbColor text);

// The 256-entry palette: `ansi` for 0 to 15, then the 6×6×6 cube and the 24 greys.
std::array<RgbColor, 256> standard_palette(const std::array<RgbColor, 16>& ansi);

// The interface colours computed from terminal colours (records with `derive` set).
UiColors derive_ui_colors(const TerminalColors& terminal, bool dark);

}  // namespace tivask::settings
