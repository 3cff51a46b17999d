#pragma once
// The text format of the settings file: key=value lines, everything else kept
// as it stands. Pure functions; the file operations are in settings_store.h.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/error.h"

namespace tivask::settings {

// Key (ASCII lower case, trimmed) to value (trimmed). The last line of a key wins.
using SettingsMap = std::unordered_map<std::string, std::string>;

// One change to write. The key is written exactly as spelled here.
struct SettingsEntry {
  std::string key;
  std::string value;

  friend bool operator==(const SettingsEntry&, const SettingsEntry&) = default;
};

// The lines of `text`: split at line feeds, a carriage return before a line
// feed dropped with it; a last line without a line feed counts.
std::vector<std::string_view> split_settings_lines(std::string_view text);

// The key of a setting line (text before the first "=", trimmed, not yet
// lower-cased), or none for a line without "=".
std::optional<std::string_view> setting_line_key(std::string_view line);

SettingsMap parse_settings_text(std::string_view text);

// Replaces the first line of each entry's key (ignoring ASCII case) with
// "key=value", drops later lines of that key so the save really decides the
// value, keeps every other line, and appends the entries whose key was not found.
std::string rewrite_settings_text(std::string_view current, const std::vector<SettingsEntry>& entries);

// Refuses entries that would break the line format: an empty key, a key with
// "=", or a line feed or carriage return in a key or value. invalid_input
// "a setting key or value contains a line separator".
Status check_settings_entries(const std::vector<SettingsEntry>& entries);

// Lookups. The key may be given in any case; an empty value counts as absent.
std::optional<std::string> settings_get(const SettingsMap& map, std::string_view key);
// 1, on, yes, true / 0, no, off, false, ignoring ASCII case; else unset.
std::optional<bool> settings_get_bool(const SettingsMap& map, std::string_view key);
// A decimal number (sign, fraction, exponent; inf, infinity and nan in any case).
std::optional<float> settings_get_f32(const SettingsMap& map, std::string_view key);

// The number parser behind settings_get_f32, for texts that are already trimmed.
std::optional<float> parse_settings_f32(std::string_view text);
// 1, on, yes, true / 0, no, off, false, ignoring ASCII case.
std::optional<bool> parse_settings_bool(std::string_view text);

}  // namespace tivask::settings
