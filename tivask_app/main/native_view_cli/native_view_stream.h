#pragma once
// Writing one native view stream to an output: Begin, text pieces, End.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tivask_app/main/value_enums.h"
#include "tivask_terminal/side/view_message.h"

namespace tivask::app {

const char* media_type_of(ViewKind kind);

// Drops the characters U+0000-U+001F and U+007F-U+009F and ends the title
// before the first character that would pass 256 bytes.
std::string sanitize_view_title(std::string_view title);

// Nanoseconds since 1970 (0 before it) XOR the process id.
std::uint64_t new_view_stream_id();

struct NativeViewStream {
  int fd = 1;
  std::uint64_t id = 0;
};

// Writes all of `bytes` to `fd`.
Status write_all_fd(int fd, std::string_view bytes);

// The End message with `code`, in one complete write.
Status native_view_end(const NativeViewStream& stream, std::int32_t code);

// CR, the Begin frame (number 2, the kind's media type, the sanitised title), CR LF.
Result<NativeViewStream> native_view_begin(int fd, ViewKind kind, std::string_view title);

// `text` (valid UTF-8) as A frames (stream 0) or S frames (stream 1) of at
// most 16 KiB each, never cut inside a character.
Status native_view_write_text(const NativeViewStream& stream, std::string_view text, int stream_number);

}  // namespace tivask::app
