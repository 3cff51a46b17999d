#pragma once
// The control data of a kitty graphics command (the key=value items between
// "G" and ";") and the replies sent back to the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tivask::terminal::graphics {

inline constexpr std::size_t kMaxKittyControlBytes = 1024;

struct OptionalNumber {
  uint32_t value = 0;
  bool given = false;  // present and non-zero
};

struct KittyControl {
  bool action_given = false;
  char action = 't';
  OptionalNumber image_id;
  OptionalNumber placement_id;
  uint8_t quiet = 0;
  bool quiet_given = false;
  bool more_chunks = false;
  bool keep_cursor = false;
  std::optional<uint32_t> source_width;   // s
  std::optional<uint32_t> source_height;  // v
  OptionalNumber columns;                 // c
  OptionalNumber rows;                    // r
  uint32_t x = 0, y = 0;
  OptionalNumber width;   // w
  OptionalNumber height;  // h
  uint32_t offset_x = 0;  // X
  uint32_t offset_y = 0;  // Y
  uint8_t bytes_per_pixel = 4;
  char delete_target = 'a';
};

// Either the parsed control or an error text: "E2BIG", "EINVAL" or "ENOTSUP".
std::variant<KittyControl, std::string> parse_kitty_control(std::string_view control);

// Who a reply goes to, read leniently from raw control data.
struct KittyReplyContext {
  std::optional<uint32_t> image_id;
  std::optional<uint32_t> placement_id;
  uint8_t quiet = 0;
};

KittyReplyContext kitty_reply_context(std::string_view control);
KittyReplyContext kitty_reply_context(const KittyControl& control);

// ESC _ G i=<id>[,p=<id>] ; OK|error ESC \, or none when there is no image
// id or quiet suppresses it. `error` none means success.
std::optional<std::string> kitty_reply(const KittyReplyContext& context, std::optional<std::string_view> error);

// Whether the raw control data holds the item key=value exactly.
bool kitty_control_has_item(std::string_view control, char key, std::string_view value);

}  // namespace tivask::terminal::graphics
