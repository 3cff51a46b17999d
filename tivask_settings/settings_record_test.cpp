#include "tivask_settings/settings_record.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>
#include <type_traits>

#include "testing/test_support.h"

namespace tivask::settings {
namespace {

SettingsRecord record_of(const std::string& text) { return SettingsRecord::from_map(parse_settings_text(text)); }

// Renders a field for comparison with the table's expected text.
std::string show(bool value) { return value ? "true" : "false"; }
std::string show(float value) { return fmt::format("{}", value); }
std::string show(std::uint32_t value) { return std::to_string(value); }
std::string show(std::uint8_t value) { return std::to_string(value); }
std::string show(const std::string& value) { return "'" + value + "'"; }
std::string show(RgbColor value) { return to_hex(value); }
std::string show(QuickTerminalSize size) { return fmt::format("{}x{}", size.width, size.height); }
template <class Enum>
  requires std::is_enum_v<Enum>
std::string show(Enum value) {
  return std::to_string(static_cast<int>(value));
}
template <class T>
std::string show(const std::optional<T>& value) {
  return value ? show(*value) : "unset";
}
std::string show(const std::vector<std::string>& values) {
  std::string out;
  for (const auto& value : values) out += show(value);
  return out;
}

#define FIELD(expr) [](const SettingsRecord& r) { return show(r.expr); }

struct Case {
  std::string text;  // the settings file
  std::string (*field)(const SettingsRecord&);
  std::string expected;
};

void check(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.field(record_of(c.text)), c.expected) << "file: " << c.text;
}

TEST(SettingsRecord, EmptyFileGivesTheProgramDefaults) {
  const SettingsRecord defaults = record_of("");
  EXPECT_EQ(defaults, SettingsRecord{});
  EXPECT_EQ(defaults.scrollback_lines, 10000u);
  EXPECT_EQ(defaults.scroll_speed, 1.0f);
  EXPECT_EQ(defaults.scrollbar_visibility, ScrollbarVisibility::auto_);
  EXPECT_EQ(defaults.language, std::nullopt);
  EXPECT_EQ(defaults.theme, 7);
  EXPECT_EQ(defaults.app_icon, AppIcon::titanium);
  EXPECT_EQ(defaults.opacity, 1.0f);
  EXPECT_FALSE(defaults.opacity_given);
  EXPECT_EQ(defaults.blur, Backdrop::none);
  EXPECT_FALSE(defaults.blur_given);
  EXPECT_EQ(defaults.background_image_opacity, 0.38f);
  EXPECT_EQ(defaults.sidebar_w, 230.0f);
  EXPECT_EQ(defaults.quick_terminal.hotkey, "ctrl+`");
  EXPECT_EQ(defaults.bell, BellMode::both);
  EXPECT_EQ(defaults.windowing_behavior, WindowingBehavior::use_any_existing);
  EXPECT_EQ(defaults.accept, AcceptKey::both);
  EXPECT_EQ(defaults.notification_duration, NotificationDuration::default_);
  EXPECT_EQ(defaults.terminal_effect.animation, EffectAnimation::focused);
  EXPECT_EQ(defaults.terminal_effect.timing, (ShaderTiming{1.0f, 20}));
}

TEST(SettingsRecord, LoadReadsTheFileAndFallsBackToDefaults) {
  testing::TempDir tmp;
  testing::write_file(tmp / "s.txt", "OPACITY=0.5\n");
  EXPECT_EQ(load_settings(tmp / "s.txt").opacity, 0.5f);
  testing::write_file(tmp / "bad.txt", "opacity=0.5\n\xc3");
  EXPECT_EQ(load_settings(tmp / "bad.txt"), SettingsRecord{});
  EXPECT_EQ(load_settings(tmp / "missing.txt"), SettingsRecord{});
}

TEST(SettingsRecord, Booleans) {
  using Flag = bool SettingsRecord::*;
  const std::vector<std::pair<std::string, Flag>> defaulted_false = {
      {"follow_system_theme", &SettingsRecord::follow_system_theme},
      {"copy_on_select", &SettingsRecord::copy_on_select},
      {"static_tab_titles", &SettingsRecord::static_tab_titles},
      {"terminal_proxy", &SettingsRecord::terminal_proxy},
      {"fetch", &SettingsRecord::fetch},
      {"auto_download_updates", &SettingsRecord::auto_download_updates},
      {"keep_session", &SettingsRecord::keep_session},
      {"silent_start", &SettingsRecord::silent_start},
      {"background_image_cover_chrome", &SettingsRecord::background_image_cover_chrome},
  };
  const std::vector<std::pair<std::string, Flag>> defaulted_true = {
      {"ctrl_wheel_font_zoom", &SettingsRecord::ctrl_wheel_font_zoom},
      {"dim_inactive_panes", &SettingsRecord::dim_inactive_panes},
      {"multiline_paste_confirm", &SettingsRecord::multiline_paste_confirm},
      {"tab_close_visible", &SettingsRecord::tab_close_visible},
      {"refresh_environment", &SettingsRecord::refresh_environment},
      {"powerline", &SettingsRecord::powerline},
      {"cjk_bold_regular", &SettingsRecord::cjk_bold_regular},
      {"ai_toasts", &SettingsRecord::ai_toasts},
      {"auto_check_updates", &SettingsRecord::auto_check_updates},
      {"restore_session", &SettingsRecord::restore_session},
      {"resume_ai", &SettingsRecord::resume_ai},
      {"tray", &SettingsRecord::tray},
      {"panel_resize", &SettingsRecord::panel_resize},
  };
  for (const bool fallback : {false, true}) {
    for (const auto& [key, field] : fallback ? defaulted_true : defaulted_false) {
      EXPECT_EQ(record_of("").*field, fallback) << key;
      EXPECT_EQ(record_of(key + "=maybe").*field, fallback) << key;
      EXPECT_EQ(record_of(key + "=").*field, fallback) << key;
      EXPECT_EQ(record_of(key + " = Yes ").*field, true) << key;
      EXPECT_EQ(record_of(key + "=OFF").*field, false) << key;
      EXPECT_EQ(record_of(key + "=1").*field, true) << key;
      EXPECT_EQ(record_of(key + "=false").*field, false) << key;
    }
  }
  check({
      {"", FIELD(cursor_blink), "unset"},
      {"cursor_blink=TRUE", FIELD(cursor_blink), "true"},
      {"cursor_blink=2", FIELD(cursor_blink), "unset"},
      {"focus_follows_mouse=no", FIELD(focus_follows_mouse), "false"},
      {"", FIELD(focus_follows_mouse), "unset"},
      {"pane_card_shadow=on", FIELD(pane_card_shadow), "true"},
      {"", FIELD(pane_card_shadow), "unset"},
      // ghost: only exactly "0" turns it off.
      {"", FIELD(ghost), "true"},
      {"ghost=false", FIELD(ghost), "true"},
      {"ghost=0", FIELD(ghost), "false"},
      {"ghost= 0 ", FIELD(ghost), "false"},
      {"ghost=00", FIELD(ghost), "true"},
      {"ghost=", FIELD(ghost), "true"},
  });
}

TEST(SettingsRecord, WordValuedKeys) {
  check({
      {"scrollbar_visibility=Hover", FIELD(scrollbar_visibility), show(ScrollbarVisibility::hover)},
      {"scrollbar_visibility=ALWAYS", FIELD(scrollbar_visibility), show(ScrollbarVisibility::always)},
      {"scrollbar_visibility=never", FIELD(scrollbar_visibility), show(ScrollbarVisibility::auto_)},
      {"language=en-US", FIELD(language), show(UiLanguage::en_us)},
      {"language=EN-US", FIELD(language), "unset"},
      {"language=en", FIELD(language), "unset"},
      {"language=ko-KR", FIELD(language), show(UiLanguage::ko_kr)},
      {"language=system", FIELD(language), "unset"},
      {"theme=Paper", FIELD(theme), "9"},
      {"theme=CatppuccinLatte", FIELD(theme), "15"},
      {"theme=nord", FIELD(theme), "7"},
      {"theme=NoSuchScheme", FIELD(theme), "7"},
      {"app_icon=Graphite-Violet", FIELD(app_icon), show(AppIcon::graphite_violet)},
      {"app_icon=ice-cyan", FIELD(app_icon), show(AppIcon::ice_cyan)},
      {"app_icon=ice_cyan", FIELD(app_icon), show(AppIcon::titanium)},
      {"ligatures=THEME", FIELD(ligatures), show(LigaturesMode::theme)},
      {"ligatures=auto", FIELD(ligatures), show(LigaturesMode::on)},
      {"text_antialiasing=Subpixel", FIELD(text_antialiasing), show(TextAntialiasing::subpixel)},
      {"text_antialiasing=lcd", FIELD(text_antialiasing), show(TextAntialiasing::grayscale)},
      {"cursor_shape=Beam", FIELD(cursor_shape), show(CursorShape::bar)},
      {"cursor_shape=underline", FIELD(cursor_shape), show(CursorShape::underline)},
      {"cursor_shape=ibeam", FIELD(cursor_shape), "unset"},
      {"cursor_motion=Smooth", FIELD(cursor_motion), show(CursorMotion::smooth)},
      {"accept=TAB", FIELD(accept), show(AcceptKey::tab)},
      {"accept=enter", FIELD(accept), show(AcceptKey::both)},
      {"completion_style=ghost", FIELD(completion_style), show(CompletionStyle::inline_)},
      {"completion_style=Menu", FIELD(completion_style), show(CompletionStyle::popup)},
      {"completion_style=list", FIELD(completion_style), show(CompletionStyle::popup)},
      {"completion_style=hybrid", FIELD(completion_style), show(CompletionStyle::hybrid)},
      {"tabs_position=Top", FIELD(tabs_position), show(TabsPosition::top)},
      {"tab_reveal=instant", FIELD(tab_reveal), show(TabReveal::instant)},
      {"density=COMPACT", FIELD(density), show(Density::compact)},
      {"new_tab_position=end", FIELD(new_tab_position), show(NewTabPosition::end)},
      {"new_tab_position=after-current", FIELD(new_tab_position), show(NewTabPosition::after_current)},
      {"windowing_behavior=UseNew", FIELD(windowing_behavior), show(WindowingBehavior::use_new)},
      {"windowing_behavior=use_existing", FIELD(windowing_behavior), show(WindowingBehavior::use_existing)},
      {"windowing_behavior=useexisting", FIELD(windowing_behavior), show(WindowingBehavior::use_existing)},
      {"windowing_behavior=new", FIELD(windowing_behavior), show(WindowingBehavior::use_any_existing)},
      {"cell_width_mode=relaxed", FIELD(cell_width_mode), show(CellWidthMode::relaxed)},
      {"vcs_display=SVN", FIELD(vcs_display), show(VcsDisplay::svn)},
      {"bell=None", FIELD(bell), show(BellMode::off)},
      {"bell=visual", FIELD(bell), show(BellMode::visual)},
      {"bell=audible", FIELD(bell), show(BellMode::audible)},
      {"bell=loud", FIELD(bell), show(BellMode::both)},
      {"notification_duration=30", FIELD(notification_duration), show(NotificationDuration::seconds_30)},
      {"notification_duration=Persistent", FIELD(notification_duration), show(NotificationDuration::persistent)},
      {"notification_duration=05", FIELD(notification_duration), show(NotificationDuration::default_)},
      {"notification_duration=+5", FIELD(notification_duration), show(NotificationDuration::default_)},
      {"tab_sleep_minutes=15", FIELD(tab_sleep_minutes), "15"},
      {"tab_sleep_minutes=60", FIELD(tab_sleep_minutes), "60"},
      {"tab_sleep_minutes=10", FIELD(tab_sleep_minutes), "0"},
      {"tab_sleep_minutes=+5", FIELD(tab_sleep_minutes), "0"},
      {"blur=Acrylic", FIELD(blur), show(Backdrop::acrylic)},
      {"blur=yes", FIELD(blur), show(Backdrop::mica)},
      {"blur=blurbehind", FIELD(blur), show(Backdrop::aero)},
      {"blur=frosted", FIELD(blur), show(Backdrop::none)},
      {"blur=off", FIELD(blur_given), "true"},
      {"blur=frosted", FIELD(blur_given), "false"},
      {"tab_bar_blur=mica-alt", FIELD(tab_bar.backdrop), show(Backdrop::mica_alt)},
      {"tab_bar_blur=frosted", FIELD(tab_bar.backdrop), "unset"},
      {"", FIELD(tab_bar.backdrop), "unset"},
      {"background_media_kind=Video", FIELD(background_media_kind), show(BackgroundMediaKind::video)},
      {"background_media_kind=webm", FIELD(background_media_kind), show(BackgroundMediaKind::image)},
      {"ssh_proxy_mode=Custom", FIELD(ssh_proxy_mode), show(SshProxyMode::custom)},
      {"quick_terminal_mode=existing", FIELD(quick_terminal.mode), show(QuickTerminalMode::existing)},
      {"quick_terminal_mode=Existing", FIELD(quick_terminal.mode), show(QuickTerminalMode::dedicated)},
      {"terminal_effect_animation=always", FIELD(terminal_effect.animation), show(EffectAnimation::always)},
      {"terminal_effect_animation=ALWAYS", FIELD(terminal_effect.animation), show(EffectAnimation::focused)},
      {"terminal_effect_animation=off", FIELD(terminal_effect.animation), show(EffectAnimation::off)},
  });
}

// Each accepted word, in variant order, gives the variant of its position;
// keys that ignore case accept it in capitals too, exact keys do not.
TEST(SettingsRecord, EveryAcceptedWordInVariantOrder) {
  struct WordKey {
    std::string key;
    std::vector<std::string> words;
    std::string (*field)(const SettingsRecord&);
    bool exact;
  };
  const std::vector<WordKey> keys = {
      {"scrollbar_visibility", {"auto", "hover", "always"}, FIELD(scrollbar_visibility), false},
      {"app_icon",
       {"titanium", "glacier", "ice-blue", "cobalt", "midnight-blue", "steel-blue", "glass-blue", "porcelain-blue",
        "deep-blue", "mist-violet", "violet", "night-violet", "silver-violet", "ice-cyan", "cyan", "polar-cyan",
        "cool-mint", "emerald", "night-mint", "porcelain", "graphite", "monochrome", "sage-light", "sage-dark",
        "graphite-violet"},
       FIELD(app_icon), false},
      {"ligatures", {"on", "off", "theme"}, FIELD(ligatures), false},
      {"text_antialiasing", {"grayscale", "subpixel", "system"}, FIELD(text_antialiasing), false},
      {"cursor_shape", {"block", "bar", "underline", "hollow"}, FIELD(cursor_shape), false},
      {"cursor_motion", {"off", "smooth"}, FIELD(cursor_motion), false},
      {"accept", {"right", "tab", "both"}, FIELD(accept), false},
      {"completion_style", {"inline", "popup", "hybrid"}, FIELD(completion_style), false},
      {"tabs_position", {"sidebar", "top"}, FIELD(tabs_position), false},
      {"tab_reveal", {"slide", "instant"}, FIELD(tab_reveal), false},
      {"density", {"standard", "compact"}, FIELD(density), false},
      {"new_tab_position", {"after_current", "end"}, FIELD(new_tab_position), false},
      {"windowing_behavior", {"use_new", "use_any_existing", "use_existing"}, FIELD(windowing_behavior), false},
      {"cell_width_mode", {"compact", "relaxed"}, FIELD(cell_width_mode), false},
      {"vcs_display", {"auto", "git", "svn"}, FIELD(vcs_display), false},
      {"bell", {"off", "visual", "audible", "both"}, FIELD(bell), false},
      {"notification_duration", {"default", "5", "10", "30", "90", "persistent"}, FIELD(notification_duration), false},
      {"blur", {"none", "mica", "mica-alt", "aero", "acrylic"}, FIELD(blur), false},
      {"background_media_kind", {"image", "video", "gif"}, FIELD(background_media_kind), false},
      {"ssh_proxy_mode", {"off", "system", "custom"}, FIELD(ssh_proxy_mode), false},
      {"quick_terminal_mode", {"dedicated", "existing"}, FIELD(quick_terminal.mode), true},
      {"terminal_effect_animation", {"off", "focused", "always"}, FIELD(terminal_effect.animation), true},
  };
  for (const auto& [key, words, field, exact] : keys) {
    const std::string fallback = field(record_of(""));
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(field(record_of(key + "=" + words[i])), std::to_string(i)) << key << "=" << words[i];
      std::string upper = words[i];
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (upper == words[i]) continue;
      const std::string expected = exact ? fallback : std::to_string(i);
      EXPECT_EQ(field(record_of(key + " = " + upper + " ")), expected) << key << "=" << upper;
    }
  }
  const std::vector<std::string> languages = {"zh-CN", "en-US", "zh-TW", "fr-FR", "de-DE", "es-ES",
                                              "pt-BR", "it-IT", "ru-RU", "ja-JP", "ko-KR"};
  for (std::size_t i = 0; i < languages.size(); ++i) {
    EXPECT_EQ(record_of("language=" + languages[i]).language, static_cast<UiLanguage>(i)) << languages[i];
  }
  const std::vector<std::pair<std::string, std::uint32_t>> sleeps = {{"0", 0}, {"5", 5}, {"15", 15}, {"30", 30}, {"60", 60}};
  for (const auto& [word, minutes] : sleeps) EXPECT_EQ(record_of("tab_sleep_minutes=" + word).tab_sleep_minutes, minutes);
}

TEST(SettingsRecord, NumbersClampAndDefault) {
  check({
      {"scrollback_lines=100000", FIELD(scrollback_lines), "100000"},
      {"scrollback_lines=1000", FIELD(scrollback_lines), "1000"},
      {"scrollback_lines=3000", FIELD(scrollback_lines), "10000"},
      {"scrollback_lines=+1000", FIELD(scrollback_lines), "10000"},
      {"scrollback_lines=01000", FIELD(scrollback_lines), "10000"},
      {"scrollback_lines= 50000 ", FIELD(scrollback_lines), "50000"},
      {"scroll_speed=10", FIELD(scroll_speed), "4"},
      {"scroll_speed=0.1", FIELD(scroll_speed), "0.25"},
      {"scroll_speed=inf", FIELD(scroll_speed), "1"},
      {"scroll_speed=NaN", FIELD(scroll_speed), "1"},
      {"scroll_speed=-3", FIELD(scroll_speed), "0.25"},
      {"scroll_speed=+2.5", FIELD(scroll_speed), "2.5"},
      {"ui_font_size=30", FIELD(ui_font_size), "24"},
      {"ui_font_size=-inf", FIELD(ui_font_size), "10"},
      {"font_size=200", FIELD(font_size), "96"},
      {"font_size=abc", FIELD(font_size), "unset"},
      {"font_size=nan", FIELD(font_size), "unset"},
      {"font_size=Infinity", FIELD(font_size), "96"},
      {"font_size=13.5", FIELD(font_size), "13.5"},
      {"opacity=0.5", FIELD(opacity), "0.5"},
      {"opacity=2", FIELD(opacity), "1"},
      {"opacity=-1", FIELD(opacity), "0"},
      {"opacity=-1", FIELD(opacity_given), "true"},
      {"opacity=nan", FIELD(opacity), "1"},
      {"opacity=nan", FIELD(opacity_given), "false"},
      {"opacity=half", FIELD(opacity_given), "false"},
      {"tab_bar_opacity=0.4", FIELD(tab_bar.opacity), "0.4"},
      {"tab_bar_opacity=7", FIELD(tab_bar.opacity), "1"},
      {"tab_bar_opacity=inf", FIELD(tab_bar.opacity), "unset"},
      {"tab_bar_opacity=nan", FIELD(tab_bar.opacity), "unset"},
      {"background_image_opacity=1.5", FIELD(background_image_opacity), "1"},
      {"background_image_opacity=x", FIELD(background_image_opacity), "0.38"},
      {"background_image_opacity=nan", FIELD(background_image_opacity), "0.38"},
      {"sidebar_w=100", FIELD(sidebar_w), "170"},
      {"sidebar_w=1e9", FIELD(sidebar_w), "420"},
      {"sidebar_w=300", FIELD(sidebar_w), "300"},
      {"sidebar_w=NAN", FIELD(sidebar_w), "230"},
      {"pane_card_radius=40", FIELD(pane_card_radius), "28"},
      {"pane_card_gutter=-2", FIELD(pane_card_gutter), "0"},
      {"pane_card_divider=4.5", FIELD(pane_card_divider), "4"},
      {"pane_card_divider=nan", FIELD(pane_card_divider), "unset"},
      {"", FIELD(pane_card_radius), "unset"},
      {"background_shader_frame_rate=0", FIELD(background_effect.timing.frame_rate), "20"},
      {"background_shader_frame_rate=61", FIELD(background_effect.timing.frame_rate), "20"},
      {"background_shader_frame_rate=+30", FIELD(background_effect.timing.frame_rate), "30"},
      {"background_shader_frame_rate=060", FIELD(background_effect.timing.frame_rate), "60"},
      {"background_shader_frame_rate=30.0", FIELD(background_effect.timing.frame_rate), "20"},
      {"background_shader_frame_rate=-30", FIELD(background_effect.timing.frame_rate), "20"},
      {"background_shader_frame_rate=+", FIELD(background_effect.timing.frame_rate), "20"},
      {"background_shader_frame_rate=65566", FIELD(background_effect.timing.frame_rate), "20"},
      {"background_shader_speed=-1", FIELD(background_effect.timing.speed), "1"},
      {"background_shader_speed=10", FIELD(background_effect.timing.speed), "10"},
      {"background_shader_speed=0", FIELD(background_effect.timing.speed), "0"},
      {"background_shader_speed=10.5", FIELD(background_effect.timing.speed), "1"},
      {"background_shader_speed=inf", FIELD(background_effect.timing.speed), "1"},
      {"terminal_effect_speed=2", FIELD(terminal_effect.timing.speed), "2"},
      {"terminal_effect_frame_rate=1", FIELD(terminal_effect.timing.frame_rate), "1"},
      {"background_shader_parameter=-3.5", FIELD(background_effect.parameter), "-3.5"},
      {"background_shader_parameter=inf", FIELD(background_effect.parameter), "0"},
      {"terminal_effect_parameter_4=2\nterminal_effect_parameter_1=nan", FIELD(terminal_effect.parameters[3]), "2"},
      {"terminal_effect_parameter_1=nan", FIELD(terminal_effect.parameters[0]), "0"},
      {"quick_terminal_width=300\nquick_terminal_height=400", FIELD(quick_terminal.size), "unset"},
      {"quick_terminal_width=320\nquick_terminal_height=160", FIELD(quick_terminal.size), "320x160"},
      {"quick_terminal_width=16384\nquick_terminal_height=16385", FIELD(quick_terminal.size), "unset"},
      {"quick_terminal_width=800", FIELD(quick_terminal.size), "unset"},
      {"quick_terminal_width=inf\nquick_terminal_height=400", FIELD(quick_terminal.size), "unset"},
  });
}

TEST(SettingsRecord, TextsColoursAndCompoundFields) {
  check({
      {"font_family= Cascadia Code ", FIELD(font_family), "'Cascadia Code'"},
      {"font_family=", FIELD(font_family), "unset"},
      {"font_family_cjk=Noto Sans CJK", FIELD(font_family_cjk), "'Noto Sans CJK'"},
      {"ui_font_family=Inter", FIELD(ui_font_family), "'Inter'"},
      {"startup_directory=~/src", FIELD(startup_directory), "'~/src'"},
      {"custom_theme=Mine", FIELD(custom_theme), "'Mine'"},
      {"background_image=/a=b.png", FIELD(background_image), "'/a=b.png'"},
      {"background_image_fit=cover", FIELD(background_image_fit), "'cover'"},
      {"background_image_alignment=center", FIELD(background_image_alignment), "'center'"},
      {"background_wgsl_path=x.wgsl", FIELD(background_effect.wgsl_path), "'x.wgsl'"},
      {"executor=pwsh", FIELD(shell), "'pwsh'"},
      {"shell=bash\nexecutor=pwsh", FIELD(shell), "'bash'"},
      {"", FIELD(shell), "unset"},
      {"ssh_proxy_url=socks5://h:1", FIELD(ssh_proxy_url), "'socks5://h:1'"},
      {"", FIELD(ssh_proxy_url), "''"},
      {"", FIELD(ssh_proxy_no_proxy), "''"},
      {"background=#abc", FIELD(background), "aabbcc"},
      {"background=12AB34", FIELD(background), "12ab34"},
      {"background=red", FIELD(background), "unset"},
      {"theme_foreground= #ffffff ", FIELD(theme_foreground), "ffffff"},
      {"quick_terminal_hotkey=", FIELD(quick_terminal.hotkey), "''"},
      {"", FIELD(quick_terminal.hotkey), "'ctrl+`'"},
      {"Quick_Terminal_Hotkey= alt+space ", FIELD(quick_terminal.hotkey), "'alt+space'"},
      {"terminal_effect_path_3=c.glsl", FIELD(terminal_effect.sources), "'c.glsl'"},
      {"terminal_effect_path_8=h\nterminal_effect_path=a\nterminal_effect_path_2=", FIELD(terminal_effect.sources),
       "'a''h'"},
      {"terminal_effect_enabled=yes", FIELD(terminal_effect.enabled), "true"},
      {"background_effect_grain=1\nbackground_effect_liquid_silk=true", FIELD(background_effect.grain), "true"},
      {"background_effect_grain=1\nbackground_effect_liquid_silk=true", FIELD(background_effect.liquid_silk), "true"},
      {"background_wgsl_enabled=on", FIELD(background_effect.wgsl), "true"},
      {"background_effect_neon_vortex=1", FIELD(background_effect.neon_vortex), "true"},
      {"background_effect_aurora_ribbons=1", FIELD(background_effect.aurora_ribbons), "true"},
  });
}

TEST(SettingsRecord, PromptSuggestionsNeedValidTokens) {
  const std::string complete =
      "prompt_suggestions_enabled=true\nprompt_suggestions_provider_id=openai\nprompt_suggestions_model=m-1\n";
  EXPECT_EQ(record_of(complete).prompt_suggestions, (PromptSuggestionSettings{true, "openai", "m-1"}));
  EXPECT_EQ(record_of(
                "prompt_suggestions_enabled=true\nprompt_suggestions_provider_id=open ai\nprompt_suggestions_model=m\n")
                .prompt_suggestions,
            (PromptSuggestionSettings{false, "", "m"}));
  EXPECT_EQ(record_of("prompt_suggestions_enabled=true\nprompt_suggestions_model=m\n").prompt_suggestions,
            (PromptSuggestionSettings{false, "", "m"}));
  EXPECT_EQ(record_of("prompt_suggestions_provider_id=p\nprompt_suggestions_model=m\n").prompt_suggestions,
            (PromptSuggestionSettings{false, "p", "m"}));
}

TEST(SettingsRecord, KeysAreFoundInAnyCaseAndLastLineWins) {
  const SettingsRecord r = record_of("OPACITY=0.5\nFont_Size=12\nfont_size=14\n");
  EXPECT_EQ(r.opacity, 0.5f);
  EXPECT_TRUE(r.opacity_given);
  EXPECT_EQ(r.font_size, 14.0f);
}

}  // namespace
}  // namespace tivask::settings
