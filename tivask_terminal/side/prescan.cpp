#include "tivask_terminal/side/prescan.h"

#include <fmt/format.h>

#include <cstring>
#include <optional>

#include "tivask_terminal/side/osc_side_channel.h"
#include "tivask_terminal/side/view_message.h"

namespace tivask::terminal {
namespace {

using Mode = PrescanState::Mode;

constexpr char kEsc = 0x1b;
constexpr char kCan = 0x18;
constexpr char kSub = 0x1a;
constexpr std::size_t kKeptCapacity = 4096;
constexpr std::size_t kMaxCsiPrivate = 64;
constexpr std::size_t kMaxDcsParams = 64;
constexpr std::size_t kMaxSixel = 12'582'910;
constexpr std::size_t kMaxApc = 1'048'575;
constexpr std::size_t kMaxOscFile = 12'582'912;
constexpr std::size_t kMaxOscView = view_message::kMaxBodyBytes;
constexpr std::size_t kMaxOscHook = 98'304;
constexpr std::size_t kMaxOsc = 4'096;

bool is_cancel(char b) { return b == kCan || b == kSub; }
// Controls a DCS or an ESC passes over without effect.
bool is_ignored_control(unsigned char b) { return b <= 0x17 || b == 0x19 || (b >= 0x1c && b <= 0x1f) || b == 0x7f; }
bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7e; }

std::size_t osc_limit(std::string_view body) {
  if (body.starts_with("1337;")) return kMaxOscFile;
  if (body.size() >= 16) {
    if (body.starts_with(view_message::kCollectPrefix)) return kMaxOscView;
    if (body.starts_with("777;tivask-hook;")) return kMaxOscHook;
  }
  return kMaxOsc;
}

bool passes_prefix_filter(std::string_view body) {
  for (const std::string_view prefix : {"7;", "9;", "133;", "1337", "777;", "7501"}) {
    if (body.starts_with(prefix) || prefix.starts_with(body)) return true;
  }
  return false;
}

std::optional<prescan::KittyGraphics> kitty_command(std::string_view buffer) {
  if (buffer.empty() || buffer.front() != 'G') return std::nullopt;
  buffer.remove_prefix(1);
  const auto semicolon = buffer.find(';');
  const auto control = buffer.substr(0, semicolon);
  const auto payload = semicolon == std::string_view::npos ? std::string_view() : buffer.substr(semicolon + 1);
  for (const char c : payload) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '/' || c == '=';
    if (!ok) return std::nullopt;
  }
  return prescan::KittyGraphics{std::string(control), std::string(payload)};
}

class Scanner {
 public:
  Scanner(PrescanState& state, std::vector<PrescanEvent>& events) : s_(state), events_(events) {}

  void byte(char b, std::size_t position) {
    position_ = position;
    const auto u = static_cast<unsigned char>(b);
    switch (s_.mode) {
      case Mode::Ground:
        if (b == kEsc) s_.mode = Mode::Escape;
        break;
      case Mode::Escape:
      case Mode::IgnoreEscape:
        after_escape(b);
        break;
      case Mode::Csi:
        csi(b);
        break;
      case Mode::CsiPrivate:
        if (is_cancel(b)) {
          s_.reset();
        } else if (b == kEsc) {
          s_.reset();
          s_.mode = Mode::Escape;
        } else if (!is_final(u)) {
          if (s_.buffer.size() < kMaxCsiPrivate) {
            s_.buffer.push_back(b);
          } else {
            s_.reset();
          }
        } else {
          s_.buffer.push_back(b);
          auto reply = graphics_attribute_reply(s_.buffer);
          if (!reply.empty()) emit(prescan::GraphicsAttributeReply{std::move(reply)});
          s_.reset();
        }
        break;
      case Mode::DcsParams:
        dcs_params(b);
        break;
      case Mode::SixelData:
        if (is_cancel(b)) {
          s_.reset();
        } else if (b == kEsc) {
          s_.mode = Mode::SixelEscape;
        } else if (s_.buffer.size() < kMaxSixel) {
          s_.buffer.push_back(b);
        } else {
          s_.buffer.clear();
          s_.mode = Mode::IgnoreString;
        }
        break;
      case Mode::SixelEscape:
        if (b == '\\') {
          s_.buffer.append("\x1b\\");
          emit(prescan::SixelImage{std::move(s_.buffer)});
          s_.buffer = {};
          s_.reset();
        } else {
          after_escape(b);
        }
        break;
      case Mode::IgnoreString:
        if (is_cancel(b)) {
          s_.reset();
        } else if (b == kEsc) {
          s_.mode = Mode::IgnoreEscape;
        }
        break;
      case Mode::Osc:
        if (b == 0x07) {
          finish_osc(1);
        } else if (is_cancel(b)) {
          s_.reset();
        } else if (b == kEsc) {
          s_.mode = Mode::OscEscape;
        } else if (s_.capture) {
          capture_osc(b);
        }
        break;
      case Mode::OscEscape:
        if (b == '\\') {
          finish_osc(2);
        } else {
          after_escape(b);
        }
        break;
      case Mode::Apc:
        if (is_cancel(b)) {
          s_.reset();
        } else if (b == kEsc) {
          s_.mode = Mode::ApcEscape;
        } else if (s_.capture) {
          if ((s_.buffer.empty() && b != 'G') || s_.buffer.size() > kMaxApc) {
            s_.capture = false;
          } else {
            s_.buffer.push_back(b);
          }
        }
        break;
      case Mode::ApcEscape:
        if (b == '\\') {
          if (s_.capture) {
            if (auto command = kitty_command(s_.buffer)) emit(std::move(*command));
          }
          s_.reset();
        } else {
          after_escape(b);
        }
        break;
    }
  }

 private:
  void emit(PrescanEventKind kind) { events_.push_back(PrescanEvent{position_ + 1, std::move(kind)}); }

  void after_escape(char b) {
    s_.reset();
    switch (b) {
      case 'P':
        s_.buffer = "\x1bP";
        s_.mode = Mode::DcsParams;
        return;
      case 'X':
      case '^':
        s_.mode = Mode::IgnoreString;
        return;
      case '[':
        s_.csi_matched = 0;
        s_.mode = Mode::Csi;
        return;
      case ']':
      case '_':
        s_.capture = true;
        s_.mode = b == ']' ? Mode::Osc : Mode::Apc;
        return;
      case 'c':
        emit(prescan::FullReset{});
        return;
      default: {
        const auto u = static_cast<unsigned char>(b);
        const bool stays = u <= 0x17 || u == 0x19 || (u >= 0x1b && u <= 0x1f) || u == 0x7f;
        s_.mode = stays ? Mode::Escape : Mode::Ground;
      }
    }
  }

  void csi(char b) {
    const auto u = static_cast<unsigned char>(b);
    if (b == kEsc) {
      s_.mode = Mode::Escape;
    } else if (is_cancel(b)) {
      s_.mode = Mode::Ground;
    } else if (b == '?' && s_.csi_matched == 0) {
      s_.buffer = "?";
      s_.mode = Mode::CsiPrivate;
    } else if (is_final(u)) {
      if (s_.csi_matched == 2 && b == 't') emit(prescan::CellSizeQuery{});
      s_.mode = Mode::Ground;
    } else if (s_.csi_matched < 2 && b == "16"[s_.csi_matched]) {
      ++s_.csi_matched;
    } else {
      s_.csi_matched = 3;
    }
  }

  void dcs_params(char b) {
    const auto u = static_cast<unsigned char>(b);
    if (b == kEsc) {
      s_.mode = Mode::Escape;
    } else if (b == 'q') {
      s_.buffer.push_back(b);
      s_.mode = Mode::SixelData;
    } else if (is_cancel(b)) {
      s_.reset();
    } else if (is_ignored_control(u)) {
      // passed over
    } else if ((b >= '0' && b <= '9') || b == ';') {
      if (s_.buffer.size() < kMaxDcsParams) {
        s_.buffer.push_back(b);
      } else {
        s_.buffer.clear();
        s_.mode = Mode::IgnoreString;
      }
    } else {
      s_.buffer.clear();
      s_.mode = Mode::IgnoreString;
    }
  }

  void capture_osc(char b) {
    if (s_.buffer.size() + 1 > osc_limit(s_.buffer)) {
      s_.capture = false;
      return;
    }
    s_.buffer.push_back(b);
    if (s_.buffer.size() <= 4 && !passes_prefix_filter(s_.buffer)) s_.capture = false;
  }

  void finish_osc(std::size_t terminator_length) {
    if (auto kind = parse_osc_side_channel(s_.buffer, s_.capture, terminator_length)) emit(std::move(*kind));
    s_.reset();
  }

  PrescanState& s_;
  std::vector<PrescanEvent>& events_;
  std::size_t position_ = 0;
};

uint64_t load_word(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Non-zero when one of the word's bytes is ESC.
uint64_t escape_bits(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  const uint64_t x = word ^ (kOnes * 0x1b);
  return (x - kOnes) & ~x & kHighs;
}

}  // namespace

void PrescanState::reset() {
  mode = Mode::Ground;
  capture = false;
  buffer.clear();
  if (buffer.capacity() > kKeptCapacity) std::string().swap(buffer);
}

std::size_t find_escape(std::string_view bytes) {
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  if (size >= 16) {
    while (i < size && (reinterpret_cast<uintptr_t>(data + i) & 7) != 0) {
      if (data[i] == kEsc) return i;
      ++i;
    }
    for (; i + 16 <= size; i += 16) {
      if ((escape_bits(load_word(data + i)) | escape_bits(load_word(data + i + 8))) != 0) break;
    }
  }
  for (; i < size; ++i) {
    if (data[i] == kEsc) return i;
  }
  return size;
}

std::string graphics_attribute_reply(std::string_view buffer) {
  if (buffer.size() <= 1 || buffer.front() != '?' || buffer.back() != 'S') return {};
  uint32_t params[4] = {};
  std::size_t count = 1;
  for (const char c : buffer.substr(1, buffer.size() - 2)) {
    const auto u = static_cast<unsigned char>(c);
    if (c >= '0' && c <= '9') {
      const uint64_t next = uint64_t{params[count - 1]} * 10 + static_cast<uint64_t>(c - '0');
      if (next > UINT32_MAX) return {};
      params[count - 1] = static_cast<uint32_t>(next);
    } else if (c == ';') {
      if (++count > 4) return {};
    } else if (!is_ignored_control(u)) {
      return {};
    }
  }
  if (count < 2) return {};
  const uint32_t pi = params[0];
  const uint32_t pa = params[1];
  int status;
  if (pi != 1 && pi != 2) {
    status = 1;
  } else if (pa == 1 || pa == 2 || pa == 4) {
    status = 0;
  } else {
    status = pa == 3 ? 3 : 2;
  }
  std::string value = "0";
  if (status == 0 && pi == 1) value = "256";
  if (status == 0 && pi == 2) value = "4096;4096";
  return fmt::format("\x1b[?{};{};{}S", pi, status, value);
}

std::vector<PrescanEvent> prescan_pty_output(PrescanState& state, std::string_view chunk) {
  std::vector<PrescanEvent> events;
  std::size_t i = 0;
  if (state.mode == Mode::Ground) {
    i = find_escape(chunk);
    if (i == chunk.size()) return events;
  }
  Scanner scanner(state, events);
  while (i < chunk.size()) {
    if (state.mode == Mode::Ground) {
      i += find_escape(chunk.substr(i));
      if (i >= chunk.size()) break;
    }
    scanner.byte(chunk[i], i);
    ++i;
  }
  return events;
}

}  // namespace tivask::terminal
