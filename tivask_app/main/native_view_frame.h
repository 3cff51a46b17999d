#pragma once
// The native view protocol: a program in a pane (`mirvol view`) streams a
// rendered view to the terminal as OSC 777 frames, which the terminal picks
// out of the output. This header is the one description of the frames for
// both sides: the writer encodes them, the terminal's reader checks them
// against the same limits. Header only, so the terminal core can include it.
//
// A frame is ESC "]" body BEL; the body is "777;mirvol-view;1;", the stream
// id in decimal, ";", a letter and its fields separated by ";":
//   B;<number>;<base64 media type>;<base64 title>   begin (written first, once)
//   P;<number>                                      progress
//   A;<base64 text>                                 a piece of the text
//   S;<base64 text>                                 a piece of standard error
//   E;<exit code>                                   end (written last, once)

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/base64.h"

namespace tivask::native_view {

inline constexpr std::string_view kBodyPrefix = "777;mirvol-view;1;";
// Bodies that start with this are collected by the terminal's pre-scanner.
inline constexpr std::string_view kCollectPrefix = "777;mirvol-view;";
inline constexpr std::size_t kMaxBodyBytes = 49152;
inline constexpr std::uint16_t kMinBeginNumber = 2;
inline constexpr std::uint16_t kMaxBeginNumber = 40;
inline constexpr std::uint16_t kMaxProgressNumber = 39;
inline constexpr std::size_t kMaxMediaTypeBytes = 96;
inline constexpr std::size_t kMaxTitleBytes = 256;
// Text pieces stay far below the body limit after Base64 (4/3).
inline constexpr std::size_t kMaxTextPieceBytes = 16384;
// The number the view tool writes in every Begin frame.
inline constexpr std::uint16_t kViewToolBeginNumber = 2;

struct Begin {
  std::uint16_t number = kViewToolBeginNumber;
  std::string media_type;
  std::string title;
};
struct Progress {
  std::uint16_t number = 0;
};
struct Append {
  std::string text;
};
struct Stderr {
  std::string text;
};
struct End {
  std::int32_t code = 0;
};
using Frame = std::variant<Begin, Progress, Append, Stderr, End>;

// The whole OSC sequence of one frame.
inline std::string encode_native_view_frame(std::uint64_t stream_id, const Frame& frame) {
  std::string out = "\x1b]";
  out += kBodyPrefix;
  out += std::to_string(stream_id);
  struct Visitor {
    std::string& out;
    void operator()(const Begin& f) const {
      out += ";B;" + std::to_string(f.number) + ";" + base64_encode(f.media_type) + ";" + base64_encode(f.title);
    }
    void operator()(const Progress& f) const { out += ";P;" + std::to_string(f.number); }
    void operator()(const Append& f) const { out += ";A;" + base64_encode(f.text); }
    void operator()(const Stderr& f) const { out += ";S;" + base64_encode(f.text); }
    void operator()(const End& f) const { out += ";E;" + std::to_string(f.code); }
  };
  std::visit(Visitor{out}, frame);
  out += '\x07';
  return out;
}

}  // namespace tivask::native_view
