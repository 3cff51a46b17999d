// The mirvol program: the windowed application that also answers a command line.

#include <cstdio>
#include <string_view>

#include "base/panic.h"

namespace {
constexpr std::string_view kUsage =
    "Mirvol: a terminal workspace\n"
    "\n"
    "Usage: mirvol [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print help\n"
    "  -V, --version  Print version\n";
}  // namespace

int main(int argc, char** argv) {
  tivask::install_panic_hook();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage.data(), stdout);
      return 0;
    }
    if (arg == "-V" || arg == "--version") {
      std::printf("mirvol %s\n", MIRVOL_VERSION);
      return 0;
    }
    std::fprintf(stderr, "error: unexpected argument '%s'\n\n%s", argv[i], kUsage.data());
    return 2;
  }
  std::fputs(kUsage.data(), stdout);
  return 0;
}
