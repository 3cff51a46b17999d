#include "tivask_app/i18n/merge_messages.h"

#include <gtest/gtest.h>

namespace tivask::i18n {
namespace {

TEST(MergeMessageTest, TextsByVariantInEnglishAndChinese) {
  const struct {
    MergeMessage message;
    std::string_view english;
    std::string_view chinese;
  } cases[] = {
      {MergePart{catalogue_entry("merge.error.document_too_large"),
                 catalogue_entry("merge.theirs")},
       "Incoming version exceeds 8 MB and cannot be opened safely in the three-way editor",
       "传入版本超过 8 MB，无法在三方编辑器中安全打开"},
      {MergePart{catalogue_entry("merge.error.binary"), catalogue_entry("merge.ours")},
       "Current version contains binary data and cannot be handled by the text merge editor",
       "当前版本包含二进制数据，文本合并编辑器无法处理"},
      {MergeLimit{catalogue_entry("merge.error.result_too_large")},
       "The merge result exceeds 8 MB; writing was canceled", "合并结果超过 8 MB，已取消写入"},
      {MergeWithError{catalogue_entry("merge.error.git_start_failed"), "not found"},
       "Could not run git: not found", "无法运行 git：not found"},
      {MergeEntry{catalogue_entry("merge.ready")}, "Ready to apply", "可以应用"},
      {MergeRaw{"fatal: {raw} text"}, "fatal: {raw} text", "fatal: {raw} text"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(merge_message_text(c.message, UiLanguage::en_us), c.english);
    EXPECT_EQ(merge_message_text(c.message, UiLanguage::zh_cn), c.chinese);
    if (std::holds_alternative<MergeRaw>(c.message)) {
      EXPECT_EQ(merge_message_text(c.message, UiLanguage::ja_jp), c.english);
    }
  }
}

}  // namespace
}  // namespace tivask::i18n
