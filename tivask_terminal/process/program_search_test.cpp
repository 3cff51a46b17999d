#include "tivask_terminal/process/program_search.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::process {
namespace {

TEST(ResolveProgram, SearchesThePathForExecutableFiles) {
  tivask::testing::TempDir dir;
  tivask::testing::write_file(dir / "plain", "");
  const auto search = dir.path().string() + ":/bin:/usr/bin";
  EXPECT_EQ(resolve_program("./x", search), "./x");
  auto found = resolve_program("sh", search);
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->ends_with("/sh"));
  EXPECT_EQ(resolve_program("plain", dir.path().string()).error().kind, ErrorKind::permission_denied);
  EXPECT_EQ(resolve_program("missing", search).error().kind, ErrorKind::not_found);
}

}  // namespace
}  // namespace tivask::process
