#include <fmt/format.h>

#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {
std::string color_text(const Color& c) {
  switch (c.kind()) {
    case Color::Kind::Named: return fmt::format("Named({})", c.named());
    case Color::Kind::Rgb: return fmt::format("Spec(Rgb {{ r: {}, g: {}, b: {} }})", c.rgb().r, c.rgb().g, c.rgb().b);
    case Color::Kind::Indexed: return fmt::format("Indexed({})", c.index());
  }
  return {};
}
}  // namespace

std::string to_string(const Attr& attr) {
  static constexpr const char* kNames[] = {
      "Reset",         "Bold",           "Dim",          "Italic",          "Underline",      "DoubleUnderline",
      "Undercurl",     "DottedUnderline", "DashedUnderline", "BlinkSlow",    "BlinkFast",      "Reverse",
      "Hidden",        "Strike",         "CancelBold",   "CancelBoldDim",   "CancelItalic",   "CancelUnderline",
      "CancelBlink",   "CancelReverse",  "CancelHidden", "CancelStrike",    "Foreground",     "Background",
      "UnderlineColor",
  };
  std::string text = kNames[static_cast<std::size_t>(attr.kind)];
  if (attr.kind == Attr::Kind::Foreground || attr.kind == Attr::Kind::Background ||
      attr.kind == Attr::Kind::UnderlineColor)
    text = fmt::format("{}({})", text, attr.color ? color_text(*attr.color) : std::string("None"));
  return text;
}

}  // namespace tivask::terminal
