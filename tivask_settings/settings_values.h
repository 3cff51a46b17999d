#pragma once
// Value parsers shared by the settings record, the theme documents and the
// engine configuration. Each trims its text and returns none for anything it
// does not accept; the caller decides what none means.

#include <optional>
#include <string_view>

#include "tivask_settings/rgb_color.h"

namespace tivask::settings {

// Window material.
enum class Backdrop { none, mica, mica_alt, aero, acrylic };
enum class CursorShape { block, bar, underline, hollow };
enum class TextAntialiasing { grayscale, subpixel, system };
enum class EffectAnimation { off, focused, always };
enum class BackgroundMediaKind { image, video, gif };
enum class ThemeAppearance { light, dark };
// The interface languages, in the order of the language table.
enum class UiLanguage { zh_cn, en_us, zh_tw, fr_fr, de_de, es_es, pt_br, it_it, ru_ru, ja_jp, ko_kr };

// "zh-CN", "en-US", ...
std::string_view ui_language_code(UiLanguage language);

// "#rrggbb", "rrggbb", "#rgb" or "rgb", digits in either case.
std::optional<RgbColor> parse_settings_hex_color(std::string_view text);
// none/false/off/no/0, mica/true/on/yes/1, mica-alt, aero/blurbehind, acrylic.
std::optional<Backdrop> parse_backdrop(std::string_view text);
// block, bar/beam, underline, hollow.
std::optional<CursorShape> parse_cursor_shape(std::string_view text);
std::optional<TextAntialiasing> parse_text_antialiasing(std::string_view text);
// off, focused, always: lower case only.
std::optional<EffectAnimation> parse_effect_animation(std::string_view text);
std::optional<BackgroundMediaKind> parse_background_media_kind(std::string_view text);
std::optional<ThemeAppearance> parse_theme_appearance(std::string_view text);
// The interface language of a locale tag such as "zh-Hant-TW", "zh_CN.UTF-8" or "ja".
std::optional<UiLanguage> parse_ui_language(std::string_view tag);

// At most 256 characters, no white space, no control character (the empty text passes).
bool is_settings_token(std::string_view text);
// Both non-empty tokens.
bool prompt_suggestion_fields_valid(std::string_view provider_id, std::string_view model);

}  // namespace tivask::settings
