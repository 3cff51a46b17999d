#include "tivask_app/main/utf8_lossy.h"

#include <gtest/gtest.h>

namespace tivask::app {
namespace {

TEST(Utf8Lossy, InvalidBytesEachBecomeOneReplacementAndACutEndOne) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"a\xE2\x82x", "a\xEF\xBF\xBD\xEF\xBF\xBDx"},
      {"a\xE2\x82", "a\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(to_utf8_lossy(bytes), text) << bytes;
}

}  // namespace
}  // namespace tivask::app
