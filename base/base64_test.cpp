#include "base/base64.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(Base64, ReferenceVectorsRoundTrip) {
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}, {"\xff\xfe\xfd", "//79"}, {"\xfb", "+w=="}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(base64_encode(plain), encoded);
    EXPECT_EQ(base64_decode(encoded), plain) << encoded;
    EXPECT_EQ(base64_decode(encoded, Base64Padding::Optional), plain) << encoded;
  }
}

TEST(Base64, RejectsWhatIsNotCanonical) {
  for (const std::string_view bad : {"Zg", "Zg=", "Zg===", "Zh==", "Zm9=", "Z", "Zm9v!", "Zm-v", "Zm9v\n", "=Zg="}) {
    EXPECT_EQ(base64_decode(bad), std::nullopt) << bad;
  }
}

TEST(Base64, OptionalPaddingMayBeLeftOutButNotWrong) {
  EXPECT_EQ(base64_decode("Zg", Base64Padding::Optional), "f");
  EXPECT_EQ(base64_decode("Zm8", Base64Padding::Optional), "fo");
  EXPECT_EQ(base64_decode("Zg=", Base64Padding::Optional), std::nullopt);
  EXPECT_EQ(base64_decode("Zh", Base64Padding::Optional), std::nullopt);
}

}  // namespace
}  // namespace tivask
