#pragma once
// The kitty graphics protocol: raw RGB/RGBA images transmitted directly (in
// chunks), displayed at the cursor, deleted, and queried. One state per pane,
// guarded by its own lock, always taken after the terminal lock.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "tivask_terminal/graphics/image_handle.h"
#include "tivask_terminal/graphics/kitty_control.h"
#include "tivask_terminal/graphics/kitty_placement.h"
#include "tivask_terminal/sync/event_mailbox.h"

namespace tivask::terminal {

class Term;

// A displayable kitty image, for the view.
struct KittyImageReadyPayload {
  std::shared_ptr<const std::string> pixels;  // RGB or RGBA as sent
  uint8_t bytes_per_pixel = 4;
  std::shared_ptr<graphics::SharedImageHandle> handle;
  uint64_t image_id = 0;
  uint64_t columns = 0;
  uint64_t rows = 0;
  float width = 0;  // pixels
  float height = 0;
  float pixels_per_column = 0;
  float pixels_per_row = 0;
};

namespace graphics {

inline constexpr uint64_t kMaxKittyPixels = 16'777'216;
inline constexpr uint64_t kMaxKittyBase64 = 25'165'824;
inline constexpr std::size_t kMaxKittyImages = 16;
inline constexpr uint64_t kMaxKittyBytes = 134'217'728;
inline constexpr std::size_t kMaxKittyPlacements = 16'384;
inline constexpr uint64_t kAltScreenBit = uint64_t{1} << 63;
inline constexpr uint64_t kAutomaticIdBit = uint64_t{1} << 32;

struct KittyImage {
  uint64_t byte_size = 0;  // width x height x 4
  std::shared_ptr<const std::string> pixels;
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t bytes_per_pixel = 4;
  bool delete_when_undisplayed = false;
};

struct KittyTransmission {
  KittyControl control;
  uint64_t key = 0;
  std::string base64;
};

struct KittyGeometry {
  uint16_t lines = 0;
  uint16_t columns = 0;
  uint16_t cell_width = 0;
  uint16_t cell_height = 0;
};

struct KittyGraphicsState {
  std::mutex lock;

  std::deque<uint64_t> queue;  // image keys, oldest first
  std::optional<KittyTransmission> pending;
  std::unordered_map<uint64_t, KittyImage> images;
  std::unordered_map<uint64_t, std::weak_ptr<SharedImageHandle>> image_handles;
  std::map<std::pair<uint64_t, uint64_t>, std::weak_ptr<KittyPlacementRecord>> placements;
  std::unordered_set<uint64_t> announced;
  uint64_t total_bytes = 0;
  uint32_t automatic_ids = 0;
  std::optional<KittyGeometry> geometry;
};

// All of these expect the state's lock held (and the terminal's).

// Answers a complete query (a=q without m=1) at once; false for any other
// command. Stores nothing.
bool answer_kitty_query(KittyGraphicsState& state, Term& term, std::string_view control, std::string_view payload);

// Runs one command against the terminal.
void run_kitty_command(KittyGraphicsState& state, Term& term, std::string_view control, std::string_view payload);

// Success carries the placement key.
std::variant<uint64_t, std::string> kitty_put(KittyGraphicsState& state, Term& term, uint64_t image_key,
                                              const KittyControl& control);

// Cell size in pixels, each at least 1.
struct KittyCellSize {
  float width = 9;
  float height = 20;
};

// The placement's size and source rectangle, or an error text.
std::variant<KittyPlacementRecord, std::string> kitty_placement_geometry(const KittyControl& control,
                                                                         uint32_t image_width, uint32_t image_height,
                                                                         KittyCellSize cell);

void place_kitty_cells(Term& term, const std::shared_ptr<SharedImageHandle>& placement_handle,
                       const std::shared_ptr<KittyPlacementRecord>& placement, bool keep_cursor);

void kitty_housekeeping(KittyGraphicsState& state);
bool kitty_image_displayed(const KittyGraphicsState& state, uint64_t image_key);
void kitty_remove_image(KittyGraphicsState& state, uint64_t image_key);
void kitty_reset(KittyGraphicsState& state);
std::unordered_set<uint64_t> visible_kitty_placements(const Term& term);

// After each chunk: one KittyImageReady per image that became displayable.
void announce_kitty_images(KittyGraphicsState& state, const EventMailbox& mailbox);

}  // namespace graphics
}  // namespace tivask::terminal
