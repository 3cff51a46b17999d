#include "tivask_terminal/graphics/kitty_control.h"

#include <gtest/gtest.h>

namespace tivask::terminal::graphics {
namespace {

std::string error_of(std::string_view control) {
  const auto parsed = parse_kitty_control(control);
  const auto* error = std::get_if<std::string>(&parsed);
  return error ? *error : std::string("none");
}

TEST(KittyControlTest, ParsesEveryKey) {
  const auto parsed = parse_kitty_control(
      "a=T,i=7,p=+3,q=1,m=1,s=2,v=1,f=24,t=d,c=4,r=5,x=1,y=2,w=9,h=0,X=3,Y=4,C=1,d=I,U=0,z=0");
  ASSERT_TRUE(std::holds_alternative<KittyControl>(parsed));
  const auto& c = std::get<KittyControl>(parsed);
  EXPECT_TRUE(c.action_given);
  EXPECT_EQ(c.action, 'T');
  EXPECT_EQ(c.image_id.value, 7u);
  EXPECT_TRUE(c.image_id.given);
  EXPECT_EQ(c.placement_id.value, 3u);
  EXPECT_EQ(c.quiet, 1);
  EXPECT_TRUE(c.more_chunks);
  EXPECT_EQ(c.source_width, 2u);
  EXPECT_EQ(c.source_height, 1u);
  EXPECT_EQ(c.bytes_per_pixel, 3);
  EXPECT_EQ(c.columns.value, 4u);
  EXPECT_EQ(c.rows.value, 5u);
  EXPECT_EQ(c.x, 1u);
  EXPECT_EQ(c.y, 2u);
  EXPECT_TRUE(c.width.given);
  EXPECT_FALSE(c.height.given);  // 0 means to the image edge
  EXPECT_EQ(c.offset_x, 3u);
  EXPECT_EQ(c.offset_y, 4u);
  EXPECT_TRUE(c.keep_cursor);
  EXPECT_EQ(c.delete_target, 'I');

  const auto defaults = std::get<KittyControl>(parse_kitty_control(",,i=0,"));
  EXPECT_FALSE(defaults.action_given);
  EXPECT_FALSE(defaults.image_id.given);
  EXPECT_EQ(defaults.bytes_per_pixel, 4);
  EXPECT_EQ(defaults.delete_target, 'a');
  EXPECT_FALSE(defaults.source_width);
}

TEST(KittyControlTest, ReportsTheFirstProblem) {
  struct Case {
    std::string control;
    std::string_view error;
  };
  const Case cases[] = {
      {std::string(1025, 'a'), "E2BIG"},
      {"a", "EINVAL"},
      {"i=1,i=2", "EINVAL"},
      {"ab=1", "EINVAL"},
      {"\xc3=1", "EINVAL"},
      {"k=1", "ENOTSUP"},
      {"k=1,i=1,i=1", "ENOTSUP"},  // items in order: the unknown key first
      {"a=tt", "EINVAL"},
      {"a=x", "ENOTSUP"},
      {"t=f", "ENOTSUP"},
      {"o=z", "ENOTSUP"},
      {"I=1", "ENOTSUP"},
      {"U=x", "EINVAL"},
      {"U=1", "ENOTSUP"},
      {"z=-1", "ENOTSUP"},
      {"z=00", "ENOTSUP"},
      {"f=100", "ENOTSUP"},
      {"f=x", "EINVAL"},
      {"q=3", "EINVAL"},
      {"m=2", "EINVAL"},
      {"C=2", "EINVAL"},
      {"i=-1", "EINVAL"},
      {"p=4294967296", "EINVAL"},
      {"d=aa", "EINVAL"},
      {"s=", "EINVAL"},
      {"Y=+", "EINVAL"},
      {"a=q,t=f,q=9", "ENOTSUP"},  // t is checked before q
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.control), c.error) << c.control;
}

TEST(KittyControlTest, RepliesOnlyWithAnImageIdAndAsQuietAllows) {
  struct Case {
    std::string_view control;
    std::optional<std::string_view> error;
    std::optional<std::string> reply;
  };
  const Case cases[] = {
      {"i=7", std::nullopt, "\x1b_Gi=7;OK\x1b\\"},
      {"i=7,p=2", "ENOENT", "\x1b_Gi=7,p=2;ENOENT\x1b\\"},
      {"a=T", std::nullopt, std::nullopt},
      {"i=0", "EINVAL", std::nullopt},
      {"i=7,q=1", std::nullopt, std::nullopt},
      {"i=7,q=1", "EINVAL", "\x1b_Gi=7;EINVAL\x1b\\"},
      {"i=7,q=2", "EINVAL", std::nullopt},
      {"i=7,q=3", std::nullopt, "\x1b_Gi=7;OK\x1b\\"},  // out of range counts as 0
      {"i=7,i=7,k=x", "EINVAL", "\x1b_Gi=7;EINVAL\x1b\\"},
      {"i=x,p=5", "EINVAL", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kitty_reply(kitty_reply_context(c.control), c.error), c.reply) << c.control;
  }
}

}  // namespace
}  // namespace tivask::terminal::graphics
