#include "tivask_terminal/graphics/image_request_registry.h"

#include <fmt/format.h>

#include "tivask_terminal/side/siphash.h"

namespace tivask::terminal::graphics {
namespace {

struct RequestCost {
  uint64_t bytes = 0;
  bool counts_inline = false;
};

RequestCost cost_of(const ImageRequest& request) {
  if (const auto* image = std::get_if<InlineImageRequest>(&request)) {
    if (const auto* sixel = std::get_if<SixelImage>(&image->source)) return {sixel->data ? sixel->data->size() : 0, true};
    const auto& file = std::get<std::shared_ptr<const std::string>>(image->source);
    return {file ? file->size() : 0, true};
  }
  if (const auto* command = std::get_if<KittyCommandRequest>(&request)) {
    return {command->control.size() + command->payload.size(), false};
  }
  return {};
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<uint64_t> parse_image_title(std::string_view title) {
  if (title.size() <= kImageTitlePrefix.size() || !title.starts_with(kImageTitlePrefix)) return std::nullopt;
  auto rest = title.substr(kImageTitlePrefix.size());
  if (rest.starts_with('+')) rest.remove_prefix(1);
  if (rest.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : rest) {
    const int digit = hex_digit(c);
    if (digit < 0 || value > (UINT64_MAX >> 4)) return std::nullopt;
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  return value;
}

std::string image_title_sequence(uint64_t id) { return fmt::format("\x1b]2;{}{:x}\x07", kImageTitlePrefix, id); }

ImageRequestRegistry::ImageRequestRegistry() : id_keys_(thread_random_keys()) {}

bool ImageRequestRegistry::fits(uint64_t bytes, bool counts_inline) const {
  return entries_.size() < kMaxPendingRequests && total_bytes_ + bytes <= kMaxPendingBytes &&
         (!counts_inline || inline_count_ < kMaxPendingInline);
}

void ImageRequestRegistry::forget(const Entry& entry) {
  total_bytes_ -= entry.bytes;
  if (entry.counts_inline) --inline_count_;
}

void ImageRequestRegistry::sweep() {
  std::erase_if(entries_, [this](const auto& item) {
    if (!item.second.request.expired()) return false;
    forget(item.second);
    return true;
  });
}

std::optional<uint64_t> ImageRequestRegistry::store(const std::shared_ptr<ImageRequest>& request) {
  const auto cost = cost_of(*request);
  if (!fits(cost.bytes, cost.counts_inline)) {
    sweep();
    if (!fits(cost.bytes, cost.counts_inline)) return std::nullopt;
  }
  ++counter_;
  SipHasher hasher = siphash13(id_keys_.k0, id_keys_.k1);
  hasher.write_u64(counter_);
  const uint64_t id = hasher.finish();
  if (const auto old = entries_.find(id); old != entries_.end()) {
    forget(old->second);
    entries_.erase(old);
  }
  entries_.emplace(id, Entry{request, cost.bytes, cost.counts_inline});
  total_bytes_ += cost.bytes;
  if (cost.counts_inline) ++inline_count_;
  return id;
}

ImageRequestRegistry::Taken ImageRequestRegistry::take(uint64_t id) {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return {};
  forget(it->second);
  auto request = it->second.request.lock();
  entries_.erase(it);
  if (!request) return {Lookup::Gone, nullptr};
  return {Lookup::Found, std::move(request)};
}

}  // namespace tivask::terminal::graphics
