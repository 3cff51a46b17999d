#pragma once
// Pending image requests of one terminal, keyed by unpredictable ids. The
// registry holds requests weakly: the event loop keeps them alive until their
// title has been consumed. Limits bound what hostile output can queue.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tivask_terminal/graphics/image_request.h"
#include "tivask_terminal/graphics/thread_random_keys.h"

namespace tivask::terminal::graphics {

inline constexpr std::size_t kMaxPendingRequests = 65'536;
inline constexpr uint64_t kMaxPendingBytes = 33'554'432;
inline constexpr uint64_t kMaxPendingInline = 16;
inline constexpr std::string_view kImageTitlePrefix = "mirvol-image-";

// The id of a title that names an image request, if it is one.
std::optional<uint64_t> parse_image_title(std::string_view title);

class ImageRequestRegistry {
 public:
  ImageRequestRegistry();

  // Registers the request; returns its id (see image_title_sequence), or
  // none when the registry is full.
  std::optional<uint64_t> store(const std::shared_ptr<ImageRequest>& request);
  bool contains(uint64_t id) const { return entries_.contains(id); }

  enum class Lookup : uint8_t { Unknown, Gone, Found };
  struct Taken {
    Lookup lookup = Lookup::Unknown;
    std::shared_ptr<ImageRequest> request;
  };
  // Removes the entry of `id`.
  Taken take(uint64_t id);

  std::size_t size() const { return entries_.size(); }
  uint64_t total_bytes() const { return total_bytes_; }
  uint64_t inline_count() const { return inline_count_; }

 private:
  struct Entry {
    std::weak_ptr<ImageRequest> request;
    uint64_t bytes = 0;
    bool counts_inline = false;
  };
  bool fits(uint64_t bytes, bool counts_inline) const;
  void sweep();
  void forget(const Entry& entry);

  std::unordered_map<uint64_t, Entry> entries_;
  uint64_t total_bytes_ = 0;
  uint64_t inline_count_ = 0;
  uint64_t counter_ = 0;
  SipKeys id_keys_;
};

// ESC ] 2 ; mirvol-image-<hex id> BEL
std::string image_title_sequence(uint64_t id);

}  // namespace tivask::terminal::graphics
