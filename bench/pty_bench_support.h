#pragma once
// Shared pieces of the pty benchmarks: a scratch folder, a generated stream
// of mixed terminal output, and percentiles.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirvol_bench {

class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/mirvol-pty-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Plain lines, Unicode (CJK, combining marks, emoji) and SGR-coloured lines.
inline std::string mixed_text_block() {
  std::string block;
  for (int i = 0; i < 64; ++i) {
    block += "plain ascii line " + std::to_string(i) + " with some words to wrap around the screen\n";
    block += "混合テキスト 한국어 e\xcc\x81 caf\xc3\xa9 \xf0\x9f\x98\x80 \xf0\x9f\x9a\x80 line " + std::to_string(i) + "\n";
    block += "\x1b[1;31mred\x1b[0m \x1b[38;5;" + std::to_string(i) + "mindexed\x1b[0m \x1b[38;2;10;" +
             std::to_string(i * 3) + ";200mtruecolor\x1b[0m\x1b[K\n";
  }
  return block;
}

// Writes about `bytes` of mixed text to `path`.
inline void write_mixed_text(const std::filesystem::path& path, std::size_t bytes) {
  const auto block = mixed_text_block();
  std::ofstream out(path, std::ios::binary);
  for (std::size_t written = 0; written < bytes; written += block.size()) out << block;
}

inline double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

inline double micros(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

}  // namespace mirvol_bench
