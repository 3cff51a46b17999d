#include "tivask_terminal/vt/parser.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#define TIVASK_VT_SSE2 1
#include <emmintrin.h>
#endif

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

// The character whose lead byte `b` is followed by `p`, when it lies whole
// before `end`: its bytes after the lead, 0 otherwise. With every byte after
// the lead a continuation byte, the forbidden second bytes (overlong forms,
// surrogates, past U+10FFFF) are exactly the decoded values out of range.
[[gnu::always_inline]] inline uint8_t decode_whole(uint8_t b, const uint8_t* p, const uint8_t* end, char32_t& c) {
  const auto cont = [p](int k) { return (p[k] & 0xC0) == 0x80; };
  const auto bits = [p](int k) { return static_cast<char32_t>(p[k] & 0x3F); };
  if (b < 0xE0) {
    if (b < 0xC2 || end - p < 1 || !cont(0)) return 0;
    c = (static_cast<char32_t>(b & 0x1F) << 6) | bits(0);
    return 1;
  }
  if (b < 0xF0) {
    if (end - p < 2 || !cont(0) || !cont(1)) return 0;
    c = (static_cast<char32_t>(b & 0x0F) << 12) | (bits(0) << 6) | bits(1);
    return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? 2 : 0;
  }
  if (b > 0xF4 || end - p < 3 || !cont(0) || !cont(1) || !cont(2)) return 0;
  c = (static_cast<char32_t>(b & 0x07) << 18) | (bits(0) << 12) | (bits(1) << 6) | bits(2);
  return c >= 0x10000 && c <= 0x10FFFF ? 3 : 0;
}

// Printable runs and string payloads are long: they are scanned sixteen or
// more bytes at a time where SSE2 is there, eight otherwise.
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

// The first byte that is not printable ASCII (0x20..0x7E), or `end`.
const uint8_t* skip_printable(const uint8_t* p, const uint8_t* end) {
#if TIVASK_VT_SSE2
  const __m128i below = _mm_set1_epi8(0x20), above = _mm_set1_epi8(0x7E);
  for (; end - p >= 16; p += 16) {
    // Signed compares: bytes from 0x80 count as below 0x20.
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(x, below), _mm_cmpgt_epi8(x, above))));
    if (mask != 0) return p + std::countr_zero(mask);
  }
#endif
  while (end - p >= 8 && all_printable_ascii(load8(p))) p += 8;
  while (p < end && *p >= 0x20 && *p < 0x7F) ++p;
  return p;
}

// The first byte below 0x20 (or ';' too, with `semicolons`), or `end`.
const uint8_t* find_control(const uint8_t* p, const uint8_t* end, bool semicolons) {
#if TIVASK_VT_SSE2
  const __m128i top = _mm_set1_epi8(0x1F);
  // Without `semicolons` this looks for NUL, a control byte anyway.
  const __m128i semicolon = _mm_set1_epi8(semicolons ? ';' : 0);
  auto stops = [&](const uint8_t* at) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(x, top), x), _mm_cmpeq_epi8(x, semicolon))));
  };
  for (; end - p >= 32; p += 32) {
    const unsigned mask = stops(p) | (stops(p + 16) << 16);
    if (mask != 0) return p + std::countr_zero(mask);
  }
  for (; end - p >= 16; p += 16) {
    if (const unsigned mask = stops(p); mask != 0) return p + std::countr_zero(mask);
  }
#else
  if (!semicolons)
    while (end - p >= 8 && !any_below_space(load8(p))) p += 8;
#endif
  while (p < end && *p >= 0x20 && !(semicolons && *p == ';')) ++p;
  return p;
}

// The first byte that is neither a digit nor ';', or `end`.
const uint8_t* skip_decimal_params(const uint8_t* p, const uint8_t* end) {
#if TIVASK_VT_SSE2
  if (end - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i in_range = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8(';' + 1)));
    const __m128i taken = _mm_andnot_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(':')), in_range);
    return p + std::countr_zero(static_cast<unsigned>(~_mm_movemask_epi8(taken)) | 0x10000u);
  }
#endif
  while (p < end && ((*p >= '0' && *p <= '9') || *p == ';')) ++p;
  return p;
}

#if TIVASK_VT_SSE2
// The value of the 0 to 8 ASCII digits at p (8 bytes readable), capped at
// 0xFFFF: the digits are moved to the top of a word and combined in pairs,
// without a branch on their number. Up to four (the usual) take one step less.
uint32_t digits_value(const uint8_t* p, unsigned n) {
  if (n <= 4) {
    uint32_t x;
    std::memcpy(&x, p, 4);
    x = static_cast<uint32_t>(uint64_t{x} << (8 * (4 - n)));  // none at all shift every byte out
    x = ((x & 0x0F0F0F0Fu) * 2561) >> 8;
    return ((x & 0x00FF00FFu) * 6553601) >> 16;
  }
  uint64_t x = load8(p) << (8 * (8 - n));
  x = ((x & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
  x = ((x & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
  x = ((x & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
  return static_cast<uint32_t>(std::min<uint64_t>(x, 0xFFFF));
}
#endif

// Characters handed over in one print_run at most.
constexpr std::size_t kRunChars = 64;
// Text beyond ASCII comes with spaces and short ASCII words between its
// characters: those go along in the run. A longer ASCII stretch goes back to
// the ASCII path, which scans it faster.
constexpr std::size_t kRunAsciiStretch = 16;

bool ends_string(uint8_t b) { return b == 0x1B || b == 0x18 || b == 0x1A; }

std::string_view view(const uint8_t* from, const uint8_t* to) {
  return {reinterpret_cast<const char*>(from), static_cast<std::size_t>(to - from)};
}

}  // namespace

void Parser::clear_sequence() {
  params_.count_ = 0;
  params_.groups_ = 0;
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

void Parser::osc_start() {
  osc_.clear();
  osc_splits_.clear();
  osc_overflow_ = false;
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
  osc_.append(run);
}

// `pending` is the end of the payload, still in the input: a payload that
// lies whole in the input is handed over from there, without a copy.
void Parser::osc_end(Handler& h, bool bel, std::string_view pending) {
  std::string_view text = pending;
  if (!osc_.empty() || osc_overflow_ || pending.size() > kMaxOscBytes) {
    osc_put_run(pending);
    text = osc_;
  }
  if (!osc_overflow_) {
    osc_params_.clear();
    std::size_t begin = 0;
    for (std::size_t split : osc_splits_) {
      osc_params_.push_back(text.substr(begin, split - begin));
      begin = split + 1;
    }
    osc_params_.push_back(text.substr(begin));
    h.osc_dispatch(osc_params_, bel);
    osc_params_.clear();
  }
  osc_start();
  if (osc_.capacity() > 4096) osc_.shrink_to_fit();
}

// ESC, CAN or SUB met inside a string or sequence.
void Parser::anywhere(Handler& h, uint8_t byte) {
  if (state_ == State::DcsPassthrough) {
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

// A whole CSI of digits, ';' and a final byte, the shape of most sequences,
// taken at once: it yields the same parameters as the state machine, which
// takes every other shape (and every CSI cut by the end of the input).
// Returns nullptr when it leaves the bytes to the state machine.
[[gnu::always_inline]] inline const uint8_t* Parser::simple_csi(Handler& h, const uint8_t* p, const uint8_t* end, bool& run_ended) {
#if TIVASK_VT_SSE2
  if (end - p < 40) return nullptr;  // room to read digits eight at a time
  // Digits and separators of the first 32 bytes, one bit each; the second
  // 16 only when the first are all taken (most sequences are shorter).
  uint64_t semicolons = 0, taken = 0;
  for (int half = 0; half < 2 && taken == (uint64_t{1} << (16 * half)) - 1; ++half) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * half));
    const __m128i semicolon = _mm_cmpeq_epi8(x, _mm_set1_epi8(';'));
    const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8('9' + 1)));
    semicolons |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(semicolon))) << (16 * half);
    taken |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(digit, semicolon)))) << (16 * half);
  }
  const auto len = static_cast<unsigned>(std::countr_zero(~taken));
  if (len >= 32) return nullptr;
  const uint8_t final = p[len];
  if (final < 0x40 || final > 0x7E) return nullptr;
  // Each piece between separators is one parameter, an empty one 0; "" has none.
  std::size_t groups = 0;
  if (len > 0) {
    uint64_t cuts = (semicolons & ((uint64_t{1} << len) - 1)) | (uint64_t{1} << len);
    unsigned start = 0;
    while (cuts != 0) {
      const auto cut = static_cast<unsigned>(std::countr_zero(cuts));
      const unsigned digits = cut - start;
      if (digits > 8) return nullptr;
      params_.values_[groups] = static_cast<uint16_t>(digits_value(p + start, digits));
      params_.starts_[groups] = static_cast<uint8_t>(groups);
      ++groups;
      start = cut + 1;
      cuts &= cuts - 1;
    }
  }
  params_.count_ = groups;
  params_.groups_ = groups;
  ints_ = {};
  ignore_ = false;
  param_started_ = false;
  trailing_separator_ = false;
  h.csi_dispatch(params_, ints_, false, final);
  run_ended = h.take_end_of_run();
  return p + len + 1;
#else
  (void)h, (void)p, (void)end, (void)run_ended;
  return nullptr;
#endif
}

// Printable runs, UTF-8 and C0 controls, until a sequence begins.
const uint8_t* Parser::ground(Handler& h, const uint8_t* p, const uint8_t* end, bool& run_ended) {
  while (p < end) {
    if (utf8_len_ == 0) {
      const uint8_t* run_end = skip_printable(p, end);
      if (run_end != p) {
        h.print_ascii(view(p, run_end));
        p = run_end;
        if (p == end) break;
      }
    }
    const uint8_t b = *p++;
    if (b >= 0x80) {
      // Whole characters in this chunk decode at once and go over in runs;
      // anything else goes through the byte-wise decoder.
      char32_t c;
      const uint8_t need = utf8_len_ == 0 ? decode_whole(b, p, end, c) : 0;
      if (need == 0) {
        ground_utf8(h, b);
        continue;
      }
      p += need;
      if (c <= 0x9F) {
        h.execute(static_cast<uint8_t>(c));
        continue;
      }
      char32_t run[kRunChars];
      std::size_t n = 0;
      run[n++] = c;
      std::size_t ascii = 0;  // printable ASCII bytes since the last wider character
      while (n < kRunChars && p < end) {
        const uint8_t next = *p;
        if (next >= 0x20 && next < 0x7F) {
          if (++ascii > kRunAsciiStretch) break;
          run[n++] = next;
          ++p;
          continue;
        }
        if (next < 0xC2) break;
        const uint8_t more = decode_whole(next, p + 1, end, c);
        if (more == 0 || c <= 0x9F) break;
        p += more + 1;
        run[n++] = c;
        ascii = 0;
      }
      h.print_run({run, n});
      continue;
    }
    flush_invalid_utf8(h);
    if (b == 0x1B) {
      // The usual CSI, one step sooner, and so the CSIs that follow it
      // directly. `p` stays just past an ESC while `escaped` holds.
      bool escaped = true;
      while (escaped && p < end && *p == '[') {
        const uint8_t* after = simple_csi(h, p + 1, end, run_ended);
        if (!after) {
          ++p;
          clear_sequence();
          state_ = State::CsiEntry;
          return p;
        }
        p = after;
        if (run_ended) return p;
        escaped = p < end && *p == 0x1B;
        if (escaped) ++p;
      }
      if (!escaped) continue;
      clear_sequence();
      state_ = State::Escape;
      return p;
    }
    if (b < 0x20) {
      h.execute(b);
    } else if (b == 0x7F) {
      h.print(U'\x7F');
    } else {
      h.print(b);
    }
  }
  return p;
}

// Parameter, intermediate and final bytes of a CSI or DCS, the bulk of
// escape-heavy output: one tight loop with the parameter counters in locals.
// Returns after the final byte, at a byte that leaves the sequence, or at
// the end of the input.
const uint8_t* Parser::sequence(Handler& h, const uint8_t* p, const uint8_t* end, bool& run_ended) {
  enum : uint8_t { kEntry, kParam, kIntermediate, kIgnore };
  const bool dcs = state_ >= State::DcsEntry;
  const auto base = static_cast<uint8_t>(dcs ? State::DcsEntry : State::CsiEntry);
  uint8_t phase = static_cast<uint8_t>(static_cast<uint8_t>(state_) - base);
  constexpr std::size_t kMax = Params::kMaxValues;
  uint16_t* const values = params_.values_.data();
  uint8_t* const starts = params_.starts_.data();
  std::size_t count = params_.count_, groups = params_.groups_;
  bool started = param_started_, trailing = trailing_separator_;
  uint32_t value = started ? values[count - 1] : 0;
  auto save = [&] {
    params_.count_ = count;
    params_.groups_ = groups;
    param_started_ = started;
    trailing_separator_ = trailing;
    state_ = static_cast<State>(base + phase);
  };
  // A new parameter (or sub-parameter) with value 0; false when full.
  auto push = [&](bool new_group) {
    if (count >= kMax) {
      ignore_ = true;
      return false;
    }
    if (new_group) starts[groups++] = static_cast<uint8_t>(count);
    values[count++] = 0;
    value = 0;
    return true;
  };

  while (p < end) {
    if (phase <= kParam) {
      // Digits and ';' without a branch per byte (the lengths of numbers
      // are unpredictable), when there is room for a value per byte.
      const uint8_t* run_end = skip_decimal_params(p, end);
      if (run_end != p && count + static_cast<std::size_t>(run_end - p) <= kMax) {
        // Selects by masks: compilers turn plain conditionals back into branches.
        uint32_t digit = started;  // 1 while the current parameter has digits
        for (; p != run_end; ++p) {
          const uint32_t fresh = digit ^ 1u;
          digit = *p != ';';
          starts[groups] = static_cast<uint8_t>(count);
          groups += fresh;
          count += fresh;
          value &= fresh - 1u;
          const uint32_t next = std::min<uint32_t>(value * 10 + (*p - '0'), 0xFFFF);
          const uint32_t keep = digit - 1u;
          value = (next & ~keep) | (value & keep);
          values[count - 1] = static_cast<uint16_t>(value);
        }
        started = digit != 0;
        trailing = digit == 0;
        phase = kParam;
        if (p == end) break;
      }
    }
    const uint8_t b = *p++;
    if (phase <= kParam) {
      const uint8_t digit = static_cast<uint8_t>(b - '0');
      if (digit <= 9) {
        phase = kParam;
        if (!started) {
          if (!push(true)) continue;
          started = true;
        }
        value = std::min<uint32_t>(value * 10 + digit, 0xFFFF);
        values[count - 1] = static_cast<uint16_t>(value);
        trailing = false;
        continue;
      }
      if (b == ';') {
        phase = kParam;
        if (!started) push(true);
        started = false;
        trailing = true;
        continue;
      }
    }
    if (b >= 0x40 && b <= 0x7E) {
      if (phase == kIgnore) {
        state_ = State::Ground;
        return p;
      }
      // "1;" ends with an empty parameter.
      if (trailing && !started) push(true);
      trailing = false;
      save();
      if (dcs) {
        state_ = State::DcsPassthrough;
        h.dcs_hook(params_, ints_, ignore_, b);
      } else {
        state_ = State::Ground;
        h.csi_dispatch(params_, ints_, ignore_, b);
        run_ended = h.take_end_of_run();
      }
      return p;
    }
    if (ends_string(b)) {
      save();
      anywhere(h, b);
      return p;
    }
    if (b < 0x20) {
      if (!dcs) h.execute(b);
      continue;
    }
    if (phase == kIgnore) continue;
    if (b <= 0x2F) {
      collect(b);
      phase = kIntermediate;
    } else if (b <= 0x3F) {
      if (phase == kIntermediate || (b >= 0x3C && phase != kEntry)) {
        phase = kIgnore;
        if (dcs) break;  // the string is swallowed elsewhere
      } else if (b >= 0x3C) {
        collect(b);  // a private marker
        phase = kParam;
      } else {  // ':' (digits and ';' were taken above)
        phase = kParam;
        if (!started) {
          if (!push(true)) continue;
          started = true;
        }
        push(false);
        trailing = false;
      }
    }
    // DEL and bytes from 0x80 are ignored.
  }
  save();
  return p;
}

// String bytes are taken in runs up to the next control byte, noting where
// the ';' separators are on the way. Other controls are dropped from the
// string.
const uint8_t* Parser::osc_string(Handler& h, const uint8_t* p, const uint8_t* end) {
  const uint8_t* run = p;  // the payload's part in the input
  while (true) {
    p = find_control(p, end, osc_splits_.size() + 1 < kMaxOscParams);
    if (p == end) {
      osc_put_run(view(run, end));
      return end;
    }
    const uint8_t b = *p++;
    if (b == ';') {
      osc_splits_.push_back(osc_.size() + static_cast<std::size_t>(p - 1 - run));
    } else if (b == 0x07 || b == 0x1B) {
      osc_end(h, b == 0x07, view(run, p - 1));
      if (b == 0x07) {
        state_ = State::Ground;
      } else {
        clear_sequence();
        state_ = State::Escape;
      }
      return p;
    } else if (ends_string(b)) {
      osc_start();
      anywhere(h, b);
      return p;
    } else {
      osc_put_run(view(run, p - 1));
      run = p;
    }
  }
}

void Parser::escape_byte(Handler& h, uint8_t b) {
  if (ends_string(b)) return anywhere(h, b);
  switch (state_) {
    case State::Escape:
      if (is_c0_executable(b)) {
        h.execute(b);
      } else if (b >= 0x20 && b <= 0x2F) {
        collect(b);
        state_ = State::EscapeIntermediate;
      } else if (b == '[') {
        state_ = State::CsiEntry;
      } else if (b == ']') {
        osc_start();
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
    case State::DcsPassthrough:
      if (b < 0x7F) h.dcs_put(b);
      break;
    default:
      break;
  }
}

std::size_t Parser::advance(Handler& h, std::string_view bytes) {
  const auto* const begin = reinterpret_cast<const uint8_t*>(bytes.data());
  const uint8_t* const end = begin + bytes.size();
  const uint8_t* p = begin;
  while (p < end) {
    switch (state_) {
      case State::Ground: {
        bool run_ended = false;
        p = ground(h, p, end, run_ended);
        if (run_ended) return static_cast<std::size_t>(p - begin);
        break;
      }
      case State::CsiEntry:
      case State::CsiParam:
      case State::CsiIntermediate:
      case State::CsiIgnore:
      case State::DcsEntry:
      case State::DcsParam:
      case State::DcsIntermediate: {
        bool run_ended = false;
        p = sequence(h, p, end, run_ended);
        if (run_ended) return static_cast<std::size_t>(p - begin);
        break;
      }
      case State::OscString:
        p = osc_string(h, p, end);
        break;
      case State::DcsIgnore:
      case State::SosPmApcString:
        p = std::find_if(p, end, ends_string);
        if (p != end) anywhere(h, *p++);
        break;
      case State::Escape:
      case State::EscapeIntermediate:
      case State::DcsPassthrough:
        escape_byte(h, *p++);
        break;
    }
  }
  return bytes.size();
}

}  // namespace tivask::terminal::vt
