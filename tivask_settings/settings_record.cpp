#include "tivask_settings/settings_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tivask_settings/builtin_themes.h"
#include "tivask_settings/settings_keys.h"
#include "tivask_settings/settings_store.h"
#include "tivask_settings/settings_words.h"

namespace tivask::settings {

namespace {

template <class Value, std::size_t N>
using Words = std::array<SettingsWord<Value>, N>;

constexpr Words<ScrollbarVisibility, 3> kScrollbarWords = {{
    {"auto", ScrollbarVisibility::auto_}, {"hover", ScrollbarVisibility::hover}, {"always", ScrollbarVisibility::always},
}};
constexpr Words<std::optional<UiLanguage>, 12> kLanguageWords = {{
    {"system", std::nullopt}, {"zh-CN", UiLanguage::zh_cn}, {"en-US", UiLanguage::en_us},
    {"zh-TW", UiLanguage::zh_tw}, {"fr-FR", UiLanguage::fr_fr}, {"de-DE", UiLanguage::de_de},
    {"es-ES", UiLanguage::es_es}, {"pt-BR", UiLanguage::pt_br}, {"it-IT", UiLanguage::it_it},
    {"ru-RU", UiLanguage::ru_ru}, {"ja-JP", UiLanguage::ja_jp}, {"ko-KR", UiLanguage::ko_kr},
}};
constexpr Words<AppIcon, 25> kAppIconWords = {{
    {"titanium", AppIcon::titanium}, {"glacier", AppIcon::glacier}, {"ice-blue", AppIcon::ice_blue},
    {"cobalt", AppIcon::cobalt}, {"midnight-blue", AppIcon::midnight_blue}, {"steel-blue", AppIcon::steel_blue},
    {"glass-blue", AppIcon::glass_blue}, {"porcelain-blue", AppIcon::porcelain_blue},
    {"deep-blue", AppIcon::deep_blue}, {"mist-violet", AppIcon::mist_violet}, {"violet", AppIcon::violet},
    {"night-violet", AppIcon::night_violet}, {"silver-violet", AppIcon::silver_violet},
    {"ice-cyan", AppIcon::ice_cyan}, {"cyan", AppIcon::cyan}, {"polar-cyan", AppIcon::polar_cyan},
    {"cool-mint", AppIcon::cool_mint}, {"emerald", AppIcon::emerald}, {"night-mint", AppIcon::night_mint},
    {"porcelain", AppIcon::porcelain}, {"graphite", AppIcon::graphite}, {"monochrome", AppIcon::monochrome},
    {"sage-light", AppIcon::sage_light}, {"sage-dark", AppIcon::sage_dark},
    {"graphite-violet", AppIcon::graphite_violet},
}};
constexpr Words<LigaturesMode, 3> kLigatureWords = {{
    {"on", LigaturesMode::on}, {"off", LigaturesMode::off}, {"theme", LigaturesMode::theme},
}};
constexpr Words<CursorMotion, 2> kCursorMotionWords = {{{"off", CursorMotion::off}, {"smooth", CursorMotion::smooth}}};
constexpr Words<AcceptKey, 3> kAcceptWords = {{
    {"right", AcceptKey::right}, {"tab", AcceptKey::tab}, {"both", AcceptKey::both},
}};
constexpr Words<CompletionStyle, 6> kCompletionStyleWords = {{
    {"inline", CompletionStyle::inline_}, {"ghost", CompletionStyle::inline_}, {"popup", CompletionStyle::popup},
    {"menu", CompletionStyle::popup}, {"list", CompletionStyle::popup}, {"hybrid", CompletionStyle::hybrid},
}};
constexpr Words<TabsPosition, 2> kTabsPositionWords = {{{"sidebar", TabsPosition::sidebar}, {"top", TabsPosition::top}}};
constexpr Words<TabReveal, 2> kTabRevealWords = {{{"slide", TabReveal::slide}, {"instant", TabReveal::instant}}};
constexpr Words<Density, 2> kDensityWords = {{{"standard", Density::standard}, {"compact", Density::compact}}};
constexpr Words<NewTabPosition, 2> kNewTabWords = {{
    {"after_current", NewTabPosition::after_current}, {"end", NewTabPosition::end},
}};
constexpr Words<WindowingBehavior, 6> kWindowingWords = {{
    {"use_new", WindowingBehavior::use_new}, {"usenew", WindowingBehavior::use_new},
    {"use_any_existing", WindowingBehavior::use_any_existing},
    {"useanyexisting", WindowingBehavior::use_any_existing},
    {"use_existing", WindowingBehavior::use_existing}, {"useexisting", WindowingBehavior::use_existing},
}};
constexpr Words<CellWidthMode, 2> kCellWidthWords = {{
    {"compact", CellWidthMode::compact}, {"relaxed", CellWidthMode::relaxed},
}};
constexpr Words<VcsDisplay, 3> kVcsWords = {{{"auto", VcsDisplay::auto_}, {"git", VcsDisplay::git}, {"svn", VcsDisplay::svn}}};
constexpr Words<BellMode, 5> kBellWords = {{
    {"off", BellMode::off}, {"none", BellMode::off}, {"visual", BellMode::visual},
    {"audible", BellMode::audible}, {"both", BellMode::both},
}};
constexpr Words<NotificationDuration, 6> kNotificationWords = {{
    {"default", NotificationDuration::default_}, {"5", NotificationDuration::seconds_5},
    {"10", NotificationDuration::seconds_10}, {"30", NotificationDuration::seconds_30},
    {"90", NotificationDuration::seconds_90}, {"persistent", NotificationDuration::persistent},
}};
constexpr Words<std::uint32_t, 5> kTabSleepWords = {{{"0", 0}, {"5", 5}, {"15", 15}, {"30", 30}, {"60", 60}}};
constexpr Words<std::uint32_t, 7> kScrollbackWords = {{
    {"1000", 1000}, {"2000", 2000}, {"5000", 5000}, {"10000", 10000},
    {"20000", 20000}, {"50000", 50000}, {"100000", 100000},
}};
constexpr Words<SshProxyMode, 3> kSshProxyWords = {{
    {"off", SshProxyMode::off}, {"system", SshProxyMode::system}, {"custom", SshProxyMode::custom},
}};
constexpr Words<QuickTerminalMode, 2> kQuickTerminalModeWords = {{
    {"dedicated", QuickTerminalMode::dedicated}, {"existing", QuickTerminalMode::existing},
}};

// The optional leading "+" and digits of a frame rate, at most 65535.
std::optional<std::uint32_t> parse_unsigned_16(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > 65535) return std::nullopt;
  return value;
}

// Typed lookups over the map; each one reads a single key.
class Reader {
 public:
  explicit Reader(const SettingsMap& map) : map_(map) {}

  std::optional<std::string> text(std::string_view key) const { return settings_get(map_, key); }

  bool flag(std::string_view key, bool fallback) const { return settings_get_bool(map_, key).value_or(fallback); }
  std::optional<bool> flag(std::string_view key) const { return settings_get_bool(map_, key); }

  template <class Value, std::size_t N>
  std::optional<Value> word(std::string_view key, const Words<Value, N>& words,
                            WordCase word_case = WordCase::ignore_ascii) const {
    const auto value = text(key);
    if (!value) return std::nullopt;
    return match_settings_word<Value>(*value, words, word_case);
  }

  template <class Value, std::size_t N>
  Value word_or(std::string_view key, const Words<Value, N>& words, Value fallback,
                WordCase word_case = WordCase::ignore_ascii) const {
    return word(key, words, word_case).value_or(fallback);
  }

  // A parsed number; not-a-number counts as unset.
  std::optional<float> number(std::string_view key) const {
    const auto value = settings_get_f32(map_, key);
    if (!value || std::isnan(*value)) return std::nullopt;
    return value;
  }

  // Infinities clamp to the nearer bound.
  std::optional<float> clamped(std::string_view key, float low, float high) const {
    const auto value = number(key);
    if (!value) return std::nullopt;
    return std::clamp(*value, low, high);
  }

  std::optional<float> finite(std::string_view key) const {
    const auto value = number(key);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
  }

  ShaderTiming timing(std::string_view prefix) const {
    ShaderTiming timing;
    const auto speed = finite(std::string(prefix) + "_speed");
    if (speed && *speed >= 0 && *speed <= 10) timing.speed = *speed;
    const auto frame_rate_text = text(std::string(prefix) + "_frame_rate");
    const auto frame_rate = frame_rate_text ? parse_unsigned_16(*frame_rate_text) : std::nullopt;
    if (frame_rate && *frame_rate >= 1 && *frame_rate <= 60) timing.frame_rate = *frame_rate;
    return timing;
  }

  std::optional<RgbColor> color(std::string_view key) const {
    const auto value = text(key);
    return value ? parse_settings_hex_color(*value) : std::nullopt;
  }

  // The raw map entry: an empty value is kept.
  std::optional<std::string> raw(std::string_view key) const {
    const auto it = map_.find(std::string(key));
    if (it == map_.end()) return std::nullopt;
    return it->second;
  }

 private:
  const SettingsMap& map_;
};

std::string token_or_empty(const std::optional<std::string>& value) {
  return value && is_settings_token(*value) ? *value : std::string();
}

std::optional<QuickTerminalSize> quick_terminal_size(const Reader& read) {
  const auto width = read.finite("quick_terminal_width");
  const auto height = read.finite("quick_terminal_height");
  if (!width || !height || *width < 320 || *width > 16384 || *height < 160 || *height > 16384) return std::nullopt;
  return QuickTerminalSize{*width, *height};
}

}  // namespace

SettingsRecord SettingsRecord::from_map(const SettingsMap& map) {
  const Reader read(map);
  SettingsRecord r;
  constexpr auto exact = WordCase::exact;

  if (const auto lines = read.text("scrollback_lines")) {
    r.scrollback_lines = match_settings_word<std::uint32_t>(*lines, kScrollbackWords, exact).value_or(10000);
  }
  const auto speed = read.finite("scroll_speed");
  r.scroll_speed = speed ? std::clamp(*speed, 0.25f, 4.0f) : 1.0f;
  r.scrollbar_visibility = read.word_or("scrollbar_visibility", kScrollbarWords, ScrollbarVisibility::auto_);
  r.language = read.word_or("language", kLanguageWords, std::optional<UiLanguage>{}, exact);
  if (const auto name = read.text("theme")) r.theme = builtin_theme_id_from_name(*name).value_or(kDefaultBuiltinTheme);
  r.app_icon = read.word_or("app_icon", kAppIconWords, AppIcon::titanium);
  r.follow_system_theme = read.flag("follow_system_theme", false);
  r.font_family = read.text("font_family");
  r.font_family_cjk = read.text("font_family_cjk");
  r.ui_font_family = read.text("ui_font_family");
  r.ui_font_size = read.clamped("ui_font_size", 10, 24);
  r.font_size = read.clamped("font_size", 4, 96);
  r.ctrl_wheel_font_zoom = read.flag("ctrl_wheel_font_zoom", true);
  r.ligatures = read.word_or("ligatures", kLigatureWords, LigaturesMode::on);
  if (const auto value = read.text("text_antialiasing")) {
    r.text_antialiasing = parse_text_antialiasing(*value).value_or(TextAntialiasing::grayscale);
  }
  if (const auto value = read.text("cursor_shape")) r.cursor_shape = parse_cursor_shape(*value);
  r.cursor_blink = read.flag("cursor_blink");
  r.cursor_motion = read.word_or("cursor_motion", kCursorMotionWords, CursorMotion::off);
  r.copy_on_select = read.flag("copy_on_select", false);
  r.focus_follows_mouse = read.flag("focus_follows_mouse");
  r.dim_inactive_panes = read.flag("dim_inactive_panes", true);
  r.multiline_paste_confirm = read.flag("multiline_paste_confirm", true);
  r.tab_close_visible = read.flag("tab_close_visible", true);
  r.static_tab_titles = read.flag("static_tab_titles", false);
  r.terminal_proxy = read.flag("terminal_proxy", false);
  r.refresh_environment = read.flag("refresh_environment", true);
  r.powerline = read.flag("powerline", true);
  r.shell = read.text("shell");
  if (!r.shell) r.shell = read.text("executor");
  r.startup_directory = read.text("startup_directory");
  if (const auto ghost = read.text("ghost")) r.ghost = *ghost != "0";
  r.accept = read.word_or("accept", kAcceptWords, AcceptKey::both);
  r.completion_style = read.word_or("completion_style", kCompletionStyleWords, CompletionStyle::inline_);

  r.prompt_suggestions.provider_id = token_or_empty(read.text("prompt_suggestions_provider_id"));
  r.prompt_suggestions.model = token_or_empty(read.text("prompt_suggestions_model"));
  r.prompt_suggestions.enabled = read.flag("prompt_suggestions_enabled", false) &&
                                 !r.prompt_suggestions.provider_id.empty() && !r.prompt_suggestions.model.empty();

  r.cjk_bold_regular = read.flag("cjk_bold_regular", true);
  r.tabs_position = read.word_or("tabs_position", kTabsPositionWords, TabsPosition::sidebar);
  r.tab_reveal = read.word_or("tab_reveal", kTabRevealWords, TabReveal::slide);
  r.density = read.word_or("density", kDensityWords, Density::standard);
  r.new_tab_position = read.word_or("new_tab_position", kNewTabWords, NewTabPosition::after_current);
  r.windowing_behavior = read.word_or("windowing_behavior", kWindowingWords, WindowingBehavior::use_any_existing);
  r.cell_width_mode = read.word_or("cell_width_mode", kCellWidthWords, CellWidthMode::compact);
  r.vcs_display = read.word_or("vcs_display", kVcsWords, VcsDisplay::auto_);
  r.bell = read.word_or("bell", kBellWords, BellMode::both);
  r.ai_toasts = read.flag("ai_toasts", true);
  r.notification_duration = read.word_or("notification_duration", kNotificationWords, NotificationDuration::default_);
  r.fetch = read.flag("fetch", false);
  r.auto_check_updates = read.flag("auto_check_updates", true);
  r.auto_download_updates = read.flag("auto_download_updates", false);
  r.keep_session = read.flag("keep_session", false);
  r.tab_sleep_minutes = read.word_or("tab_sleep_minutes", kTabSleepWords, 0u, exact);
  r.restore_session = read.flag("restore_session", true);
  r.resume_ai = read.flag("resume_ai", true);
  r.tray = read.flag("tray", true);
  r.silent_start = read.flag("silent_start", false);

  if (const auto value = read.text("blur")) {
    const auto blur = parse_backdrop(*value);
    r.blur = blur.value_or(Backdrop::none);
    r.blur_given = blur.has_value();
  }
  if (const auto opacity = read.clamped("opacity", 0, 1)) {
    r.opacity = *opacity;
    r.opacity_given = true;
  }
  if (const auto opacity = read.finite("tab_bar_opacity")) r.tab_bar.opacity = std::clamp(*opacity, 0.0f, 1.0f);
  if (const auto value = read.text("tab_bar_blur")) r.tab_bar.backdrop = parse_backdrop(*value);

  r.background = read.color("background");
  r.theme_foreground = read.color("theme_foreground");
  r.custom_theme = read.text("custom_theme");
  r.background_image = read.text("background_image");
  if (const auto value = read.text("background_media_kind")) {
    r.background_media_kind = parse_background_media_kind(*value).value_or(BackgroundMediaKind::image);
  }
  r.background_image_opacity = read.clamped("background_image_opacity", 0, 1).value_or(0.38f);
  r.background_image_fit = read.text("background_image_fit");
  r.background_image_alignment = read.text("background_image_alignment");
  r.background_image_cover_chrome = read.flag("background_image_cover_chrome", false);

  auto& background = r.background_effect;
  background.grain = read.flag("background_effect_grain", false);
  background.neon_vortex = read.flag("background_effect_neon_vortex", false);
  background.aurora_ribbons = read.flag("background_effect_aurora_ribbons", false);
  background.liquid_silk = read.flag("background_effect_liquid_silk", false);
  background.wgsl = read.flag("background_wgsl_enabled", false);
  background.wgsl_path = read.text("background_wgsl_path");
  background.timing = read.timing("background_shader");
  background.parameter = read.finite("background_shader_parameter").value_or(0.0f);

  auto& terminal = r.terminal_effect;
  terminal.enabled = read.flag("terminal_effect_enabled", false);
  for (const auto key : kTerminalEffectPathKeys) {
    if (auto path = read.text(key)) terminal.sources.push_back(std::move(*path));
  }
  if (const auto value = read.text("terminal_effect_animation")) {
    terminal.animation = parse_effect_animation(*value).value_or(EffectAnimation::focused);
  }
  terminal.timing = read.timing("terminal_effect");
  for (std::size_t i = 0; i < terminal.parameters.size(); ++i) {
    terminal.parameters[i] = read.finite("terminal_effect_parameter_" + std::to_string(i + 1)).value_or(0.0f);
  }

  r.panel_resize = read.flag("panel_resize", true);
  r.sidebar_w = read.clamped("sidebar_w", 170, 420).value_or(230.0f);
  r.ssh_proxy_mode = read.word_or("ssh_proxy_mode", kSshProxyWords, SshProxyMode::off);
  r.ssh_proxy_url = read.text("ssh_proxy_url").value_or(std::string());
  r.ssh_proxy_no_proxy = read.text("ssh_proxy_no_proxy").value_or(std::string());

  if (auto hotkey = read.raw("quick_terminal_hotkey")) r.quick_terminal.hotkey = std::move(*hotkey);
  r.quick_terminal.mode = read.word_or("quick_terminal_mode", kQuickTerminalModeWords, QuickTerminalMode::dedicated, exact);
  r.quick_terminal.size = quick_terminal_size(read);

  r.pane_card_radius = read.clamped("pane_card_radius", 0, 28);
  r.pane_card_gutter = read.clamped("pane_card_gutter", 0, 32);
  r.pane_card_divider = read.clamped("pane_card_divider", 0, 4);
  r.pane_card_shadow = read.flag("pane_card_shadow");
  return r;
}

SettingsRecord load_settings(const std::filesystem::path& path) {
  return SettingsRecord::from_map(load_settings_map_or_empty(path));
}

}  // namespace tivask::settings
