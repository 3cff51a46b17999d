#include "tivask_app/i18n/answer_reader_texts.h"

#include <gtest/gtest.h>

namespace tivask::i18n {
namespace {

TEST(ReaderNoticeTest, TextsByNotice) {
  EXPECT_FALSE(reader_answer_notice({}, UiLanguage::en_us));
  EXPECT_EQ(reader_answer_notice({ReaderNoticeKind::missing_answer, 0}, UiLanguage::en_us),
            "The complete answer text was not received. View the terminal output; no text is "
            "inferred from the screen.");
  EXPECT_EQ(reader_answer_notice({ReaderNoticeKind::too_large, 200000}, UiLanguage::en_us),
            "The answer is 200000 bytes, exceeding the 128 KiB reader limit. It was not "
            "truncated for rendering; view it in the terminal.");
  EXPECT_EQ(reader_answer_notice({ReaderNoticeKind::too_large, 200000}, UiLanguage::zh_cn),
            "回答大小为 200000 字节，超过阅读器 128 KiB 的上限。为保证渲染未做截断，请在终端中查看。");
}

TEST(MarkdownTextFenceTest, FenceOutlastsEveryBacktickRun) {
  const struct {
    std::string_view text;
    std::string_view expected;
  } cases[] = {
      {"", "```text\n\n```\n"},
      {"plain", "```text\nplain\n```\n"},
      {"a `b` c", "```text\na `b` c\n```\n"},
      {"``x`` ````y````", "`````text\n``x`` ````y````\n`````\n"},
      {"`````", "``````text\n`````\n``````\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(markdown_text_fence(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace tivask::i18n
