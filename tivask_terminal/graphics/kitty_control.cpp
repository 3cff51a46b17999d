#include "tivask_terminal/graphics/kitty_control.h"

#include <fmt/format.h>

#include <array>

#include "tivask_terminal/side/decimal.h"

namespace tivask::terminal::graphics {
namespace {

constexpr std::string_view kKeys = "aipqmsvftoIUzcrxywhXYCd";

template <class F>
void for_each_item(std::string_view control, F item) {
  for (;;) {
    const auto end = control.find(',');
    const auto piece = control.substr(0, end);
    if (!piece.empty() && !item(piece)) return;
    if (end == std::string_view::npos) return;
    control.remove_prefix(end + 1);
  }
}

std::string error(std::string_view text) { return std::string(text); }

}  // namespace

bool kitty_control_has_item(std::string_view control, char key, std::string_view value) {
  bool found = false;
  for_each_item(control, [&](std::string_view item) {
    if (item.size() >= 2 && item[0] == key && item[1] == '=' && item.substr(2) == value) found = true;
    return !found;
  });
  return found;
}

std::variant<KittyControl, std::string> parse_kitty_control(std::string_view control) {
  if (control.size() > kMaxKittyControlBytes) return error("E2BIG");

  // Syntax pass: one value per key.
  std::array<std::optional<std::string_view>, 128> values{};
  std::optional<std::string> problem;
  for_each_item(control, [&](std::string_view item) {
    const auto key = static_cast<unsigned char>(item[0]);
    if (item.size() == 1 || key >= 0x80 || item[1] != '=' || values[key]) {
      problem = "EINVAL";
      return false;
    }
    if (kKeys.find(static_cast<char>(key)) == std::string_view::npos) {
      problem = "ENOTSUP";
      return false;
    }
    values[key] = item.substr(2);
    return true;
  });
  if (problem) return *problem;

  const auto value = [&](char key) { return values[static_cast<unsigned char>(key)]; };
  KittyControl out;
  if (const auto a = value('a')) {
    if (a->size() != 1) return error("EINVAL");
    if (std::string_view("tTpdq").find((*a)[0]) == std::string_view::npos) return error("ENOTSUP");
    out.action_given = true;
    out.action = (*a)[0];
  }
  if (const auto t = value('t'); t && *t != "d") return error("ENOTSUP");
  if (value('o') || value('I')) return error("ENOTSUP");
  if (const auto u = value('U')) {
    const auto n = parse_decimal<uint32_t>(*u);
    if (!n) return error("EINVAL");
    if (*n != 0) return error("ENOTSUP");
  }
  if (const auto z = value('z'); z && *z != "0") return error("ENOTSUP");
  if (const auto f = value('f')) {
    const auto n = parse_decimal<uint32_t>(*f);
    if (!n) return error("EINVAL");
    if (*n == 24) {
      out.bytes_per_pixel = 3;
    } else if (*n != 32) {
      return error("ENOTSUP");
    }
  }
  if (const auto q = value('q')) {
    const auto n = parse_decimal<uint32_t>(*q);
    if (!n || *n >= 3) return error("EINVAL");
    out.quiet = static_cast<uint8_t>(*n);
    out.quiet_given = true;
  }
  for (char key : {'m', 'C'}) {
    if (const auto v = value(key)) {
      const auto n = parse_decimal<uint32_t>(*v);
      if (!n || *n > 1) return error("EINVAL");
      (key == 'm' ? out.more_chunks : out.keep_cursor) = *n == 1;
    }
  }
  const auto optional_number = [&](char key, OptionalNumber& target) {
    const auto v = value(key);
    if (!v) return true;
    const auto n = parse_decimal<uint32_t>(*v);
    if (!n) return false;
    target = OptionalNumber{*n, *n != 0};
    return true;
  };
  if (!optional_number('i', out.image_id) || !optional_number('p', out.placement_id)) return error("EINVAL");
  if (const auto d = value('d')) {
    if (d->size() > 1) return error("EINVAL");
    // An empty value keeps the default target.
    if (d->size() == 1) out.delete_target = (*d)[0];
  }
  for (const auto& [key, target] : {std::pair{'s', &out.source_width}, std::pair{'v', &out.source_height}}) {
    if (const auto v = value(key)) {
      const auto n = parse_decimal<uint32_t>(*v);
      if (!n) return error("EINVAL");
      *target = *n;
    }
  }
  for (const auto& [key, target] : {std::pair{'c', &out.columns}, std::pair{'r', &out.rows},
                                    std::pair{'w', &out.width}, std::pair{'h', &out.height}}) {
    if (!optional_number(key, *target)) return error("EINVAL");
  }
  for (const auto& [key, target] : {std::pair{'x', &out.x}, std::pair{'y', &out.y}, std::pair{'X', &out.offset_x},
                                    std::pair{'Y', &out.offset_y}}) {
    if (const auto v = value(key)) {
      const auto n = parse_decimal<uint32_t>(*v);
      if (!n) return error("EINVAL");
      *target = *n;
    }
  }
  return out;
}

KittyReplyContext kitty_reply_context(std::string_view control) {
  KittyReplyContext context;
  for_each_item(control, [&](std::string_view item) {
    if (item.size() < 2 || item[1] != '=') return true;
    const auto n = parse_decimal<uint32_t>(item.substr(2));
    if (!n) return true;
    switch (item[0]) {
      case 'i':
        if (*n != 0) context.image_id = *n;
        break;
      case 'p':
        if (*n != 0) context.placement_id = *n;
        break;
      case 'q':
        context.quiet = *n < 3 ? static_cast<uint8_t>(*n) : 0;
        break;
      default: break;
    }
    return true;
  });
  return context;
}

KittyReplyContext kitty_reply_context(const KittyControl& control) {
  KittyReplyContext context;
  if (control.image_id.given) context.image_id = control.image_id.value;
  if (control.placement_id.given) context.placement_id = control.placement_id.value;
  context.quiet = control.quiet;
  return context;
}

std::optional<std::string> kitty_reply(const KittyReplyContext& context, std::optional<std::string_view> error) {
  if (!context.image_id || context.quiet >= 2 || (!error && context.quiet == 1)) return std::nullopt;
  std::string reply = fmt::format("\x1b_Gi={}", *context.image_id);
  if (context.placement_id) reply += fmt::format(",p={}", *context.placement_id);
  reply += ';';
  reply += error ? *error : std::string_view("OK");
  reply += "\x1b\\";
  return reply;
}

}  // namespace tivask::terminal::graphics
