#include "tivask_terminal/graphics/image_request_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivask::terminal::graphics {
namespace {

std::shared_ptr<ImageRequest> file_request(std::size_t bytes) {
  return std::make_shared<ImageRequest>(
      InlineImageRequest{std::make_shared<const std::string>(bytes, 'x'), 1, 1, {}});
}

std::shared_ptr<ImageRequest> kitty_request(std::size_t bytes) {
  return std::make_shared<ImageRequest>(KittyCommandRequest{{}, "a=t", std::string(bytes, 'A')});
}

TEST(ImageRequestRegistryTest, ParsesImageTitles) {
  struct Case {
    std::string_view title;
    std::optional<uint64_t> id;
  };
  const Case cases[] = {
      {"mirvol-image-0", 0},
      {"mirvol-image-ff", 0xff},
      {"mirvol-image-+00Ab", 0xab},
      {"mirvol-image-ffffffffffffffff", UINT64_MAX},
      {"mirvol-image-10000000000000000", std::nullopt},
      {"mirvol-image-", std::nullopt},
      {"mirvol-image-+", std::nullopt},
      {"mirvol-image--1", std::nullopt},
      {"mirvol-image-1g", std::nullopt},
      {"mirvol-image-1 ", std::nullopt},
      {"Mirvol-image-1", std::nullopt},
      {"vim", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_image_title(c.title), c.id) << c.title;
}

TEST(ImageRequestRegistryTest, TitleSequenceNamesTheId) {
  EXPECT_EQ(image_title_sequence(0xab), "\x1b]2;mirvol-image-ab\x07");
  EXPECT_EQ(parse_image_title("mirvol-image-" + std::to_string(0)), 0u);
}

TEST(ImageRequestRegistryTest, IdsAreUsedOnce) {
  ImageRequestRegistry registry;
  const auto a = file_request(10);
  const auto b = file_request(10);
  const auto id_a = registry.store(a);
  const auto id_b = registry.store(b);
  ASSERT_TRUE(id_a && id_b);
  EXPECT_NE(*id_a, *id_b);
  EXPECT_EQ(registry.total_bytes(), 20u);
  EXPECT_EQ(registry.inline_count(), 2u);

  auto taken = registry.take(*id_a);
  EXPECT_EQ(taken.lookup, ImageRequestRegistry::Lookup::Found);
  EXPECT_EQ(taken.request, a);
  EXPECT_EQ(registry.take(*id_a).lookup, ImageRequestRegistry::Lookup::Unknown);
  EXPECT_EQ(registry.total_bytes(), 10u);
  EXPECT_EQ(registry.inline_count(), 1u);
}

TEST(ImageRequestRegistryTest, ARequestNobodyHoldsIsGone) {
  ImageRequestRegistry registry;
  auto request = file_request(1);
  const auto id = registry.store(request);
  request.reset();
  EXPECT_EQ(registry.take(*id).lookup, ImageRequestRegistry::Lookup::Gone);
  EXPECT_EQ(registry.size(), 0u);
}

TEST(ImageRequestRegistryTest, AtMostSixteenInlineImagesWait) {
  ImageRequestRegistry registry;
  std::vector<std::shared_ptr<ImageRequest>> held;
  for (int i = 0; i < 16; ++i) {
    held.push_back(file_request(1));
    ASSERT_TRUE(registry.store(held.back()));
  }
  const auto seventeenth = file_request(1);
  EXPECT_FALSE(registry.store(seventeenth));
  // Kitty commands do not count as inline images.
  const auto kitty = kitty_request(4);
  EXPECT_TRUE(registry.store(kitty));
  // Once one request is released, a sweep makes room.
  held.front().reset();
  EXPECT_TRUE(registry.store(seventeenth));
  EXPECT_EQ(registry.inline_count(), 16u);
}

TEST(ImageRequestRegistryTest, PendingBytesAreBounded) {
  ImageRequestRegistry registry;
  const auto big = kitty_request(kMaxPendingBytes - 3 - 1);  // control "a=t" plus payload
  ASSERT_TRUE(registry.store(big));
  const auto two = kitty_request(0);  // 3 bytes of control
  EXPECT_FALSE(registry.store(two));
  const auto one = std::make_shared<ImageRequest>(KittyCommandRequest{{}, "a", ""});
  EXPECT_TRUE(registry.store(one));
  EXPECT_EQ(registry.total_bytes(), kMaxPendingBytes);
}

}  // namespace
}  // namespace tivask::terminal::graphics
