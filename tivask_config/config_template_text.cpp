#include "tivask_config/config_template_text.h"

#include <string_view>

namespace tivask::config {

namespace {

// Lines of the English template; the Chinese one differs only in the comment
// lines listed in kChineseLines.
constexpr std::string_view kEnglishLines[] = {
    "local mirvol = require 'mirvol'",
    "local config = mirvol.config_builder()",
    "",
    "-- Mirvol Luau configuration. Run `mirvol config check` after editing to validate syntax and fields.",
    "-- Field names and enum values use stable English identifiers; comments explain safe edits.",
    "",
    "-- Number of scrollback lines to retain. Larger values consume more memory.",
    "config.scrolling = {",
    "    history = 10000,",
    "}",
    "",
    "-- Font example. Remove the leading `--` from each line below to enable it.",
    "-- config.font = {",
    "--     normal = { family = 'Maple Mono Normal NF CN', style = 'Regular' },",
    "--     size = 13.0,",
    "--     builtin_box_drawing = true,",
    "-- }",
    "",
    "-- Window example. opacity ranges from 0.0 to 1.0.",
    "-- config.window = {",
    "--     opacity = 0.96,",
    "--     decorations = 'Full',",
    "--     dynamic_title = true,",
    "--     padding = { x = 8, y = 8 },",
    "-- }",
    "",
    "-- Cursor example.",
    "-- config.cursor = {",
    "--     style = { shape = 'Beam', blinking = 'On' },",
    "--     unfocused_hollow = true,",
    "-- }",
    "",
    "-- Terminal foreground, background, and the ANSI palette can be overridden independently.",
    "-- config.colors = {",
    "--     primary = { foreground = '#d8dee9', background = '#16181d' },",
    "-- }",
    "",
    "-- The default shell can be a program string or a program with arguments.",
    "-- config.terminal = {",
    "--     shell = { program = 'pwsh.exe', args = { '-NoLogo' } },",
    "-- }",
    "",
    "-- Linux example: select a shell for the current platform while sharing this file with Windows.",
    "-- if mirvol.platform.os == 'linux' then",
    "--     config.terminal = { shell = '/bin/bash' }",
    "-- end",
    "",
    "-- Environment variables injected into every new terminal process.",
    "-- config.env = {",
    "--     EDITOR = 'nvim',",
    "-- }",
    "",
    "-- Quick-launch profiles. An empty list must use mirvol.array(), not a plain empty table {}.",
    "-- config.profiles = mirvol.array {",
    "--     { name = 'Production SSH', command = 'ssh', args = { 'user@server' } },",
    "--     { name = 'Project', command = 'pwsh.exe', args = { '-NoLogo' }, cwd = 'D:/src/project' },",
    "-- }",
    "",
    "-- Large configurations can use sibling modules; for example, theme.luau can return a colors table:",
    "-- local theme = require 'theme'",
    "-- config.colors = theme",
    "-- Required Luau files are automatically added to the live-reload watch list.",
    "",
    "-- Unknown fields are strict by default. This can assist migration but should not stay disabled:",
    "-- config:set_strict_mode(false)",
    "",
    "-- Native UI defaults. Saved Settings values take priority; remove a saved key to inherit.",
    "-- Script edits take effect after restarting Mirvol. Sizes are logical pixels.",
    "-- config.ui = {",
    "--     theme = 'Nord',",
    "--     font_size = 16,",
    "--     ui_font_size = 13,",
    "--     text_antialiasing = 'grayscale', -- Also accepts 'subpixel' and 'system'; restart to apply.",
    "--     tabs_position = 'sidebar',",
    "--     sidebar_width = 230,",
    "--     density = 'compact',",
    "--     opacity = 0.96,",
    "--     blur = 'none',",
    "--     tab_bar_opacity = 0.92,",
    "--     pane_card_radius = 10,",
    "--     pane_card_gutter = 6,",
    "--     pane_card_shadow = true,",
    "--     pane_card_divider = 1,",
    "--     cursor_motion = 'smooth',",
    "--     scroll_speed = 1.0,",
    "--     scrollbar_visibility = 'hover',",
    "--     background_image = 'wallpapers/background.png',",
    "--     background_image_opacity = 0.38,",
    "-- }",
    "",
    "-- Shader files are relative to this config; paths alone do not enable execution.",
    "-- Saved Settings values take priority. Restart after editing this file.",
    "-- config.shaders = {",
    "--     background = { enabled = true, path = 'shaders/background.glsl',",
    "--                    speed = 1.0, frame_rate = 20, parameter = 0.5 },",
    "--     terminal = { enabled = true, paths = { 'shaders/scanlines.frag' },",
    "--                  animation = 'focused', speed = 1.0, frame_rate = 20,",
    "--                  parameters = { 0.4, 0.0, 0.0, 0.0 } },",
    "-- }",
    "",
    "return config",
};

struct LineOverride {
  std::size_t line;  // 1-based
  std::string_view text;
};

constexpr LineOverride kChineseLines[] = {
    {4, "-- Mirvol Luau 配置文件。修改后可运行 `mirvol config check` 检查语法和字段。"},
    {5, "-- 字段名和枚举值使用稳定的英文标识；注释使用简体中文，方便直接修改。"},
    {7, "-- 保留的滚动历史行数。较大的值会占用更多内存。"},
    {12, "-- 字体示例。取消下面各行开头的 `--` 即可启用。"},
    {19, "-- 窗口示例。opacity 范围为 0.0 到 1.0。"},
    {27, "-- 光标示例。"},
    {33, "-- 终端前景色、背景色与 ANSI 调色板可以分别覆盖。"},
    {38, "-- 默认 Shell 可以是程序字符串，也可以带参数。"},
    {43, "-- Linux 示例：根据运行平台选择 Shell。此段可以和 Windows 共用同一份配置。"},
    {48, "-- 注入到所有新终端进程的环境变量。"},
    {53, "-- 快速启动配置。空列表必须写成 mirvol.array()，不能写普通空表 {}。"},
    {59, "-- 大型配置可拆分到同目录模块，例如 theme.luau 返回一个 colors 表："},
    {62, "-- 被 require 的 Luau 文件会自动加入热重载监视列表。"},
    {64, "-- 配置默认严格检查未知字段。迁移旧配置时可临时关闭，但不建议长期使用："},
    {67, "-- 原生 UI 配置。设置界面保存的值优先；删除相应的已保存键后使用这里的值。"},
    {68, "-- 修改脚本后重启生效。字体和布局尺寸使用逻辑像素。"},
    {73, "--     text_antialiasing = 'grayscale', -- 灰度为默认；可选 'subpixel' 或 'system'，重启生效。"},
    {91, "-- 着色器路径相对此配置文件；仅填写路径不会启用效果。"},
    {92, "-- 设置界面已保存的值优先；修改此文件后重启生效。"},
};

}  // namespace

std::string config_template_text(TemplateLanguage language) {
  std::string out;
  out.reserve(4096);
  for (std::size_t i = 0; i < std::size(kEnglishLines); ++i) {
    std::string_view line = kEnglishLines[i];
    if (language == TemplateLanguage::Chinese)
      for (const auto& o : kChineseLines)
        if (o.line == i + 1) line = o.text;
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace tivask::config
