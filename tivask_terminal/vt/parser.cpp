#include "tivask_terminal/vt/parser.h"

#include <cstring>

namespace tivask::terminal::vt {

namespace {

constexpr bool is_c0_executable(uint8_t b) { return b < 0x18 || b == 0x19 || (b >= 0x1C && b < 0x20); }

// Bytes a UTF-8 lead byte needs after it, 0 for an invalid lead.
constexpr uint8_t utf8_needed(uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return 1;
  if (b >= 0xE0 && b <= 0xEF) return 2;
  if (b >= 0xF0 && b <= 0xF4) return 3;
  return 0;
}

// Whether `b` may follow the bytes collected so far.
bool utf8_continues(const uint8_t* buf, uint8_t len, uint8_t b) {
  if (len == 1) {
    switch (buf[0]) {
      case 0xE0: return b >= 0xA0 && b <= 0xBF;
      case 0xED: return b >= 0x80 && b <= 0x9F;
      case 0xF0: return b >= 0x90 && b <= 0xBF;
      case 0xF4: return b >= 0x80 && b <= 0x8F;
      default: break;
    }
  }
  return b >= 0x80 && b <= 0xBF;
}

// Eight bytes at a time: the text runs of ordinary output are long.
uint64_t load8(const uint8_t* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  return x;
}
constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
// Whether any byte is below 0x20 (control characters; bytes from 0x80 are not).
constexpr bool any_below_space(uint64_t x) { return ((x - kOnes * 0x20) & ~x & kHigh) != 0; }
constexpr bool all_printable_ascii(uint64_t x) {
  const uint64_t above_tilde = ((x + kOnes * (127 - 0x7E)) | x) & kHigh;
  return !any_below_space(x) && above_tilde == 0;
}

}  // namespace

void Parser::clear_sequence() {
  params_.clear();
  ints_ = {};
  ignore_ = false;
  param_started_ = false;
  trailing_separator_ = false;
}

void Parser::collect(uint8_t byte) {
  if (ints_.len < 2) {
    ints_.bytes[ints_.len++] = byte;
  } else {
    ignore_ = true;
  }
}

void Parser::param_byte(uint8_t byte) {
  // param_started_: the current parameter has a value slot.
  if (byte >= '0' && byte <= '9') {
    if (!param_started_) {
      if (params_.full()) {
        ignore_ = true;
        return;
      }
      params_.push(true);
      param_started_ = true;
    }
    params_.add_digit(static_cast<uint8_t>(byte - '0'));
  } else if (byte == ';') {
    if (!param_started_) {
      if (params_.full()) {
        ignore_ = true;
      } else {
        params_.push(true);
      }
    }
    param_started_ = false;
    trailing_separator_ = true;
    return;
  } else if (byte == ':') {
    if (!param_started_) {
      if (params_.full()) {
        ignore_ = true;
        return;
      }
      params_.push(true);
      param_started_ = true;
    }
    if (params_.full()) {
      ignore_ = true;
    } else {
      params_.push(false);
    }
  }
  trailing_separator_ = false;
}

void Parser::finish_params() {
  // "1;" ends with an empty parameter.
  if (trailing_separator_ && !param_started_) {
    if (params_.full()) {
      ignore_ = true;
    } else {
      params_.push(true);
    }
  }
  trailing_separator_ = false;
}

void Parser::emit_char(Handler& h, char32_t c) {
  if (c >= 0x80 && c <= 0x9F) {
    h.execute(static_cast<uint8_t>(c));
  } else {
    h.print(c);
  }
}

void Parser::flush_invalid_utf8(Handler& h) {
  if (utf8_len_ == 0) return;
  utf8_len_ = 0;
  utf8_need_ = 0;
  h.print(U'\uFFFD');
}

void Parser::ground_utf8(Handler& h, uint8_t byte) {
  if (utf8_len_ > 0) {
    if (utf8_continues(utf8_buf_, utf8_len_, byte)) {
      utf8_buf_[utf8_len_++] = byte;
      if (utf8_len_ == utf8_need_ + 1) {
        char32_t c = utf8_buf_[0] & (0x3F >> utf8_need_);
        for (uint8_t k = 1; k < utf8_len_; ++k) c = (c << 6) | (utf8_buf_[k] & 0x3F);
        utf8_len_ = 0;
        utf8_need_ = 0;
        emit_char(h, c);
      }
      return;
    }
    flush_invalid_utf8(h);
  }
  const uint8_t need = utf8_needed(byte);
  if (need == 0) {
    h.print(U'\uFFFD');
    return;
  }
  utf8_buf_[0] = byte;
  utf8_len_ = 1;
  utf8_need_ = need;
}

void Parser::osc_put_run(std::string_view run) {
  if (osc_overflow_) return;
  if (osc_.size() + run.size() > kMaxOscBytes) {
    osc_overflow_ = true;
    osc_.clear();
    osc_.shrink_to_fit();
    osc_splits_.clear();
    return;
  }
  for (std::size_t at = run.find(';'); at != std::string_view::npos && osc_splits_.size() + 1 < kMaxOscParams;
       at = run.find(';', at + 1))
    osc_splits_.push_back(osc_.size() + at);
  osc_.append(run);
}

void Parser::osc_end(Handler& h, bool bel) {
  if (!osc_overflow_) {
    std::vector<std::string_view> params;
    params.reserve(osc_splits_.size() + 1);
    std::size_t begin = 0;
    const std::string_view text(osc_);
    for (std::size_t split : osc_splits_) {
      params.push_back(text.substr(begin, split - begin));
      begin = split + 1;
    }
    params.push_back(text.substr(begin));
    h.osc_dispatch(params, bel);
  }
  osc_.clear();
  if (osc_.capacity() > 4096) osc_.shrink_to_fit();
  osc_splits_.clear();
  osc_overflow_ = false;
}

// Parameter, private-marker and intermediate bytes, alike for CSI and DCS.
void Parser::sequence_byte(uint8_t b, State entry, State param, State intermediate, State ignore) {
  if (b >= 0x20 && b <= 0x2F) {
    collect(b);
    state_ = intermediate;
  } else if (state_ == intermediate && b >= 0x30 && b <= 0x3F) {
    state_ = ignore;
  } else if (b >= 0x30 && b <= 0x3B) {
    param_byte(b);
    state_ = param;
  } else if (b >= 0x3C && b <= 0x3F) {
    if (state_ == entry) {
      collect(b);
      state_ = param;
    } else {
      state_ = ignore;
    }
  }
}

// ESC, CAN or SUB met inside a string or sequence.
void Parser::anywhere(Handler& h, uint8_t byte) {
  if (state_ == State::OscString) {
    if (byte == 0x1B) {
      osc_end(h, false);
    } else {
      osc_.clear();
      osc_splits_.clear();
      osc_overflow_ = false;
    }
  } else if (state_ == State::DcsPassthrough) {
    h.dcs_unhook();
  }
  if (byte == 0x1B) {
    clear_sequence();
    state_ = State::Escape;
  } else {
    h.execute(byte);
    state_ = State::Ground;
  }
}

std::size_t Parser::advance(Handler& h, std::string_view bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (state_ == State::Ground) {
      if (utf8_len_ == 0) {
        std::size_t j = i;
        while (j + 8 <= n && all_printable_ascii(load8(data + j))) j += 8;
        while (j < n && data[j] >= 0x20 && data[j] < 0x7F) ++j;
        if (j > i) {
          h.print_ascii(std::string_view(bytes.data() + i, j - i));
          i = j;
          continue;
        }
      }
      const uint8_t b = data[i++];
      if (b >= 0x80) {
        // A whole character in this chunk decodes at once; anything else
        // goes through the byte-wise decoder.
        const uint8_t need = utf8_len_ == 0 ? utf8_needed(b) : 0;
        if (need > 0 && i + need <= n && utf8_continues(&b, 1, data[i]) &&
            (need < 2 || (data[i + 1] & 0xC0) == 0x80) && (need < 3 || (data[i + 2] & 0xC0) == 0x80)) {
          char32_t c = b & (0x3F >> need);
          for (uint8_t k = 0; k < need; ++k) c = (c << 6) | (data[i + k] & 0x3F);
          i += need;
          emit_char(h, c);
          continue;
        }
        ground_utf8(h, b);
        continue;
      }
      flush_invalid_utf8(h);
      if (b == 0x1B) {
        clear_sequence();
        state_ = State::Escape;
        if (i < n && data[i] == '[') {  // the usual CSI, one step sooner
          ++i;
          state_ = State::CsiEntry;
        }
      } else if (b < 0x20) {
        h.execute(b);
      } else if (b == 0x7F) {
        h.print(U'\x7F');
      } else {
        h.print(b);
      }
      continue;
    }

    if (state_ == State::OscString) {
      // String bytes are taken in runs, up to the next control byte.
      std::size_t j = i;
      while (j + 8 <= n && !any_below_space(load8(data + j))) j += 8;
      while (j < n && data[j] >= 0x20) ++j;
      if (j > i) {
        osc_put_run(std::string_view(bytes.data() + i, j - i));
        i = j;
        continue;
      }
    } else if (state_ == State::CsiEntry || state_ == State::CsiParam) {
      // Parameter digits and separators, the bulk of a CSI.
      const std::size_t j = i + params_.take_digits(data + i, data + n, param_started_, trailing_separator_);
      if (j > i) {
        state_ = State::CsiParam;
        i = j;
        continue;
      }
    } else if (state_ == State::SosPmApcString || state_ == State::DcsIgnore) {
      while (i < n && data[i] != 0x1B && data[i] != 0x18 && data[i] != 0x1A) ++i;
      if (i == n) break;
    }

    const uint8_t b = data[i++];
    if (b == 0x1B || b == 0x18 || b == 0x1A) {
      anywhere(h, b);
      continue;
    }

    switch (state_) {
      case State::Ground:
        break;
      case State::Escape:
        if (is_c0_executable(b)) {
          h.execute(b);
        } else if (b >= 0x20 && b <= 0x2F) {
          collect(b);
          state_ = State::EscapeIntermediate;
        } else if (b == '[') {
          state_ = State::CsiEntry;
        } else if (b == ']') {
          osc_.clear();
          osc_splits_.clear();
          osc_overflow_ = false;
          state_ = State::OscString;
        } else if (b == 'P') {
          state_ = State::DcsEntry;
        } else if (b == 'X' || b == '^' || b == '_') {
          state_ = State::SosPmApcString;
        } else if (b >= 0x30 && b <= 0x7E) {
          state_ = State::Ground;
          h.esc_dispatch(ints_, b);
        }
        break;
      case State::EscapeIntermediate:
        if (is_c0_executable(b)) {
          h.execute(b);
        } else if (b >= 0x20 && b <= 0x2F) {
          collect(b);
        } else if (b >= 0x30 && b <= 0x7E) {
          state_ = State::Ground;
          h.esc_dispatch(ints_, b);
        }
        break;
      case State::CsiEntry:
      case State::CsiParam:
      case State::CsiIntermediate:
        if (is_c0_executable(b)) {
          h.execute(b);
        } else if (b >= 0x40 && b <= 0x7E) {
          finish_params();
          state_ = State::Ground;
          h.csi_dispatch(params_, ints_, ignore_, b);
          if (h.end_run()) return i;
        } else {
          sequence_byte(b, State::CsiEntry, State::CsiParam, State::CsiIntermediate, State::CsiIgnore);
        }
        break;
      case State::CsiIgnore:
        if (is_c0_executable(b)) {
          h.execute(b);
        } else if (b >= 0x40 && b <= 0x7E) {
          state_ = State::Ground;
        }
        break;
      case State::DcsEntry:
      case State::DcsParam:
      case State::DcsIntermediate:
        if (b >= 0x40 && b <= 0x7E) {
          finish_params();
          state_ = State::DcsPassthrough;
          h.dcs_hook(params_, ints_, ignore_, b);
        } else {
          sequence_byte(b, State::DcsEntry, State::DcsParam, State::DcsIntermediate, State::DcsIgnore);
        }
        break;
      case State::DcsPassthrough:
        if (b < 0x7F) h.dcs_put(b);
        break;
      case State::DcsIgnore:
      case State::SosPmApcString:
        break;
      case State::OscString:
        if (b == 0x07) {
          osc_end(h, true);
          state_ = State::Ground;
        }
        break;
    }
  }
  return n;
}

}  // namespace tivask::terminal::vt
