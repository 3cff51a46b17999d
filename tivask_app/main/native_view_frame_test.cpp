#include "tivask_app/main/native_view_frame.h"

#include <gtest/gtest.h>

namespace tivask::native_view {
namespace {

TEST(NativeViewFrame, EachFrameIsOneOscSequence) {
  struct Case {
    Frame frame;
    std::string body;
  };
  const std::vector<Case> cases{
      {Begin{2, "text/markdown", "a.md"}, "B;2;dGV4dC9tYXJrZG93bg==;YS5tZA=="},
      {Progress{39}, "P;39"},
      {Append{"hi"}, "A;aGk="},
      {Stderr{"err"}, "S;ZXJy"},
      {End{-1}, "E;-1"},
      {End{0}, "E;0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encode_native_view_frame(18446744073709551615ull, c.frame),
              "\x1b]777;mirvol-view;1;18446744073709551615;" + c.body + "\x07");
  }
}

}  // namespace
}  // namespace tivask::native_view
