#include "tivask_settings/installation_distribution.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "base/log.h"

namespace tivask::settings {

namespace {

constexpr const char* kMarkerName = "mirvol-distribution";
constexpr std::size_t kMarkerLimit = 32;

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string_view trim_ascii(std::string_view text) {
  while (!text.empty() && is_ascii_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
  return text;
}

Distribution from_marker(int fd) {
  char buffer[kMarkerLimit + 1];
  std::size_t got = 0;
  while (got < sizeof buffer) {
    const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Distribution::undetermined;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got == 0 || got > kMarkerLimit) return Distribution::undetermined;
  return trim_ascii(std::string_view(buffer, got)) == "scoop" ? Distribution::scoop : Distribution::undetermined;
}

}  // namespace

PackageIdentity query_package_identity() { return PackageIdentity{PackageIdentity::Answer::no_package, 0}; }

bool has_uninstaller_beside(const std::filesystem::path& folder) {
  struct stat info;
  return ::lstat((folder / "unins000.exe").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Distribution detect_distribution_for(const PackageIdentity& identity, const std::filesystem::path& executable) {
  switch (identity.answer) {
    case PackageIdentity::Answer::has_identity: return Distribution::msix;
    case PackageIdentity::Answer::failed:
      log::warn("mirvol::platform::distribution", "Package identity query failed: {}", identity.code);
      return Distribution::undetermined;
    case PackageIdentity::Answer::no_package: break;
  }
  std::error_code ec;
  const auto canonical = std::filesystem::canonical(executable, ec);
  if (ec || !canonical.has_parent_path()) return Distribution::undetermined;
  const auto folder = canonical.parent_path();

  const int fd = ::open((folder / kMarkerName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) return Distribution::undetermined;
    return has_uninstaller_beside(folder) ? Distribution::installer : Distribution::portable;
  }
  const Distribution found = from_marker(fd);
  ::close(fd);
  return found;
}

Distribution detect_distribution() {
  static const Distribution answer = detect_distribution_for(query_package_identity(), "/proc/self/exe");
  return answer;
}

}  // namespace tivask::settings
