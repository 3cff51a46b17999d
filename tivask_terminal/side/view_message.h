#pragma once
// View messages: a program in the pane (the `view` command) streams content
// that the pane shows in place of terminal rows, as OSC 777 strings. The
// terminal reads them and `mirvol view` writes them with the same code.
//
// A message is ESC "]" body BEL; the body is "777;mirvol-view;1;", the stream
// id in decimal, ";", a letter and its fields separated by ";":
//   B;<rows>;<base64 media type>;<base64 command>   begin (written first, once)
//   P;<row>                                         progress
//   A;<base64 bytes>                                a piece of the output
//   S;<base64 bytes>                                a piece of standard error
//   E;<exit code>                                   end (written last, once)

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tivask::terminal {

namespace view_message {

inline constexpr std::string_view kPrefix = "777;mirvol-view;1;";
// Bodies that start with this are collected by the pre-scanner.
inline constexpr std::string_view kCollectPrefix = "777;mirvol-view;";
inline constexpr std::size_t kMaxBodyBytes = 49152;
inline constexpr uint16_t kMinRows = 2;
inline constexpr uint16_t kMaxRows = 40;
inline constexpr uint16_t kMaxRow = 39;
inline constexpr std::size_t kMaxKindBytes = 96;
inline constexpr std::size_t kMaxCommandBytes = 256;

struct Begin {
  uint64_t id = 0;
  uint16_t rows = 0;
  std::string kind;
  std::string command;
  bool operator==(const Begin&) const = default;
};
struct Row {
  uint64_t id = 0;
  uint16_t row = 0;
  bool operator==(const Row&) const = default;
};
struct Output {
  uint64_t id = 0;
  std::string bytes;
  bool operator==(const Output&) const = default;
};
struct Error {
  uint64_t id = 0;
  std::string bytes;
  bool operator==(const Error&) const = default;
};
struct End {
  uint64_t id = 0;
  int32_t exit_code = 0;
  bool operator==(const End&) const = default;
};
}  // namespace view_message

using ViewMessage =
    std::variant<view_message::Begin, view_message::Row, view_message::Output, view_message::Error, view_message::End>;

uint64_t view_message_id(const ViewMessage& message);

// The complete OSC string, ESC "]" "777;mirvol-view;1;" ... BEL.
std::string encode_view_message(const ViewMessage& message);

// The OSC body (which begins "777;mirvol-view;"), or none when malformed.
std::optional<ViewMessage> parse_view_message(std::string_view body);

}  // namespace tivask::terminal
