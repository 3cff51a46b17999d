#pragma once
// The settings keys this program owns in the settings file, in their fixed
// order. Other subsystems keep keys of their own in the same file; every writer
// keeps those, and a reset removes only these.

#include <array>
#include <string_view>

namespace tivask::settings {

inline constexpr std::array<std::string_view, 109> kRecognisedSettingsKeys = {
    "scrollback_lines", "scroll_speed", "scrollbar_visibility", "language", "theme", "app_icon",
    "follow_system_theme", "font_family", "font_family_cjk", "ui_font_family", "ui_font_size", "font_size",
    "ctrl_wheel_font_zoom", "ligatures", "text_antialiasing", "cursor_shape", "cursor_blink", "cursor_motion",
    "copy_on_select", "focus_follows_mouse", "dim_inactive_panes", "multiline_paste_confirm",
    "tab_close_visible", "static_tab_titles", "terminal_proxy", "refresh_environment", "powerline", "shell",
    "executor", "startup_directory", "ghost", "accept", "completion_style", "command_history_persist",
    "prompt_suggestions_enabled", "prompt_suggestions_provider_id", "prompt_suggestions_model",
    "cjk_bold_regular", "tabs_position", "tab_reveal", "density", "new_tab_position", "windowing_behavior",
    "cell_width_mode", "vcs_display", "bell", "ai_toasts", "notification_duration", "fetch",
    "auto_check_updates", "auto_download_updates", "keep_session", "tab_sleep_minutes", "restore_session",
    "resume_ai", "tray", "silent_start", "blur", "opacity", "tab_bar_opacity", "tab_bar_blur", "background",
    "theme_foreground", "custom_theme", "background_image", "background_media_kind",
    "background_image_opacity", "background_image_fit", "background_image_alignment",
    "background_image_cover_chrome", "background_effect_grain", "background_effect_neon_vortex",
    "background_effect_aurora_ribbons", "background_effect_liquid_silk", "background_wgsl_enabled",
    "background_wgsl_path", "background_shader_speed", "background_shader_frame_rate",
    "background_shader_parameter", "terminal_effect_enabled", "terminal_effect_path", "terminal_effect_path_2",
    "terminal_effect_path_3", "terminal_effect_path_4", "terminal_effect_path_5", "terminal_effect_path_6",
    "terminal_effect_path_7", "terminal_effect_path_8", "terminal_effect_animation", "terminal_effect_speed",
    "terminal_effect_frame_rate", "terminal_effect_parameter_1", "terminal_effect_parameter_2",
    "terminal_effect_parameter_3", "terminal_effect_parameter_4", "panel_resize", "sidebar_w",
    "ssh_proxy_mode", "ssh_proxy_url", "ssh_proxy_no_proxy", "quick_terminal_hotkey", "quick_terminal_mode",
    "quick_terminal_width", "quick_terminal_height", "pane_card_radius", "pane_card_gutter",
    "pane_card_shadow", "pane_card_divider", "keybind",
};

// Whether `key` (already trimmed) is one of the keys above, ignoring ASCII case.
bool is_recognised_settings_key(std::string_view key);

// The keys of the eight terminal-effect source paths, in order.
inline constexpr std::array<std::string_view, 8> kTerminalEffectPathKeys = {
    "terminal_effect_path",   "terminal_effect_path_2", "terminal_effect_path_3", "terminal_effect_path_4",
    "terminal_effect_path_5", "terminal_effect_path_6", "terminal_effect_path_7", "terminal_effect_path_8",
};

}  // namespace tivask::settings
