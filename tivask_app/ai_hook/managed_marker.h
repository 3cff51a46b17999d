#pragma once
// Marker files that say a skill folder holds the program's own content: the
// text is a fingerprint of that content. Only markers carrying the expected
// fingerprint are removed with it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tivask {

inline constexpr std::string_view kManagedMarkerNames[] = {".mirvol-managed", ".tivask-managed"};

// True when the file holds valid UTF-8 whose text, trimmed of Unicode white
// space at both ends, equals `expected` byte for byte. Unreadable or missing
// files do not match.
bool marker_text_matches(const std::filesystem::path& path, std::string_view expected);

// The marker files of `folder` (tried in the order of `names`) that match.
std::vector<std::filesystem::path> matching_marker_files(const std::filesystem::path& folder,
                                                         const std::vector<std::string_view>& names,
                                                         std::string_view expected);

}  // namespace tivask
