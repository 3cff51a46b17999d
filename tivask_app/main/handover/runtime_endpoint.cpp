#include "tivask_app/main/handover/runtime_endpoint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

#include "base/ascii_text.h"
#include "base/config_dir.h"
#include "base/decimal.h"
#include "base/env.h"
#include "base/hex_digit.h"

namespace tivask::app {

namespace {

// A port file is one short line; anything larger is not one.
constexpr std::size_t kPortFileLimit = 4096;
constexpr std::size_t kTokenLength = 32;

std::mutex g_registered_mutex;
std::optional<RuntimeEndpoint> g_registered;

}  // namespace

std::optional<RuntimeEndpoint> parse_runtime_endpoint(std::string_view text) {
  std::string_view words[2];
  std::size_t found = 0;
  std::size_t i = 0;
  while (found < 2) {
    while (i < text.size() && is_ascii_space(text[i])) ++i;
    if (i >= text.size()) return std::nullopt;
    const std::size_t start = i;
    while (i < text.size() && !is_ascii_space(text[i])) ++i;
    words[found++] = text.substr(start, i - start);
  }
  const auto port = parse_decimal<std::uint64_t>(words[0]);
  if (!port || *port == 0 || *port > 65535) return std::nullopt;
  if (words[1].size() != kTokenLength) return std::nullopt;
  for (char c : words[1])
    if (!is_hex_digit(c)) return std::nullopt;
  return RuntimeEndpoint{static_cast<std::uint16_t>(*port), std::string(words[1])};
}

std::optional<RuntimeEndpoint> read_runtime_endpoint_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  std::string text;
  if (ok) {
    char buffer[kPortFileLimit + 1];
    std::size_t total = 0;
    while (total < sizeof buffer) {
      const ssize_t n = ::read(fd, buffer + total, sizeof buffer - total);
      if (n < 0) ok = false;
      if (n <= 0) break;
      total += static_cast<std::size_t>(n);
    }
    ok = ok && total <= kPortFileLimit;
    if (ok) text.assign(buffer, total);
  }
  ::close(fd);
  if (!ok || !is_valid_utf8(text)) return std::nullopt;
  return parse_runtime_endpoint(text);
}

std::optional<RuntimeEndpoint> registered_runtime_endpoint() {
  std::lock_guard lock(g_registered_mutex);
  return g_registered;
}

void set_registered_runtime_endpoint(std::optional<RuntimeEndpoint> endpoint) {
  std::lock_guard lock(g_registered_mutex);
  g_registered = std::move(endpoint);
}

std::optional<RuntimeEndpoint> resolve_runtime_endpoint() {
  if (auto registered = registered_runtime_endpoint()) return registered;
  const auto value = env_var("MIRVOL_RUNTIME_ENDPOINT");
  if (!value || *value == "resident") return read_runtime_endpoint_file(config_dir() / "runtime.port");
  if (!is_valid_utf8(*value)) return std::nullopt;
  return parse_runtime_endpoint(*value);
}

}  // namespace tivask::app
