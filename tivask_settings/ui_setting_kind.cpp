#include "tivask_settings/ui_setting_kind.h"

#include <array>

#include "tivask_settings/settings_words.h"

namespace tivask::settings {

namespace {
using K = UiSettingKind;
constexpr std::array<SettingsWord<UiSettingKind>, 67> kUiSettingKinds = {{
    {"follow_system_theme", K::boolean}, {"ctrl_wheel_font_zoom", K::boolean}, {"cursor_blink", K::boolean},
    {"copy_on_select", K::boolean}, {"focus_follows_mouse", K::boolean}, {"dim_inactive_panes", K::boolean},
    {"multiline_paste_confirm", K::boolean}, {"tab_close_visible", K::boolean}, {"static_tab_titles", K::boolean},
    {"powerline", K::boolean}, {"ghost", K::boolean}, {"prompt_suggestions_enabled", K::boolean},
    {"cjk_bold_regular", K::boolean}, {"ai_toasts", K::boolean}, {"fetch", K::boolean}, {"tray", K::boolean},
    {"silent_start", K::boolean}, {"background_image_cover_chrome", K::boolean}, {"panel_resize", K::boolean},
    {"pane_card_shadow", K::boolean},

    {"scrollback_lines", K::number}, {"scroll_speed", K::number}, {"ui_font_size", K::number},
    {"font_size", K::number}, {"opacity", K::number}, {"tab_bar_opacity", K::number},
    {"background_image_opacity", K::number}, {"sidebar_w", K::number}, {"sidebar_width", K::number},
    {"quick_terminal_width", K::number}, {"quick_terminal_height", K::number}, {"pane_card_radius", K::number},
    {"pane_card_gutter", K::number}, {"pane_card_divider", K::number},

    {"scrollbar_visibility", K::text}, {"language", K::text}, {"theme", K::text}, {"app_icon", K::text},
    {"font_family", K::text}, {"font_family_cjk", K::text}, {"ui_font_family", K::text}, {"ligatures", K::text},
    {"text_antialiasing", K::text}, {"cursor_shape", K::text}, {"cursor_motion", K::text}, {"accept", K::text},
    {"completion_style", K::text}, {"tabs_position", K::text}, {"tab_reveal", K::text}, {"density", K::text},
    {"new_tab_position", K::text}, {"windowing_behavior", K::text}, {"cell_width_mode", K::text},
    {"vcs_display", K::text}, {"bell", K::text}, {"notification_duration", K::text}, {"blur", K::text},
    {"tab_bar_blur", K::text}, {"background", K::text}, {"theme_foreground", K::text}, {"custom_theme", K::text},
    {"background_image", K::text}, {"background_media_kind", K::text}, {"background_image_fit", K::text},
    {"background_image_alignment", K::text}, {"quick_terminal_hotkey", K::text}, {"quick_terminal_mode", K::text},
}};
}  // namespace

std::optional<UiSettingKind> ui_setting_kind(std::string_view key) {
  return match_settings_word<UiSettingKind>(key, kUiSettingKinds, WordCase::exact);
}

}  // namespace tivask::settings
