#pragma once
// The typed view of the settings file: one field per recognised key, parsed,
// brought into range and defaulted. Building it never fails: a missing,
// empty or unparsable value gives the key's default. These defaults are the
// defaults of the whole program.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/config_dir.h"
#include "tivask_settings/rgb_color.h"
#include "tivask_settings/settings_text.h"
#include "tivask_settings/settings_values.h"

namespace tivask::settings {

enum class ScrollbarVisibility { auto_, hover, always };
enum class AppIcon {
  titanium, glacier, ice_blue, cobalt, midnight_blue, steel_blue, glass_blue, porcelain_blue, deep_blue,
  mist_violet, violet, night_violet, silver_violet, ice_cyan, cyan, polar_cyan, cool_mint, emerald, night_mint,
  porcelain, graphite, monochrome, sage_light, sage_dark, graphite_violet,
};
enum class LigaturesMode { on, off, theme };
enum class CursorMotion { off, smooth };
enum class AcceptKey { right, tab, both };
enum class CompletionStyle { inline_, popup, hybrid };
enum class TabsPosition { sidebar, top };
enum class TabReveal { slide, instant };
enum class Density { standard, compact };
enum class NewTabPosition { after_current, end };
enum class WindowingBehavior { use_new, use_any_existing, use_existing };
enum class CellWidthMode { compact, relaxed };
enum class VcsDisplay { auto_, git, svn };
enum class BellMode { off, visual, audible, both };
enum class NotificationDuration { default_, seconds_5, seconds_10, seconds_30, seconds_90, persistent };
enum class SshProxyMode { off, system, custom };
enum class QuickTerminalMode { dedicated, existing };

// Speed and frame rate of an animated shader.
struct ShaderTiming {
  float speed = 1;
  std::uint32_t frame_rate = 20;

  friend bool operator==(const ShaderTiming&, const ShaderTiming&) = default;
};

struct BackgroundEffectSettings {
  // Independent switches; the pages keep at most one on, a hand-edited file may not.
  bool grain = false;
  bool neon_vortex = false;
  bool aurora_ribbons = false;
  bool liquid_silk = false;
  bool wgsl = false;
  std::optional<std::string> wgsl_path;
  ShaderTiming timing;
  float parameter = 0;

  friend bool operator==(const BackgroundEffectSettings&, const BackgroundEffectSettings&) = default;
};

struct TerminalEffectSettings {
  bool enabled = false;
  // The present path keys in key order (zero to eight).
  std::vector<std::string> sources;
  EffectAnimation animation = EffectAnimation::focused;
  ShaderTiming timing;
  std::array<float, 4> parameters{};

  friend bool operator==(const TerminalEffectSettings&, const TerminalEffectSettings&) = default;
};

struct QuickTerminalSize {
  float width;
  float height;

  friend bool operator==(const QuickTerminalSize&, const QuickTerminalSize&) = default;
};

struct QuickTerminalSettings {
  // A present but empty value stays empty; only a missing key gives the default.
  std::string hotkey = "ctrl+`";
  QuickTerminalMode mode = QuickTerminalMode::dedicated;
  std::optional<QuickTerminalSize> size;

  friend bool operator==(const QuickTerminalSettings&, const QuickTerminalSettings&) = default;
};

struct PromptSuggestionSettings {
  // On only with both fields set.
  bool enabled = false;
  std::string provider_id;
  std::string model;

  friend bool operator==(const PromptSuggestionSettings&, const PromptSuggestionSettings&) = default;
};

struct TabBarSettings {
  std::optional<float> opacity;
  std::optional<Backdrop> backdrop;

  friend bool operator==(const TabBarSettings&, const TabBarSettings&) = default;
};

struct SettingsRecord {
  std::uint32_t scrollback_lines = 10000;
  float scroll_speed = 1;
  ScrollbarVisibility scrollbar_visibility = ScrollbarVisibility::auto_;
  // None: follow the system's language.
  std::optional<UiLanguage> language;
  std::uint8_t theme = 7;  // built-in scheme id
  AppIcon app_icon = AppIcon::titanium;
  bool follow_system_theme = false;
  std::optional<std::string> font_family;
  std::optional<std::string> font_family_cjk;
  std::optional<std::string> ui_font_family;
  std::optional<float> ui_font_size;
  std::optional<float> font_size;
  bool ctrl_wheel_font_zoom = true;
  LigaturesMode ligatures = LigaturesMode::on;
  TextAntialiasing text_antialiasing = TextAntialiasing::grayscale;
  std::optional<CursorShape> cursor_shape;
  std::optional<bool> cursor_blink;
  CursorMotion cursor_motion = CursorMotion::off;
  bool copy_on_select = false;
  std::optional<bool> focus_follows_mouse;
  bool dim_inactive_panes = true;
  bool multiline_paste_confirm = true;
  bool tab_close_visible = true;
  bool static_tab_titles = false;
  bool terminal_proxy = false;
  bool refresh_environment = true;
  bool powerline = true;
  // `shell`, else the older `executor`.
  std::optional<std::string> shell;
  std::optional<std::string> startup_directory;
  bool ghost = true;
  AcceptKey accept = AcceptKey::both;
  CompletionStyle completion_style = CompletionStyle::inline_;
  PromptSuggestionSettings prompt_suggestions;
  bool cjk_bold_regular = true;
  TabsPosition tabs_position = TabsPosition::sidebar;
  TabReveal tab_reveal = TabReveal::slide;
  Density density = Density::standard;
  NewTabPosition new_tab_position = NewTabPosition::after_current;
  WindowingBehavior windowing_behavior = WindowingBehavior::use_any_existing;
  CellWidthMode cell_width_mode = CellWidthMode::compact;
  VcsDisplay vcs_display = VcsDisplay::auto_;
  BellMode bell = BellMode::both;
  bool ai_toasts = true;
  NotificationDuration notification_duration = NotificationDuration::default_;
  bool fetch = false;
  bool auto_check_updates = true;
  bool auto_download_updates = false;
  bool keep_session = false;
  std::uint32_t tab_sleep_minutes = 0;  // 0: never
  bool restore_session = true;
  bool resume_ai = true;
  bool tray = true;
  bool silent_start = false;
  Backdrop blur = Backdrop::none;
  bool blur_given = false;  // the file held a recognised `blur` word
  float opacity = 1;
  bool opacity_given = false;  // the file held a usable `opacity`
  TabBarSettings tab_bar;
  std::optional<RgbColor> background;
  std::optional<RgbColor> theme_foreground;
  std::optional<std::string> custom_theme;
  std::optional<std::string> background_image;
  BackgroundMediaKind background_media_kind = BackgroundMediaKind::image;
  float background_image_opacity = 0.38f;
  std::optional<std::string> background_image_fit;
  std::optional<std::string> background_image_alignment;
  bool background_image_cover_chrome = false;
  BackgroundEffectSettings background_effect;
  TerminalEffectSettings terminal_effect;
  bool panel_resize = true;
  float sidebar_w = 230;  // pixels
  SshProxyMode ssh_proxy_mode = SshProxyMode::off;
  std::string ssh_proxy_url;
  std::string ssh_proxy_no_proxy;
  QuickTerminalSettings quick_terminal;
  std::optional<float> pane_card_radius;
  std::optional<float> pane_card_gutter;
  std::optional<float> pane_card_divider;
  std::optional<bool> pane_card_shadow;

  static SettingsRecord from_map(const SettingsMap& map);

  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// The record of the settings file; an unreadable file gives all defaults.
SettingsRecord load_settings(const std::filesystem::path& path = settings_file_path());

}  // namespace tivask::settings
