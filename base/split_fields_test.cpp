#include "base/split_fields.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(SplitFields, KeepsEveryEmptyField) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(split_fields("", ';'), Fields{""});
  EXPECT_EQ(split_fields("a", ';'), Fields{"a"});
  EXPECT_EQ(split_fields("a;;b", ';'), (Fields{"a", "", "b"}));
  EXPECT_EQ(split_fields(";a;", ';'), (Fields{"", "a", ""}));
  EXPECT_EQ(split_fields("a:b;c", ':'), (Fields{"a", "b;c"}));
}

}  // namespace
}  // namespace tivask
