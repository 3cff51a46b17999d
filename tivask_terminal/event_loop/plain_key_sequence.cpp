#include "tivask_terminal/event_loop/plain_key_sequence.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace tivask::terminal {
namespace {

constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";

bool allowed_control(unsigned char byte) {
  switch (byte) {
    case 0x01: case 0x02: case 0x05: case 0x06: case 0x08: case 0x09: case 0x0b: case 0x0c:
    case 0x0e: case 0x10: case 0x12: case 0x15: case 0x17: case 0x19: case 0x1f:
      return true;
    default:
      return false;
  }
}

std::optional<unsigned> field_value(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{} || end != field.data() + field.size() || value > 65535) return std::nullopt;
  return value;
}

// ESC [ Vk ; Sc ; Uc ; Kd ; Cs ; Rc _ with a key that is not Enter.
bool plain_win32_key(std::string_view params) {
  std::vector<unsigned> fields;
  while (true) {
    const auto semicolon = params.find(';');
    auto value = field_value(params.substr(0, semicolon));
    if (!value) return false;
    fields.push_back(*value);
    if (semicolon == std::string_view::npos) break;
    params.remove_prefix(semicolon + 1);
  }
  if (fields.size() != 6) return false;
  const unsigned key = fields[0], character = fields[2], key_down = fields[3];
  if (key_down > 1 || key == 13) return false;
  return character == 0 || character >= 32 || allowed_control(static_cast<unsigned char>(character));
}

bool plain_csi(std::string_view params, char final) {
  switch (final) {
    case 'A': case 'B':
      return params.empty();
    case 'C': case 'D':
      return params.empty() || (params.size() == 3 && params.substr(0, 2) == "1;" && params[2] >= '2' && params[2] <= '8');
    case 'F': case 'H':
      return params.empty();
    case '~':
      return (params.size() == 1 && params[0] >= '1' && params[0] <= '6') || params == "23;6";
    case '_':
      return plain_win32_key(params);
    default:
      return false;
  }
}

// The length of the plain unit at the front of `rest`, or 0 when it is not plain.
std::size_t plain_unit(std::string_view rest) {
  const auto first = static_cast<unsigned char>(rest.front());
  if (first != 0x1b) return first >= 0x20 || allowed_control(first) ? 1 : 0;
  if (rest.starts_with(kPasteStart)) {
    std::size_t at = kPasteStart.size();
    while (at < rest.size() && static_cast<unsigned char>(rest[at]) >= 0x20 && rest[at] != 0x7f) ++at;
    return rest.substr(at).starts_with(kPasteEnd) ? at + kPasteEnd.size() : 0;
  }
  if (rest.size() >= 3 && rest[1] == 'O') {
    return std::string_view("ABCDFH").find(rest[2]) != std::string_view::npos ? 3 : 0;
  }
  if (rest.size() < 3 || rest[1] != '[') return 0;
  std::size_t at = 2;
  while (at < rest.size() && static_cast<unsigned char>(rest[at]) >= 0x20 && static_cast<unsigned char>(rest[at]) <= 0x3f) {
    ++at;
  }
  if (at >= rest.size()) return 0;
  const auto final = static_cast<unsigned char>(rest[at]);
  if (final < 0x40 || final > 0x7e) return 0;
  return plain_csi(rest.substr(2, at - 2), static_cast<char>(final)) ? at + 1 : 0;
}

}  // namespace

bool is_plain_key_sequence(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto length = plain_unit(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string program_stem(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (path.ends_with(".exe") || path.ends_with(".EXE")) path.remove_suffix(4);
  return std::string(path);
}

}  // namespace tivask::terminal
