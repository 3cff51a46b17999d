#include "tivask_settings/settings_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "tivask_settings/ascii_case.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::settings {

std::vector<std::string_view> split_settings_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  return lines;
}

std::optional<std::string_view> setting_line_key(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return trim_unicode(line.substr(0, eq));
}

SettingsMap parse_settings_text(std::string_view text) {
  SettingsMap map;
  for (const auto line : split_settings_lines(text)) {
    const auto key = setting_line_key(line);
    if (!key) continue;
    map.insert_or_assign(ascii_lowercase(*key), std::string(trim_unicode(line.substr(line.find('=') + 1))));
  }
  return map;
}

namespace {
// One key to write: the first entry's position, the last entry's spelling and value.
struct PendingKey {
  const SettingsEntry* entry;
  bool written = false;
};

std::vector<PendingKey> collapse_entries(const std::vector<SettingsEntry>& entries) {
  std::vector<PendingKey> keys;
  for (const auto& entry : entries) {
    bool merged = false;
    for (auto& key : keys) {
      if (ascii_iequals(key.entry->key, entry.key)) {
        key.entry = &entry;
        merged = true;
        break;
      }
    }
    if (!merged) keys.push_back(PendingKey{&entry});
  }
  return keys;
}

void append_entry(std::string& out, const SettingsEntry& entry) {
  out.append(entry.key);
  out.push_back('=');
  out.append(entry.value);
  out.push_back('\n');
}
}  // namespace

std::string rewrite_settings_text(std::string_view current, const std::vector<SettingsEntry>& entries) {
  std::string out;
  out.reserve(current.size() + 64);
  auto keys = collapse_entries(entries);
  for (const auto line : split_settings_lines(current)) {
    PendingKey* match = nullptr;
    if (const auto key = setting_line_key(line)) {
      for (auto& pending : keys) {
        if (ascii_iequals(pending.entry->key, *key)) {
          match = &pending;
          break;
        }
      }
    }
    if (match == nullptr) {
      out.append(line);
      out.push_back('\n');
    } else if (!match->written) {
      append_entry(out, *match->entry);
      match->written = true;
    }
    // A later line of a key just written is dropped: it would override the save.
  }
  for (const auto& pending : keys) {
    if (!pending.written) append_entry(out, *pending.entry);
  }
  return out;
}

Status check_settings_entries(const std::vector<SettingsEntry>& entries) {
  const auto has_separator = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
  for (const auto& entry : entries) {
    if (entry.key.empty() || entry.key.find('=') != std::string::npos || has_separator(entry.key) ||
        has_separator(entry.value)) {
      return fail(Error{ErrorKind::invalid_input, "a setting key or value contains a line separator"});
    }
  }
  return {};
}

std::optional<std::string> settings_get(const SettingsMap& map, std::string_view key) {
  const auto it = map.find(ascii_lowercase(key));
  if (it == map.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

std::optional<bool> parse_settings_bool(std::string_view text) {
  const auto word = ascii_lowercase(text);
  if (word == "1" || word == "on" || word == "yes" || word == "true") return true;
  if (word == "0" || word == "no" || word == "off" || word == "false") return false;
  return std::nullopt;
}

std::optional<bool> settings_get_bool(const SettingsMap& map, std::string_view key) {
  const auto value = settings_get(map, key);
  if (!value) return std::nullopt;
  return parse_settings_bool(*value);
}

namespace {
// A magnitude too large or too small for a double: infinity or zero by the
// sign of the exponent.
float out_of_range_value(std::string_view digits, bool negative) {
  const auto e = digits.find_first_of("eE");
  const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
  const float magnitude = tiny ? 0.0f : INFINITY;
  return negative ? -magnitude : magnitude;
}
}  // namespace

std::optional<float> parse_settings_f32(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // from_chars takes no sign of its own here, and no "nan(...)" payloads.
  if (digits.empty() || digits.front() == '+' || digits.front() == '-' ||
      digits.find('(') != std::string_view::npos) {
    return std::nullopt;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (end != digits.data() + digits.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return out_of_range_value(digits, negative);
  if (ec != std::errc()) return std::nullopt;
  // Beyond the float range the conversion itself would be undefined.
  const float result = std::fabs(value) > std::numeric_limits<float>::max() ? INFINITY : static_cast<float>(value);
  return negative ? -result : result;
}

std::optional<float> settings_get_f32(const SettingsMap& map, std::string_view key) {
  const auto value = settings_get(map, key);
  if (!value) return std::nullopt;
  return parse_settings_f32(*value);
}

}  // namespace tivask::settings
