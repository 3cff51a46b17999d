#include "tivask_app/input/paste_encoding.h"

#include <cstring>

#include "tivask_app/input/runtime_key_encoding.h"

namespace tivask::input {
namespace {

constexpr std::string_view paste_start = "\x1b[200~";
constexpr std::string_view paste_end = "\x1b[201~";

// Appends the bracketed body of `text`: CR LF and LF become CR, and the end
// marker is dropped wherever it would appear in the output. Checking the
// output's tail after each "~" removes markers that a removal brings together,
// in one linear pass.
void append_bracketed_body(std::string& out, std::string_view text) {
  const std::size_t body_start = out.size();
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    // Copy the run of bytes that need no attention in one go.
    const char* run = p;
    while (run < end && *run != '\r' && *run != '\n' && *run != '~') ++run;
    out.append(p, static_cast<std::size_t>(run - p));
    if (run == end) break;
    p = run;
    const char ch = *p++;
    if (ch == '\r') {
      if (p < end && *p == '\n') ++p;
      out.push_back('\r');
    } else if (ch == '\n') {
      out.push_back('\r');
    } else {
      out.push_back('~');
      if (out.size() - body_start >= paste_end.size() &&
          std::memcmp(out.data() + out.size() - paste_end.size(), paste_end.data(), paste_end.size()) == 0) {
        out.resize(out.size() - paste_end.size());
      }
    }
  }
}

}  // namespace

std::string encode_paste(std::string_view text, InputModes modes) {
  std::string out;
  if (!text.empty()) {
    if (modes.has(mode::bracketed_paste)) {
      out.reserve(text.size() + 32);
      out += paste_start;
      append_bracketed_body(out, text);
      out += paste_end;
    } else {
      out += text;
    }
    out += encode_key(RuntimeKey::right, {}, 1, modes);
  }
  out += encode_key(RuntimeKey::enter, {}, 1, modes);
  return out;
}

}  // namespace tivask::input
