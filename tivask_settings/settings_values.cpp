#include "tivask_settings/settings_values.h"

#include <array>

#include "tivask_settings/ascii_case.h"
#include "tivask_settings/settings_words.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::settings {

namespace {

constexpr std::array<SettingsWord<UiLanguage>, 11> kLanguageCodes = {{
    {"zh-CN", UiLanguage::zh_cn}, {"en-US", UiLanguage::en_us}, {"zh-TW", UiLanguage::zh_tw},
    {"fr-FR", UiLanguage::fr_fr}, {"de-DE", UiLanguage::de_de}, {"es-ES", UiLanguage::es_es},
    {"pt-BR", UiLanguage::pt_br}, {"it-IT", UiLanguage::it_it}, {"ru-RU", UiLanguage::ru_ru},
    {"ja-JP", UiLanguage::ja_jp}, {"ko-KR", UiLanguage::ko_kr},
}};

constexpr std::array<SettingsWord<Backdrop>, 14> kBackdropWords = {{
    {"none", Backdrop::none}, {"false", Backdrop::none}, {"off", Backdrop::none}, {"no", Backdrop::none},
    {"0", Backdrop::none}, {"mica", Backdrop::mica}, {"true", Backdrop::mica}, {"on", Backdrop::mica},
    {"yes", Backdrop::mica}, {"1", Backdrop::mica}, {"mica-alt", Backdrop::mica_alt}, {"aero", Backdrop::aero},
    {"blurbehind", Backdrop::aero}, {"acrylic", Backdrop::acrylic},
}};

constexpr std::array<SettingsWord<CursorShape>, 5> kCursorShapeWords = {{
    {"block", CursorShape::block}, {"bar", CursorShape::bar}, {"beam", CursorShape::bar},
    {"underline", CursorShape::underline}, {"hollow", CursorShape::hollow},
}};

constexpr std::array<SettingsWord<TextAntialiasing>, 3> kAntialiasingWords = {{
    {"grayscale", TextAntialiasing::grayscale}, {"subpixel", TextAntialiasing::subpixel},
    {"system", TextAntialiasing::system},
}};

constexpr std::array<SettingsWord<EffectAnimation>, 3> kAnimationWords = {{
    {"off", EffectAnimation::off}, {"focused", EffectAnimation::focused}, {"always", EffectAnimation::always},
}};

constexpr std::array<SettingsWord<BackgroundMediaKind>, 3> kMediaKindWords = {{
    {"image", BackgroundMediaKind::image}, {"video", BackgroundMediaKind::video}, {"gif", BackgroundMediaKind::gif},
}};

constexpr std::array<SettingsWord<ThemeAppearance>, 2> kAppearanceWords = {{
    {"light", ThemeAppearance::light}, {"dark", ThemeAppearance::dark},
}};

template <class Value, std::size_t N>
std::optional<Value> match(std::string_view text, const std::array<SettingsWord<Value>, N>& words,
                           WordCase word_case = WordCase::ignore_ascii) {
  return match_settings_word<Value>(trim_unicode(text), words, word_case);
}

}  // namespace

std::string_view ui_language_code(UiLanguage language) { return kLanguageCodes[static_cast<std::size_t>(language)].word; }

std::optional<RgbColor> parse_settings_hex_color(std::string_view text) {
  text = trim_unicode(text);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6) return std::nullopt;
  std::array<int, 6> digits{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    digits[i] = hex_digit_value(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  const auto channel = [&](std::size_t i) {
    return static_cast<std::uint8_t>(text.size() == 3 ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1]);
  };
  return RgbColor{channel(0), channel(1), channel(2)};
}

std::optional<Backdrop> parse_backdrop(std::string_view text) { return match(text, kBackdropWords); }

std::optional<CursorShape> parse_cursor_shape(std::string_view text) { return match(text, kCursorShapeWords); }

std::optional<TextAntialiasing> parse_text_antialiasing(std::string_view text) {
  return match(text, kAntialiasingWords);
}

std::optional<EffectAnimation> parse_effect_animation(std::string_view text) {
  return match(text, kAnimationWords, WordCase::exact);
}

std::optional<BackgroundMediaKind> parse_background_media_kind(std::string_view text) {
  return match(text, kMediaKindWords);
}

std::optional<ThemeAppearance> parse_theme_appearance(std::string_view text) { return match(text, kAppearanceWords); }

std::optional<UiLanguage> parse_ui_language(std::string_view tag) {
  tag = trim_unicode(tag);
  tag = tag.substr(0, tag.find_first_of("@."));
  if (tag.empty()) return std::nullopt;
  const auto separator = tag.find_first_of("_-");
  const auto primary = tag.substr(0, separator);
  if (ascii_iequals(primary, "zh")) {
    bool traditional_script = false;
    bool simplified_script = false;
    bool traditional_region = false;
    auto rest = separator == std::string_view::npos ? std::string_view{} : tag.substr(separator + 1);
    while (separator != std::string_view::npos) {
      const auto next = rest.find_first_of("_-");
      const auto subtag = rest.substr(0, next);
      if (ascii_iequals(subtag, "hant")) traditional_script = true;
      if (ascii_iequals(subtag, "hans")) simplified_script = true;
      if (ascii_iequals(subtag, "tw") || ascii_iequals(subtag, "hk") || ascii_iequals(subtag, "mo")) {
        traditional_region = true;
      }
      if (next == std::string_view::npos) break;
      rest.remove_prefix(next + 1);
    }
    const bool traditional = traditional_script || (traditional_region && !simplified_script);
    return traditional ? UiLanguage::zh_tw : UiLanguage::zh_cn;
  }
  for (const auto& [code, language] : kLanguageCodes) {
    if (ascii_iequals(primary, code.substr(0, code.find('-')))) return language;
  }
  return std::nullopt;
}

bool is_settings_token(std::string_view text) {
  return count_chars(text) <= 256 &&
         !any_char(text, [](char32_t c) { return is_unicode_whitespace(c) || is_control_char(c); });
}

bool prompt_suggestion_fields_valid(std::string_view provider_id, std::string_view model) {
  return !provider_id.empty() && !model.empty() && is_settings_token(provider_id) && is_settings_token(model);
}

}  // namespace tivask::settings
