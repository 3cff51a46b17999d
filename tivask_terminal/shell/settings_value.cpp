#include "tivask_terminal/shell/settings_value.h"

#include "base/ascii_text.h"
#include "base/capped_read.h"
#include "base/config_dir.h"

namespace tivask::shell {

std::optional<std::string> settings_text_value(std::string_view text, std::string_view key) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (ascii_equal_ignore_case(trim_ascii_space(line.substr(0, eq)), key)) {
      return std::string(trim_ascii_space(line.substr(eq + 1)));
    }
  }
  return std::nullopt;
}

std::optional<std::string> settings_file_value(std::string_view key) {
  const auto dir = config_dir();
  auto text = check_settings_file_size(dir / "mirvol_settings.txt");
  if (text && !text->has_value()) text = check_settings_file_size(dir / "tivask_settings.txt");
  if (!text || !text->has_value()) return std::nullopt;
  return settings_text_value(**text, key);
}

}  // namespace tivask::shell
