#pragma once
// A TCP connection to a port on 127.0.0.1 with bounded waits: the connect
// has its own time limit, and every send and receive gives up after the I/O
// time limit. Closed when the object goes away.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace tivask::app {

class LoopbackConnection {
 public:
  static Result<LoopbackConnection> open(std::uint16_t port, std::chrono::milliseconds connect_timeout,
                                         std::chrono::milliseconds io_timeout);
  LoopbackConnection(LoopbackConnection&& other) noexcept;
  LoopbackConnection& operator=(LoopbackConnection&& other) noexcept;
  LoopbackConnection(const LoopbackConnection&) = delete;
  LoopbackConnection& operator=(const LoopbackConnection&) = delete;
  ~LoopbackConnection();

  Status send_all(std::string_view bytes);

  // Reads up to and including the first LF, in blocks of at most
  // `block_size` bytes and never more than `max_bytes` in all. Fails on a read
  // error or time-out, when no LF came within `max_bytes`, and (with
  // `require_lf`) when the peer closes before a LF. Bytes after the LF are
  // dropped.
  Result<std::string> read_line(std::size_t max_bytes, bool require_lf = true, std::size_t block_size = 8192);

 private:
  explicit LoopbackConnection(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace tivask::app
