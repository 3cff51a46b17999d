#include "tivask_app/input/keybind_lines.h"

#include "tivask_app/config/unicode_text.h"

namespace tivask::input {
namespace {

// Calls `each` for every line without its line feed and a carriage return before it.
template <class Each>
void for_each_line(std::string_view text, Each&& each) {
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (line.ends_with('\r')) line.remove_suffix(1);
    each(line);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
}

}  // namespace

bool is_keybind_line(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  return config::ascii_lower(config::trim_unicode_space(line.substr(0, equals))) == "keybind";
}

std::vector<KeybindOverride> parse_keybind_lines(std::string_view text) {
  std::vector<KeybindOverride> out;
  for_each_line(text, [&](std::string_view line) {
    if (!is_keybind_line(line)) return;
    const std::string_view value = line.substr(line.find('=') + 1);
    const auto colon = value.find(':');
    if (colon == std::string_view::npos) return;
    const auto keystroke = config::trim_unicode_space(value.substr(0, colon));
    const auto action = config::trim_unicode_space(value.substr(colon + 1));
    if (keystroke.empty() || action.empty()) return;
    out.push_back({std::string(keystroke), std::string(action)});
  });
  return out;
}

std::string replace_keybind_lines(std::string_view text, const std::vector<KeybindOverride>& overrides) {
  std::string out;
  out.reserve(text.size() + overrides.size() * 32);
  for_each_line(text, [&](std::string_view line) {
    if (is_keybind_line(line)) return;
    out += line;
    out += '\n';
  });
  for (const auto& entry : overrides) {
    out += "keybind=";
    out += entry.keystroke;
    out += ':';
    out += entry.action;
    out += '\n';
  }
  return out;
}

}  // namespace tivask::input
