#include "tivask_app/main/native_view_cli/native_view_stream.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "base/utf8.h"
#include "tivask_app/main/utf8_lossy.h"

namespace tivask::app {
namespace {

// The number of rows asked for in every Begin message.
constexpr std::uint16_t kBeginRows = 2;
// Text pieces stay far below the message limit after Base64 (4/3).
constexpr std::size_t kMaxTextPieceBytes = 16384;

// One message, in one complete write.
Status write_message(int fd, const terminal::ViewMessage& message) {
  return write_all_fd(fd, terminal::encode_view_message(message));
}

}  // namespace

const char* media_type_of(ViewKind kind) {
  switch (kind) {
    case ViewKind::markdown: return "text/markdown";
    case ViewKind::table: return "application/json";
    case ViewKind::git: return "text/x-git-progress";
  }
  return "text/plain";
}

std::string sanitize_view_title(std::string_view title) {
  const std::string text = to_utf8_lossy(title);
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // The text is valid UTF-8 here, so the lead byte gives the length.
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::string_view ch(text.data() + i, len);
    i += len;
    const bool c0 = len == 1 && (c < 0x20 || c == 0x7F);
    const bool c1 = len == 2 && c == 0xC2 && static_cast<unsigned char>(ch[1]) <= 0x9F;
    if (c0 || c1) continue;
    if (out.size() + len > terminal::view_message::kMaxCommandBytes) break;
    out.append(ch);
  }
  return out;
}

std::uint64_t new_view_stream_id() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
  return (ns > 0 ? static_cast<std::uint64_t>(ns) : 0) ^ static_cast<std::uint64_t>(::getpid());
}

Status write_all_fd(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Status native_view_end(const NativeViewStream& stream, std::int32_t code) {
  return write_message(stream.fd, terminal::view_message::End{stream.id, code});
}

Result<NativeViewStream> native_view_begin(int fd, ViewKind kind, std::string_view title) {
  NativeViewStream stream{fd, new_view_stream_id()};
  if (auto s = write_all_fd(fd, "\r"); !s) return fail(s.error());
  const terminal::view_message::Begin begin{stream.id, kBeginRows, media_type_of(kind), sanitize_view_title(title)};
  if (auto s = write_message(fd, begin); !s) return fail(s.error());
  if (auto s = write_all_fd(fd, "\r\n"); !s) return fail(s.error());
  return stream;
}

Status native_view_write_text(const NativeViewStream& stream, std::string_view text, int stream_number) {
  while (!text.empty()) {
    const std::size_t end = utf8_piece_end(text, kMaxTextPieceBytes);
    std::string piece(text.substr(0, end));
    text.remove_prefix(end);
    const terminal::ViewMessage message =
        stream_number == 0 ? terminal::ViewMessage{terminal::view_message::Output{stream.id, std::move(piece)}}
                           : terminal::ViewMessage{terminal::view_message::Error{stream.id, std::move(piece)}};
    if (auto s = write_message(stream.fd, message); !s) return s;
  }
  return {};
}

}  // namespace tivask::app
