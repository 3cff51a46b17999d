#include "tivask_app/ai_hook/managed_marker.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/unicode_whitespace.h"
#include "base/utf8.h"

namespace tivask {

bool marker_text_matches(const std::filesystem::path& path, std::string_view expected) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || utf8_error_offset(text)) return false;
  return trim_unicode_whitespace(text) == expected;
}

std::vector<std::filesystem::path> matching_marker_files(const std::filesystem::path& folder,
                                                         const std::vector<std::string_view>& names,
                                                         std::string_view expected) {
  std::vector<std::filesystem::path> found;
  for (auto name : names) {
    auto candidate = folder / name;  // adds no second separator when folder ends in one
    if (marker_text_matches(candidate, expected)) found.push_back(std::move(candidate));
  }
  return found;
}

}  // namespace tivask
