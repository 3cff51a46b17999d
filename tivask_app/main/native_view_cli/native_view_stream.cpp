#include "tivask_app/main/native_view_cli/native_view_stream.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "tivask_app/main/utf8_lossy.h"

namespace tivask::app {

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
    if (out.size() + len > native_view::kMaxTitleBytes) break;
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

Status native_view_write_frame(const NativeViewStream& stream, const native_view::Frame& frame) {
  return write_all_fd(stream.fd, native_view::encode_native_view_frame(stream.id, frame));
}

Result<NativeViewStream> native_view_begin(int fd, ViewKind kind, std::string_view title) {
  NativeViewStream stream{fd, new_view_stream_id()};
  if (auto s = write_all_fd(fd, "\r"); !s) return fail(s.error());
  native_view::Begin begin{native_view::kViewToolBeginNumber, media_type_of(kind), sanitize_view_title(title)};
  if (auto s = native_view_write_frame(stream, begin); !s) return fail(s.error());
  if (auto s = write_all_fd(fd, "\r\n"); !s) return fail(s.error());
  return stream;
}

Status native_view_write_text(const NativeViewStream& stream, std::string_view text, int stream_number) {
  while (!text.empty()) {
    const std::size_t end = utf8_piece_end(text, native_view::kMaxTextPieceBytes);
    std::string piece(text.substr(0, end));
    text.remove_prefix(end);
    const native_view::Frame frame = stream_number == 0 ? native_view::Frame{native_view::Append{std::move(piece)}}
                                                        : native_view::Frame{native_view::Stderr{std::move(piece)}};
    if (auto s = native_view_write_frame(stream, frame); !s) return s;
  }
  return {};
}

}  // namespace tivask::app
