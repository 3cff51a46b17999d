#include "tivask_app/i18n/workspace_texts.h"

#include <gtest/gtest.h>

#include "tivask_app/i18n/catalogue.h"

namespace tivask::i18n {
namespace {

constexpr std::int64_t kSecond = 10'000'000;

TEST(RelativeTimeTest, ThresholdsInEnglishAndChinese) {
  const std::int64_t now = 133'000'000'000'000'000;
  const struct {
    std::int64_t seconds_ago;  // negative: in the future
    std::string_view english;
    std::string_view chinese;
  } cases[] = {
      {-1, "just now", "刚刚"},
      {0, "just now", "刚刚"},
      {59, "just now", "刚刚"},
      {60, "1 minute ago", "1 分钟前"},
      {119, "1 minute ago", "1 分钟前"},
      {120, "2 minutes ago", "2 分钟前"},
      {3599, "59 minutes ago", "59 分钟前"},
      {3600, "1 hour ago", "1 小时前"},
      {86399, "23 hours ago", "23 小时前"},
      {86400, "1 day ago", "1 天前"},
      {400 * 86400, "400 days ago", "400 天前"},
  };
  for (const auto& c : cases) {
    const std::int64_t timestamp = now - c.seconds_ago * kSecond;
    EXPECT_EQ(relative_time_text(timestamp, now, UiLanguage::en_us), c.english) << c.seconds_ago;
    EXPECT_EQ(relative_time_text(timestamp, now, UiLanguage::zh_cn), c.chinese) << c.seconds_ago;
  }
  // 59.9 s is still just now.
  EXPECT_EQ(relative_time_text(now - 599'000'000, now, UiLanguage::en_us), "just now");
}

TEST(RelativeTimeTest, FileTimeCountsFrom1601) {
  EXPECT_EQ(to_file_time(std::chrono::system_clock::time_point{}), 116'444'736'000'000'000);
  const std::int64_t now = file_time_now();
  EXPECT_EQ(relative_time_text(now - 2 * 3600 * kSecond, UiLanguage::en_us), "2 hours ago");
}

TEST(CommandPaletteLabelTest, ByKindAndLanguage) {
  const struct {
    PaletteCommandLabel command;
    UiLanguage language;
    std::string_view expected;
  } cases[] = {
      {{0, 0, "新建标签页"}, UiLanguage::en_us, "New tab"},
      {{0, 0, "新建标签页"}, UiLanguage::ja_jp, "New tab"},
      {{0, 0, "新建标签页"}, UiLanguage::zh_cn, "新建标签页"},
      {{7, 0, "my command"}, UiLanguage::en_us, "my command"},
      {{7, 0, "my command"}, UiLanguage::zh_cn, "my command"},
      {{24, 0, "tab 3"}, UiLanguage::fr_fr, "tab 3"},
      {{21, 16, "主题"}, UiLanguage::de_de, "Theme: Catppuccin Frappé"},
      {{33, 0, "同步"}, UiLanguage::en_us, "Sync: pull settings"},
      {{17, 0, "x"}, UiLanguage::zh_cn, "切换补全模式"},
      {{17, 0, "x"}, UiLanguage::en_us, "Cycle completion mode"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(command_palette_label(c.command, c.language), c.expected)
        << int(c.command.kind) << " " << int(c.language);
  }
  EXPECT_EQ(command_palette_label({17, 0, "x"}, UiLanguage::ja_jp),
            catalogue_text(UiLanguage::ja_jp, catalogue_entry("settings.completion.cycle")));
}

TEST(AgentSessionTitleTest, NameAndChineseWord) {
  EXPECT_EQ(agent_session_title_zh(0), "Claude Code 会话");
  EXPECT_EQ(agent_session_title_zh(26), "CodeBuddy Code 会话");
}

}  // namespace
}  // namespace tivask::i18n
