#include "tivask_terminal/side/view_message.h"

#include <fmt/format.h>

#include <vector>

#include "base/base64.h"
#include "base/decimal.h"
#include "base/split_fields.h"
#include "base/utf8.h"

namespace tivask::terminal {
namespace {

std::optional<std::string> utf8_text(std::string_view base64, std::size_t max_bytes) {
  auto decoded = base64_decode(base64);
  if (!decoded || decoded->size() > max_bytes || utf8_error_offset(*decoded)) return std::nullopt;
  return decoded;
}

}  // namespace

uint64_t view_message_id(const ViewMessage& message) {
  return std::visit([](const auto& m) { return m.id; }, message);
}

std::string encode_view_message(const ViewMessage& message) {
  struct Body {
    std::string operator()(const view_message::Begin& m) const {
      return fmt::format("{};B;{};{};{}", m.id, m.rows, base64_encode(m.kind), base64_encode(m.command));
    }
    std::string operator()(const view_message::Row& m) const { return fmt::format("{};P;{}", m.id, m.row); }
    std::string operator()(const view_message::Output& m) const {
      return fmt::format("{};A;{}", m.id, base64_encode(m.bytes));
    }
    std::string operator()(const view_message::Error& m) const {
      return fmt::format("{};S;{}", m.id, base64_encode(m.bytes));
    }
    std::string operator()(const view_message::End& m) const { return fmt::format("{};E;{}", m.id, m.exit_code); }
  };
  return fmt::format("\x1b]{}{}\x07", view_message::kPrefix, std::visit(Body{}, message));
}

std::optional<ViewMessage> parse_view_message(std::string_view body) {
  if (!body.starts_with(view_message::kPrefix) || utf8_error_offset(body)) return std::nullopt;
  const auto fields = split_fields(body.substr(view_message::kPrefix.size()), ';');
  if (fields.size() < 2) return std::nullopt;
  const auto id = parse_decimal<uint64_t>(fields[0]);
  if (!id || fields[1].size() != 1) return std::nullopt;
  const auto expect = [&](std::size_t count) { return fields.size() == count; };

  switch (fields[1][0]) {
    case 'B': {
      if (!expect(5)) return std::nullopt;
      const auto rows = parse_decimal<uint16_t>(fields[2]);
      auto kind = utf8_text(fields[3], view_message::kMaxKindBytes);
      auto command = utf8_text(fields[4], view_message::kMaxCommandBytes);
      if (!rows || *rows < view_message::kMinRows || *rows > view_message::kMaxRows || !kind || !command) {
        return std::nullopt;
      }
      return view_message::Begin{*id, *rows, std::move(*kind), std::move(*command)};
    }
    case 'P': {
      if (!expect(3)) return std::nullopt;
      const auto row = parse_decimal<uint16_t>(fields[2]);
      if (!row || *row > view_message::kMaxRow) return std::nullopt;
      return view_message::Row{*id, *row};
    }
    case 'A':
    case 'S': {
      if (!expect(3)) return std::nullopt;
      auto bytes = base64_decode(fields[2]);
      if (!bytes) return std::nullopt;
      if (fields[1][0] == 'A') return view_message::Output{*id, std::move(*bytes)};
      return view_message::Error{*id, std::move(*bytes)};
    }
    case 'E': {
      if (!expect(3)) return std::nullopt;
      const auto code = parse_decimal<int32_t>(fields[2]);
      if (!code) return std::nullopt;
      return view_message::End{*id, *code};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace tivask::terminal
