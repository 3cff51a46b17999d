#include "tivask_app/ai_hook/managed_marker.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask {
namespace {

const std::vector<std::string_view> kNames(std::begin(kManagedMarkerNames), std::end(kManagedMarkerNames));

TEST(ManagedMarker, OnlyExactFingerprintsMatch) {
  struct Case {
    const char* content;
    bool matches;
  } cases[] = {
      {"abc123", true},
      {"abc123\n", true},
      {"  \t abc123 \r\n", true},
      {"\xE3\x80\x80" "abc123\xC2\xA0", true},  // ideographic space and no-break space
      {"ABC123", false},
      {"abc 123", false},
      {"abc123x", false},
      {"abc123\xFF", false},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    testing::write_file(dir / ".mirvol-managed", c.content);
    EXPECT_EQ(marker_text_matches(dir / ".mirvol-managed", "abc123"), c.matches) << c.content;
  }
}

TEST(ManagedMarker, BothNamesInOrder) {
  testing::TempDir dir;
  EXPECT_TRUE(matching_marker_files(dir.path(), kNames, "fp").empty());
  testing::write_file(dir / ".tivask-managed", "fp\n");
  testing::write_file(dir / ".mirvol-managed", "fp");
  const auto found = matching_marker_files(dir.path().string() + "/", kNames, "fp");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], dir / ".mirvol-managed");
  EXPECT_EQ(found[1], dir / ".tivask-managed");
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_directory(dir / "sub" / ".mirvol-managed");
  EXPECT_TRUE(matching_marker_files(dir / "sub", kNames, "fp").empty());
}

}  // namespace
}  // namespace tivask
