#include "tivask_app/main/handover/loopback_connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace tivask::app {

namespace {

timeval to_timeval(std::chrono::milliseconds ms) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(ms.count() / 1000);
  tv.tv_usec = static_cast<suseconds_t>((ms.count() % 1000) * 1000);
  return tv;
}

}  // namespace

Result<LoopbackConnection> LoopbackConnection::open(std::uint16_t port, std::chrono::milliseconds connect_timeout,
                                                    std::chrono::milliseconds io_timeout) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return fail_errno(errno, "socket");
  LoopbackConnection connection(fd);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    if (errno != EINPROGRESS) return fail_errno(errno, "connect");
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do {
      ready = ::poll(&p, 1, static_cast<int>(connect_timeout.count()));
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) return fail_errno(ETIMEDOUT, "connect");
    if (ready < 0) return fail_errno(errno, "connect");
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return fail_errno(errno, "connect");
    if (err != 0) return fail_errno(err, "connect");
  }
  // Back to blocking I/O; the time-outs bound each send and receive.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return fail_errno(errno, "fcntl");
  const timeval tv = to_timeval(io_timeout);
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0 ||
      ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
    return fail_errno(errno, "setsockopt");
  return connection;
}

LoopbackConnection::LoopbackConnection(LoopbackConnection&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

LoopbackConnection& LoopbackConnection::operator=(LoopbackConnection&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LoopbackConnection::~LoopbackConnection() {
  if (fd_ >= 0) ::close(fd_);
}

Status LoopbackConnection::send_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno, "send");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Result<std::string> LoopbackConnection::read_line(std::size_t max_bytes, bool require_lf, std::size_t block_size) {
  std::string line;
  std::vector<char> block(block_size);
  while (line.size() < max_bytes) {
    const std::size_t want = std::min(block_size, max_bytes - line.size());
    const ssize_t n = ::recv(fd_, block.data(), want, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno(errno == EAGAIN ? ETIMEDOUT : errno, "recv");
    }
    if (n == 0) {
      if (!require_lf) return line;
      return fail(Error::invalid_data("connection closed before the end of the line"));
    }
    const std::string_view got(block.data(), static_cast<std::size_t>(n));
    const auto lf = got.find('\n');
    if (lf != std::string_view::npos) {
      line.append(got.substr(0, lf + 1));
      return line;
    }
    line.append(got);
  }
  return fail(Error::invalid_data("line exceeds " + std::to_string(max_bytes) + " bytes"));
}

}  // namespace tivask::app
