// The OSC strings the terminal acts on itself. Side channels (7, 9, 133, 777,
// 1337, 7501) are read by the pre-scanner and only logged here.
#include <fmt/format.h>

#include <array>

#include "base/log.h"
#include "base/utf8.h"
#include "tivask_terminal/process/lossy_utf8.h"
#include "base/unicode_whitespace.h"
#include "tivask_terminal/term/color_spec.h"
#include "tivask_terminal/term/log_targets.h"
#include "tivask_terminal/term/term.h"

namespace tivask::terminal {

namespace {

using Params = std::vector<std::string_view>;

constexpr std::array<std::string_view, 34> kPointerShapes = {
    "default",     "context-menu", "help",        "pointer",   "progress",    "wait",       "cell",
    "crosshair",   "text",         "vertical-text", "alias",   "copy",        "move",       "no-drop",
    "not-allowed", "grab",         "grabbing",    "e-resize",  "n-resize",    "ne-resize",  "nw-resize",
    "s-resize",    "se-resize",    "sw-resize",   "w-resize",  "ew-resize",   "ns-resize",  "nesw-resize",
    "nwse-resize", "col-resize",   "row-resize",  "all-scroll", "zoom-in",    "zoom-out"};

bool valid_utf8(std::string_view s) { return !utf8_error_offset(s); }

// Bytes as characters in quoted debug form.
std::string debug_bytes(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char ch : bytes) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch >= 0x20 && ch < 0x7f) {
      out += static_cast<char>(ch);
    } else {
      out += fmt::format("\\u{{{:x}}}", ch);
    }
  }
  return out + "\"";
}

void unhandled(const Params& params) {
  if (!log::enabled(LogLevel::debug)) return;
  std::string text = "[";
  for (std::string_view p : params) text += debug_bytes(p) + ",";
  log::debug(log_target::kDispatch, "[unhandled osc_dispatch]: {}]", text);
}

// 0 to 255, plain decimal digits.
std::optional<std::size_t> palette_index(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  std::size_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + static_cast<std::size_t>(ch - '0');
  }
  if (v > 255) return std::nullopt;
  return v;
}

}  // namespace

void Term::osc_dispatch(const Params& params, bool bel_terminated) {
  const std::string_view terminator = bel_terminated ? "\x07" : "\x1b\\";
  if (params.empty() || params[0].empty()) return;
  const std::string_view p0 = params[0];
  const std::size_t n = params.size();

  if ((p0 == "0" || p0 == "2") && n >= 2) {
    // A title without ';' (the usual one) is trimmed in place, not joined.
    std::string joined;
    std::string_view title;
    if (n == 2) {
      if (valid_utf8(params[1])) title = params[1];
    } else {
      bool first = true;
      for (std::size_t i = 1; i < n; ++i) {
        if (!valid_utf8(params[i])) continue;
        if (!first) joined += ';';
        joined += params[i];
        first = false;
      }
      title = joined;
    }
    set_title(trim_unicode_whitespace(title));
    return;
  }
  if (p0 == "4" && n >= 3 && n % 2 == 1) {
    for (std::size_t i = 1; i + 1 < n; i += 2) {
      const std::optional<std::size_t> index = palette_index(params[i]);
      if (!index) {
        unhandled(params);
        continue;
      }
      if (const std::optional<Rgb> color = parse_color_spec(params[i + 1])) {
        set_color(*index, *color);
      } else if (params[i + 1] == "?") {
        request_color_report(fmt::format("4;{}", *index), *index, terminator);
      } else {
        unhandled(params);
      }
    }
    return;
  }
  if (p0 == "8" && n >= 3) {
    std::string uri;
    for (std::size_t i = 2; i < n; ++i) {
      if (i > 2) uri += ';';
      if (valid_utf8(params[i])) uri += params[i];
    }
    if (uri.empty()) return set_hyperlink(std::nullopt);
    std::optional<std::string> id;
    std::string_view link_params = params[1];
    while (true) {
      const std::size_t colon = link_params.find(':');
      const std::string_view piece = link_params.substr(0, colon);
      if (piece.starts_with("id=")) {
        if (valid_utf8(piece.substr(3))) id = std::string(piece.substr(3));
        break;
      }
      if (colon == std::string_view::npos) break;
      link_params.remove_prefix(colon + 1);
    }
    return set_hyperlink(HyperlinkRequest{std::move(id), std::move(uri)});
  }
  if ((p0 == "10" || p0 == "11" || p0 == "12") && n >= 2) {
    std::size_t slot = p0 == "10" ? named_color::Foreground : p0 == "11" ? named_color::Background : named_color::Cursor;
    int code = p0 == "10" ? 10 : p0 == "11" ? 11 : 12;
    for (std::size_t i = 1; i < n; ++i, ++slot, ++code) {
      if (slot > named_color::Cursor) {
        unhandled(params);
        return;
      }
      if (const std::optional<Rgb> color = parse_color_spec(params[i])) {
        set_color(slot, *color);
      } else if (params[i] == "?") {
        request_color_report(fmt::format("{}", code), slot, terminator);
      } else {
        unhandled(params);
      }
    }
    return;
  }
  if (p0 == "22" && n == 2) {
    const std::string name = process::lossy_utf8(params[1]);
    for (std::string_view known : kPointerShapes)
      if (known == name) return;
    log::debug(log_target::kTerm, "[osc 22] unrecognized cursor icon shape: {}", debug_bytes(name));
    return;
  }
  if (p0 == "50" && n >= 2 && params[1].size() >= 13 && params[1].starts_with("CursorShape=")) {
    switch (params[1][12]) {
      case '0': return set_cursor_shape(CursorShape::Block);
      case '1': return set_cursor_shape(CursorShape::Beam);
      case '2': return set_cursor_shape(CursorShape::Underline);
      default: return unhandled(params);
    }
  }
  if (p0 == "52" && n >= 3) {
    const uint8_t selector = params[1].empty() ? 'c' : static_cast<uint8_t>(params[1][0]);
    if (params[2] == "?") return clipboard_load(selector, terminator);
    return clipboard_store(selector, params[2]);
  }
  if (p0 == "104") {
    if (n == 1 || params[1].empty()) {
      for (std::size_t i = 0; i < 256; ++i) reset_color(i);
      return;
    }
    for (std::size_t i = 1; i < n; ++i) {
      if (const std::optional<std::size_t> index = palette_index(params[i])) {
        reset_color(*index);
      } else {
        unhandled(params);
      }
    }
    return;
  }
  if (p0 == "110") return reset_color(named_color::Foreground);
  if (p0 == "111") return reset_color(named_color::Background);
  if (p0 == "112") return reset_color(named_color::Cursor);
  unhandled(params);
}

}  // namespace tivask::terminal
