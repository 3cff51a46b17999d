// A bracketed paste never carries an end marker inside it, whatever the text,
// and its body keeps no line feed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tivask_app/input/paste_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tivask::input::InputModes modes{tivask::input::mode::bracketed_paste};
  const std::string bytes = tivask::input::encode_paste(text, modes);
  if (text.empty()) {
    if (bytes != "\r") std::abort();
    return 0;
  }
  constexpr std::string_view start = "\x1b[200~";
  constexpr std::string_view tail = "\x1b[201~\x1b[C\r";
  if (!bytes.starts_with(start) || !bytes.ends_with(tail)) std::abort();
  const std::string_view body(bytes.data() + start.size(), bytes.size() - start.size() - tail.size());
  if (body.find("\x1b[201~") != std::string_view::npos) std::abort();
  if (body.find('\n') != std::string_view::npos) std::abort();
  if (body.size() > text.size()) std::abort();
  return 0;
}
