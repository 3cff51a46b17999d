// The settings file reader never crashes, and a rewrite keeps every line it
// does not change: lines it does not understand come back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tivask_settings/keybind_lines.h"
#include "tivask_settings/settings_keys.h"
#include "tivask_settings/settings_record.h"
#include "tivask_settings/settings_reset.h"
#include "tivask_settings/settings_text.h"

namespace {

using namespace tivask::settings;

void require(bool condition) {
  if (!condition) std::abort();
}

std::string normalized(std::string_view text) {
  std::string out;
  for (const auto line : split_settings_lines(text)) {
    out.append(line);
    out.push_back('\n');
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SettingsMap map = parse_settings_text(text);
  (void)SettingsRecord::from_map(map);

  // No entries: only line endings change.
  const std::string same = rewrite_settings_text(text, {});
  require(same == normalized(text));
  require(parse_settings_text(same) == map);

  // Entries take effect; every other key keeps its value.
  const std::vector<SettingsEntry> entries = {{"theme", "Paper"}, {"zz_added", "1"}};
  const SettingsMap changed = parse_settings_text(rewrite_settings_text(text, entries));
  SettingsMap expected = map;
  expected.insert_or_assign("theme", "Paper");
  expected.insert_or_assign("zz_added", "1");
  require(changed == expected);

  // Key bindings survive their own rewrite.
  const auto bindings = parse_keybind_lines(text);
  require(parse_keybind_lines(rewrite_keybind_text(text, bindings)) == bindings);

  // A reset keeps exactly the unrecognised keys.
  const SettingsMap kept = parse_settings_text(strip_recognised_settings(text));
  for (const auto& [key, value] : map) {
    const auto it = kept.find(key);
    if (is_recognised_settings_key(key)) {
      require(it == kept.end());
    } else {
      require(it != kept.end() && it->second == value);
    }
  }
  return 0;
}
