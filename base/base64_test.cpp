#include "base/base64.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(Base64Test, DecodesCanonicalText) {
  struct Case {
    std::string_view text;
    std::string_view bytes;
  };
  for (const auto& c : {Case{"", ""}, Case{"Zg==", "f"}, Case{"Zm8=", "fo"}, Case{"Zm9v", "foo"},
                        Case{"Zm9vYmFy", "foobar"}, Case{"+/+/", "\xfb\xff\xbf"}}) {
    const auto decoded = base64_decode(c.text);
    ASSERT_TRUE(decoded) << c.text;
    EXPECT_EQ(*decoded, c.bytes) << c.text;
    EXPECT_EQ(base64_encode(c.bytes), c.text);
  }
}

TEST(Base64Test, RefusesMalformedText) {
  // Missing padding, stray bytes, the URL alphabet, non-canonical bits,
  // padding in the middle.
  for (std::string_view text : {"Zg", "Zg=", "Zm9", "Zm9v\n", "Zm-v", "Zh==", "Zm9=", "Zg==Zg==", "Z===", "===="}) {
    EXPECT_FALSE(base64_decode(text)) << text;
  }
}

}  // namespace
}  // namespace tivask
