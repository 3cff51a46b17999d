#pragma once
// A DEC/ECMA-48 (VT500-style) escape-sequence state machine with UTF-8 text
// decoding. It only recognises sequences and hands them to a Handler; what they
// mean is the handler's business. Runs of printable ASCII are handed over in
// one call, the hot path of ordinary output; so are runs of other characters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tivask_terminal/vt/params.h"

namespace tivask::terminal::vt {

// OSC payloads larger than this are dropped whole, so hostile input cannot
// grow memory without bound.
inline constexpr std::size_t kMaxOscBytes = 8u << 20;
inline constexpr std::size_t kMaxOscParams = 16;

class Handler {
 public:
  virtual ~Handler() = default;
  virtual void print(char32_t c) = 0;
  // A run of bytes 0x20..0x7E.
  virtual void print_ascii(std::string_view run) {
    for (char ch : run) print(static_cast<char32_t>(static_cast<unsigned char>(ch)));
  }
  // A run of decoded printable characters, starting with one from U+00A0
  // on; the others are from U+00A0 on or printable ASCII (0x20..0x7E). None
  // of them is a replacement for a malformed byte.
  virtual void print_run(std::u32string_view run) {
    for (char32_t c : run) print(c);
  }
  virtual void execute(uint8_t byte) = 0;
  virtual void esc_dispatch(const Intermediates& ints, uint8_t final) = 0;
  virtual void csi_dispatch(const Params& params, const Intermediates& ints, bool ignore, uint8_t final) = 0;
  // `params` are the ';'-separated pieces of the string (the last one keeps
  // any further ';').
  virtual void osc_dispatch(const std::vector<std::string_view>& params, bool bel_terminated) = 0;
  virtual void dcs_hook(const Params& params, const Intermediates& ints, bool ignore, uint8_t final) = 0;
  virtual void dcs_put(uint8_t byte) = 0;
  virtual void dcs_unhook() = 0;

  // Read after each CSI dispatch: true ends the current run right there.
  bool take_end_of_run() { return std::exchange(end_of_run_, false); }

 protected:
  // Called by csi_dispatch to end the current run after this sequence.
  void end_run_here() { end_of_run_ = true; }

 private:
  bool end_of_run_ = false;
};

class Parser {
 public:
  // Feeds bytes; returns how many were consumed (all of them unless the
  // handler ended the run early).
  std::size_t advance(Handler& handler, std::string_view bytes);

  // True when no sequence or UTF-8 character is half-read.
  bool in_ground() const { return state_ == State::Ground && utf8_len_ == 0; }

 private:
  // CSI and DCS states run Entry, Param, Intermediate, Ignore in this order.
  enum class State : uint8_t {
    Ground,
    Escape,
    EscapeIntermediate,
    CsiEntry,
    CsiParam,
    CsiIntermediate,
    CsiIgnore,
    DcsEntry,
    DcsParam,
    DcsIntermediate,
    DcsIgnore,
    DcsPassthrough,
    OscString,
    SosPmApcString,
  };

  const uint8_t* ground(Handler& h, const uint8_t* p, const uint8_t* end, bool& run_ended);
  const uint8_t* simple_csi(Handler& h, const uint8_t* p, const uint8_t* end, bool& run_ended);
  const uint8_t* sequence(Handler& h, const uint8_t* p, const uint8_t* end, bool& run_ended);
  const uint8_t* osc_string(Handler& h, const uint8_t* p, const uint8_t* end);
  void escape_byte(Handler& h, uint8_t b);
  void clear_sequence();
  void collect(uint8_t byte);
  void anywhere(Handler& h, uint8_t byte);
  void ground_utf8(Handler& h, uint8_t byte);
  void flush_invalid_utf8(Handler& h);
  void emit_char(Handler& h, char32_t c);
  void osc_start();
  void osc_put_run(std::string_view run);
  void osc_end(Handler& h, bool bel, std::string_view pending);

  State state_ = State::Ground;
  Params params_;
  Intermediates ints_;
  bool ignore_ = false;
  bool param_started_ = false;
  bool trailing_separator_ = false;

  std::string osc_;
  std::vector<std::size_t> osc_splits_;
  // The pieces handed to osc_dispatch, kept to reuse their storage.
  std::vector<std::string_view> osc_params_;
  bool osc_overflow_ = false;

  uint8_t utf8_buf_[4] = {};
  uint8_t utf8_len_ = 0;
  uint8_t utf8_need_ = 0;
};

}  // namespace tivask::terminal::vt
