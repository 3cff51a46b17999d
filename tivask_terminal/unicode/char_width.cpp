#include "tivask_terminal/unicode/char_width.h"

#include <array>

#include <unicode/uchar.h>
#include <utf8proc.h>

namespace tivask::terminal {

namespace {

int compute_width(char32_t c) {
  const auto cp = static_cast<UChar32>(c);
  if ((c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF)) return 0;  // medial and final jamo
  if (u_hasBinaryProperty(cp, UCHAR_EMOJI_PRESENTATION)) return 2;
  const int w = utf8proc_charwidth(static_cast<utf8proc_int32_t>(c));
  return w < 0 ? 0 : (w > 2 ? 2 : w);
}

}  // namespace

namespace char_properties {

static_assert(UTF8PROC_BOUNDCLASS_E_ZWG < (1 << (8 - kBoundClassShift)), "boundary classes fit in their bits");

const uint8_t* build() {
  static uint8_t entries[kEnd];
  for (char32_t c = 0; c < kEnd; ++c) {
    const bool emoji = u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI) != 0;
    const int bound = utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass;
    entries[c] = static_cast<uint8_t>(compute_width(c) | (emoji ? kEmojiBit : 0) | (bound << kBoundClassShift));
  }
  return entries;
}

int width_beyond_table(char32_t c) { return c > 0x10FFFF ? 1 : compute_width(c); }

bool emoji_beyond_table(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI) != 0; }

int boundclass_beyond_table(char32_t c) { return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass; }

}  // namespace char_properties

int cluster_width(std::span<const char32_t> cluster) {
  if (cluster.empty()) return 0;
  const CharProperties props;
  const char32_t base = cluster[0];
  int width = props.width(base);
  for (std::size_t i = 1; i < cluster.size(); ++i)
    width = cluster_width_step(props, width, base, cluster[i - 1], cluster[i], i == 1);
  return width;
}

namespace {

// The rules of UAX #29 between two boundary classes, as utf8proc has them.
constexpr bool break_between(int lbc, int tbc) {
  if (lbc == UTF8PROC_BOUNDCLASS_START) return true;  // GB1
  if (lbc == UTF8PROC_BOUNDCLASS_CR && tbc == UTF8PROC_BOUNDCLASS_LF) return false;  // GB3
  if (lbc >= UTF8PROC_BOUNDCLASS_CR && lbc <= UTF8PROC_BOUNDCLASS_CONTROL) return true;  // GB4
  if (tbc >= UTF8PROC_BOUNDCLASS_CR && tbc <= UTF8PROC_BOUNDCLASS_CONTROL) return true;  // GB5
  switch (lbc) {  // GB6 to GB8: Hangul syllables
    case UTF8PROC_BOUNDCLASS_L:
      if (tbc == UTF8PROC_BOUNDCLASS_L || tbc == UTF8PROC_BOUNDCLASS_V || tbc == UTF8PROC_BOUNDCLASS_LV ||
          tbc == UTF8PROC_BOUNDCLASS_LVT)
        return false;
      break;
    case UTF8PROC_BOUNDCLASS_LV:
    case UTF8PROC_BOUNDCLASS_V:
      if (tbc == UTF8PROC_BOUNDCLASS_V || tbc == UTF8PROC_BOUNDCLASS_T) return false;
      break;
    case UTF8PROC_BOUNDCLASS_LVT:
    case UTF8PROC_BOUNDCLASS_T:
      if (tbc == UTF8PROC_BOUNDCLASS_T) return false;
      break;
    default: break;
  }
  if (tbc == UTF8PROC_BOUNDCLASS_EXTEND || tbc == UTF8PROC_BOUNDCLASS_ZWJ ||  // GB9
      tbc == UTF8PROC_BOUNDCLASS_SPACINGMARK || lbc == UTF8PROC_BOUNDCLASS_PREPEND)  // GB9a, GB9b
    return false;
  // GB11 and GB12/13; the state carries what came before.
  if (lbc == UTF8PROC_BOUNDCLASS_E_ZWG && tbc == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC) return false;
  if (lbc == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR && tbc == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR) return false;
  return true;  // GB999
}

static_assert(UTF8PROC_BOUNDCLASS_START == 0 && UTF8PROC_BOUNDCLASS_E_ZWG + 1 == grapheme::kClasses,
              "the step table covers utf8proc's boundary classes");

// The state after a code point of class `tbc`: the class, folded as utf8proc
// folds it: an emoji with its extends (and a joiner after them), and a
// second regional indicator as Other so that a third one breaks.
constexpr uint8_t state_after(int state, int tbc) {
  if (state == tbc && tbc == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR) return UTF8PROC_BOUNDCLASS_OTHER;
  if (state == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC) {
    if (tbc == UTF8PROC_BOUNDCLASS_EXTEND) return UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
    if (tbc == UTF8PROC_BOUNDCLASS_ZWJ) return UTF8PROC_BOUNDCLASS_E_ZWG;
  }
  return static_cast<uint8_t>(tbc);
}

}  // namespace

namespace grapheme {
constexpr std::array<std::array<Step, kClasses>, kClasses> kSteps = [] {
  std::array<std::array<Step, kClasses>, kClasses> steps{};
  for (int l = 0; l < kClasses; ++l)
    for (int t = 0; t < kClasses; ++t) steps[l][t] = Step{break_between(l, t), state_after(l, t)};
  return steps;
}();
}  // namespace grapheme

}  // namespace tivask::terminal
