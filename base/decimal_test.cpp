#include "base/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tivask {
namespace {

TEST(Decimal, UnsignedTakesOneLeadingPlusAndDigitsWithinRange) {
  EXPECT_EQ(parse_decimal<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(parse_decimal<std::uint64_t>("+250"), 250u);
  EXPECT_FALSE(parse_decimal<std::uint64_t>("18446744073709551616"));
  EXPECT_FALSE(parse_decimal<std::uint64_t>("++1"));
  EXPECT_FALSE(parse_decimal<std::uint64_t>("0x10"));
  EXPECT_FALSE(parse_decimal<std::uint64_t>("-1"));
  EXPECT_FALSE(parse_decimal<std::uint64_t>(""));
  EXPECT_FALSE(parse_decimal<std::uint64_t>("+"));
}

TEST(Decimal, SignedReachesTheTypeMinimum) {
  EXPECT_EQ(parse_decimal<std::int32_t>("-2147483648"), INT32_MIN);
  EXPECT_EQ(parse_decimal<std::int32_t>("+7"), 7);
  EXPECT_FALSE(parse_decimal<std::int32_t>("-2147483649"));
  EXPECT_FALSE(parse_decimal<std::int32_t>("- 1"));
  EXPECT_FALSE(parse_decimal<std::int32_t>("-"));
}

}  // namespace
}  // namespace tivask
