#include "tivask_app/i18n/workspace_texts.h"

#include "tivask_app/i18n/catalogue.h"
#include "tivask_app/i18n/format.h"

namespace tivask::i18n {
namespace {

// English labels by palette kind; empty where the command's own label serves.
constexpr std::string_view kPaletteLabels[] = {
    "New tab",                                  // 0
    "Copy path",                                // 1
    "Reveal in file manager",                   // 2
    "Show tab sidebar",                         // 3
    "Drag to resize panels",                    // 4
    "New terminal in a frequent directory...",  // 5
    "Open quickly...",                          // 6
    "",                                         // 7
    "Close tab",                                // 8
    "Next tab",                                 // 9
    "Previous tab",                             // 10
    "New window",                               // 11
    "Split right",                              // 12
    "Split down",                               // 13
    "Open settings",                            // 14
    "Open configuration file",                  // 15
    "Toggle ghost completion",                  // 16
    "",                                         // 17: from the catalogue
    "Choose background image...",               // 18
    "Cycle background color",                   // 19
    "Restore appearance defaults",              // 20
    "",                                         // 21: the theme's name
    "", "", "", "", "", "",                     // 22 to 27
    "Files panel",                              // 28
    "Git panel",                                // 29
    "Export workspace...",                      // 30
    "Open workspace...",                        // 31
    "Sync: push settings",                      // 32
    "Sync: pull settings",                      // 33
};

constexpr std::string_view kThemeLabels[] = {
    "Theme: Tivask",          "Theme: Silver Light",       "Theme: Steel Dark",
    "Theme: Limestone",       "Theme: Coal Dark",          "Theme: Linen Light",
    "Theme: Moss Dark",       "Theme: Nord",               "Theme: Nord Light",
    "Theme: Warm Sand",       "Theme: Breeze Light",       "Theme: Breeze Dark",
    "Theme: Mint Light",      "Theme: Mint Dark",          "Theme: Catppuccin Mocha",
    "Theme: Catppuccin Latte", "Theme: Catppuccin Frappé", "Theme: Catppuccin Macchiato",
    "Theme: Slate Light",     "Theme: Glass Dark",
};

constexpr std::string_view kAgentNames[] = {
    "Claude Code", "Codex",     "Gemini",    "Aider",      "Amp",         "OpenCode",
    "GitHub Copilot", "Cursor Agent", "Goose", "Droid",    "Pi",          "Auggie",
    "Hermes",      "Vibe",      "Antigravity", "Grok",     "Qwen Code",   "Oh My Pi",
    "Cline",       "Devin",     "Kimi Code", "Kiro",       "Kilo Code",   "Qoder",
    "Maki",        "Trae CLI",  "CodeBuddy Code",
};

constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// From 1601-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpoch = 11'644'473'600 * kSecond;

std::string count_text(UiLanguage language, CatalogueEntry one, CatalogueEntry many,
                       std::int64_t count) {
  if (count == 1) return std::string(catalogue_text(language, one));
  return format_i18n_template(catalogue_text(language, many), {{"count", std::to_string(count)}});
}

}  // namespace

std::string_view command_palette_label(const PaletteCommandLabel& command, UiLanguage language) {
  if (command.kind == 17) {
    return catalogue_text(language, catalogue_entry("settings.completion.cycle"));
  }
  if (language == UiLanguage::zh_cn) return command.own_label;
  if (command.kind == 21) {
    if (command.theme_index < std::size(kThemeLabels)) return kThemeLabels[command.theme_index];
    return command.own_label;
  }
  if (command.kind < std::size(kPaletteLabels) && !kPaletteLabels[command.kind].empty()) {
    return kPaletteLabels[command.kind];
  }
  return command.own_label;
}

std::int64_t to_file_time(std::chrono::system_clock::time_point time) {
  const auto units = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      time.time_since_epoch());
  return units.count() + kUnixEpoch;
}

std::int64_t file_time_now() { return to_file_time(std::chrono::system_clock::now()); }

std::string relative_time_text(std::int64_t timestamp, std::int64_t now, UiLanguage language) {
  const std::int64_t elapsed = now - timestamp;
  if (elapsed < kMinute) return std::string(catalogue_text(language, catalogue_entry("vcs.time_now")));
  if (elapsed < kHour) {
    return count_text(language, catalogue_entry("vcs.time_minute"),
                      catalogue_entry("vcs.time_minutes"), elapsed / kMinute);
  }
  if (elapsed < kDay) {
    return count_text(language, catalogue_entry("vcs.time_hour"), catalogue_entry("vcs.time_hours"),
                      elapsed / kMinute / 60);
  }
  return count_text(language, catalogue_entry("vcs.time_day"), catalogue_entry("vcs.time_days"),
                    elapsed / kDay);
}

std::string relative_time_text(std::int64_t timestamp, UiLanguage language) {
  return relative_time_text(timestamp, file_time_now(), language);
}

std::string agent_session_title_zh(std::uint8_t agent_kind) {
  const std::string_view name =
      agent_kind < std::size(kAgentNames) ? kAgentNames[agent_kind] : std::string_view("AI");
  std::string title;
  title.reserve(name.size() + 7);
  title.append(name);
  title.append(" 会话");
  return title;
}

}  // namespace tivask::i18n
