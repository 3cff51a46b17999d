#include "tivask_settings/keybind_lines.h"

#include "tivask_settings/ascii_case.h"
#include "tivask_settings/settings_store.h"
#include "tivask_settings/settings_text.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::settings {

namespace {
bool is_keybind_line(std::string_view line) {
  const auto key = setting_line_key(line);
  return key && ascii_iequals(*key, "keybind");
}

Status check_binding(const KeybindLine& binding) {
  const auto bad = [](std::string_view text) {
    return trim_unicode(text).empty() || text != trim_unicode(text) || text.find_first_of("\r\n") != std::string_view::npos;
  };
  if (bad(binding.keystroke) || bad(binding.action) || binding.keystroke.find(':') != std::string::npos) {
    return fail(Error{ErrorKind::invalid_input, "a key binding cannot be stored as a settings line"});
  }
  return {};
}
}  // namespace

std::vector<KeybindLine> parse_keybind_lines(std::string_view text) {
  std::vector<KeybindLine> bindings;
  for (const auto line : split_settings_lines(text)) {
    if (!is_keybind_line(line)) continue;
    const auto rest = line.substr(line.find('=') + 1);
    const auto colon = rest.find(':');
    if (colon == std::string_view::npos) continue;
    const auto keystroke = trim_unicode(rest.substr(0, colon));
    const auto action = trim_unicode(rest.substr(colon + 1));
    if (keystroke.empty() || action.empty()) continue;
    bindings.push_back(KeybindLine{std::string(keystroke), std::string(action)});
  }
  return bindings;
}

std::string rewrite_keybind_text(std::string_view current, const std::vector<KeybindLine>& bindings) {
  std::string out;
  out.reserve(current.size() + 64);
  for (const auto line : split_settings_lines(current)) {
    if (is_keybind_line(line)) continue;
    out.append(line);
    out.push_back('\n');
  }
  for (const auto& binding : bindings) {
    out.append("keybind=");
    out.append(binding.keystroke);
    out.push_back(':');
    out.append(binding.action);
    out.push_back('\n');
  }
  return out;
}

std::vector<KeybindLine> load_keybind_lines(const std::filesystem::path& path) {
  auto text = read_settings_text(path);
  if (!text || !*text) return {};
  return parse_keybind_lines(**text);
}

Status save_keybind_lines(const std::vector<KeybindLine>& bindings, const std::filesystem::path& path) {
  for (const auto& binding : bindings) {
    if (auto checked = check_binding(binding); !checked) return checked;
  }
  return rewrite_settings_file(path, [&](std::string_view current) { return rewrite_keybind_text(current, bindings); });
}

}  // namespace tivask::settings
