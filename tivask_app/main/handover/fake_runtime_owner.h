#pragma once
// Tests only: a stand-in for the running instance's runtime control API on
// 127.0.0.1 and an ephemeral port.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace tivask::app::testing {

inline constexpr const char* kToken = "0123456789abcdef0123456789ABCDEF";

// A stand-in for the running instance: answers each connection's first line
// with what `reply` makes of it (nothing: close without a word).
class FakeOwner {
 public:
  using Reply = std::function<std::optional<std::string>(const std::string& line)>;

  explicit FakeOwner(Reply reply) : reply_(std::move(reply)) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_fd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~FakeOwner() {
    stop_ = true;
    ::shutdown(listen_fd_, SHUT_RDWR);
    thread_.join();
    ::close(listen_fd_);
  }

  std::uint16_t port() const { return port_; }
  std::string port_file_text() const { return std::to_string(port_) + " " + kToken + " 1\n"; }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::string line;
      char c;
      while (::recv(fd, &c, 1, 0) == 1 && c != '\n') line += c;
      {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
      }
      if (auto answer = reply_(line)) ::send(fd, answer->data(), answer->size(), MSG_NOSIGNAL);
      ::close(fd);
    }
  }

  Reply reply_;
  int listen_fd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Answers ATTACH with OK and a request with `make(request id)`.
inline FakeOwner::Reply owner_replying(std::function<std::optional<std::string>(const std::string& id)> make) {
  return [make](const std::string& line) -> std::optional<std::string> {
    if (line.starts_with("ATTACH ")) return line == std::string("ATTACH ") + kToken ? "OK\n" : "";
    const auto request = nlohmann::json::parse(line);
    return make(request["id"].get<std::string>());
  };
}

inline std::string ok_reply(const std::string& id) {
  return R"({"protocol":"tivask.runtime","version":1,"id":")" + id + R"(","ok":true,"result":{}})" "\n";
}

}  // namespace tivask::app::testing
