#include "tivask_terminal/side/view_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tivask::terminal {
namespace {

using namespace view_message;

TEST(ViewMessage, EncodesAndParsesEveryKind) {
  const ViewMessage messages[] = {
      Begin{7, 12, "application/json", "jq . x.json"}, Row{7, 3}, Output{7, std::string("{\"a\":1}\n\0", 9)},
      Error{7, "oops"}, End{7, -1}, End{UINT64_MAX, INT32_MIN},
  };
  for (const auto& message : messages) {
    const auto wire = encode_view_message(message);
    ASSERT_TRUE(wire.starts_with("\x1b]777;mirvol-view;1;"));
    ASSERT_EQ(wire.back(), '\x07');
    EXPECT_EQ(parse_view_message(std::string_view(wire).substr(2, wire.size() - 3)), message) << wire;
  }
}

TEST(ViewMessage, MalformedBodiesAreIgnored) {
  for (const std::string_view body : {
           "777;mirvol-view;1;99999999999999999999;E;0",  // id overflows 64 bits
           "777;mirvol-view;1;1;e;0",                     // lower-case kind
           "777;mirvol-view;1;1;B;41;YQ==;YQ==",          // too many rows
           "777;mirvol-view;1;1;B;1;YQ==;YQ==",
           "777;mirvol-view;1;1;P;40",
           "777;mirvol-view;1;1;E;0;extra",
           "777;mirvol-view;1;1;A;YQ",                    // padding missing
           "777;mirvol-view;2;1;E;0",                     // another protocol version
           "777;mirvol-view;1;-1;E;0",
           "777;mirvol-view;1;1;EE;0",
       }) {
    EXPECT_EQ(parse_view_message(body), std::nullopt) << body;
  }
}

TEST(ViewMessage, EachMessageIsOneOscSequence) {
  constexpr uint64_t kId = 18446744073709551615ull;
  struct Case {
    ViewMessage message;
    std::string body;
  };
  const std::vector<Case> cases{
      {Begin{kId, 2, "text/markdown", "a.md"}, "B;2;dGV4dC9tYXJrZG93bg==;YS5tZA=="},
      {Row{kId, 39}, "P;39"},
      {Output{kId, "hi"}, "A;aGk="},
      {Error{kId, "err"}, "S;ZXJy"},
      {End{kId, -1}, "E;-1"},
      {End{kId, 0}, "E;0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encode_view_message(c.message), "\x1b]777;mirvol-view;1;18446744073709551615;" + c.body + "\x07");
  }
}

}  // namespace
}  // namespace tivask::terminal
