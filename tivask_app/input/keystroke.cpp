#include "tivask_app/input/keystroke.h"

#include <array>

#include "tivask_config/unicode_text.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::input {
namespace {

using config::BoundKey;
using config::ModifierSet;

struct KeyWord {
  std::string_view word;
  std::string_view name;
  std::string_view label;
};

constexpr KeyWord key_words[] = {
    {"enter", "Enter", "Enter"},         {"tab", "Tab", "Tab"},
    {"escape", "Escape", "Escape"},      {"space", "Space", "Space"},
    {"backspace", "Backspace", "Backspace"}, {"delete", "Delete", "Delete"},
    {"insert", "Insert", "Insert"},      {"home", "Home", "Home"},
    {"end", "End", "End"},               {"pageup", "PageUp", "PageUp"},
    {"pagedown", "PageDown", "PageDown"}, {"up", "ArrowUp", "Up"},
    {"down", "ArrowDown", "Down"},       {"left", "ArrowLeft", "Left"},
    {"right", "ArrowRight", "Right"},
};

std::optional<int> physical_digit(const BoundKey& key) {
  const auto* physical = std::get_if<config::PhysicalKey>(&key);
  if (!physical || physical->code.size() != 6 || !physical->code.starts_with("Digit")) return std::nullopt;
  const char d = physical->code[5];
  if (d < '0' || d > '9') return std::nullopt;
  return d - '0';
}

// The key word of a named key, and its label.
std::optional<std::pair<std::string, std::string>> named_key_word(config::KeyName name) {
  for (const auto& entry : key_words) {
    if (entry.name == name.text()) return std::pair{std::string(entry.word), std::string(entry.label)};
  }
  const std::string_view text = name.text();
  if (text.size() >= 2 && text.size() <= 3 && text[0] == 'F') {
    const int n = std::stoi(std::string(text.substr(1)));
    std::string word(text);
    word[0] = 'f';
    if (n >= 1 && n <= 24) return std::pair{std::move(word), std::string(text)};
  }
  return std::nullopt;
}

// The key part of a keystroke: its word and its label.
std::optional<std::pair<std::string, std::string>> key_part(const BoundKey& key) {
  if (auto digit = physical_digit(key)) return std::pair{"digit" + std::to_string(*digit), std::to_string(*digit)};
  const auto* logical = std::get_if<config::LogicalBinding>(&key);
  if (!logical) return std::nullopt;
  if (const auto* name = std::get_if<config::KeyName>(&logical->key)) return named_key_word(*name);
  if (const auto* ch = std::get_if<config::CharacterKey>(&logical->key)) {
    if (settings::count_chars(ch->text) != 1) return std::nullopt;
    std::string word = config::full_case_lower(ch->text);
    if (word == "+") word = "plus";
    return std::pair{word, config::full_case_upper(ch->text)};
  }
  return std::nullopt;
}

bool is_digit_char_key(const BoundKey& key, int digit) {
  const auto* logical = std::get_if<config::LogicalBinding>(&key);
  if (!logical) return false;
  const auto* ch = std::get_if<config::CharacterKey>(&logical->key);
  return ch && ch->text.size() == 1 && ch->text[0] == '0' + digit;
}

}  // namespace

std::optional<BoundKey> parse_key_code(std::string_view word) {
  if (word.size() == 6 && word.starts_with("digit") && word[5] >= '0' && word[5] <= '9') {
    return config::digit_physical_key(word[5] - '0');
  }
  for (const auto& entry : key_words) {
    if (entry.word == word) return config::named(*config::read_key_name(entry.name));
  }
  if (word.size() >= 2 && word.size() <= 3 && word[0] == 'f' && word[1] >= '1' && word[1] <= '9') {
    const std::string digits(word.substr(1));
    if (digits.find_first_not_of("0123456789") == std::string::npos) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 24) return config::named(*config::read_key_name("F" + digits));
    }
  }
  if (word == "esc") return config::named(config::named_key("Escape"));
  if (word == "plus") return config::character("+");
  if (word == "minus") return config::character("-");
  if (settings::count_chars(word) == 1) return config::character(std::string(word));
  return std::nullopt;
}

std::optional<Keystroke> read_keystroke(std::string_view text) {
  ModifierSet mods;
  std::optional<BoundKey> key;
  while (true) {
    const auto plus = text.find('+');
    const std::string_view raw = settings::trim_unicode(text.substr(0, plus));
    if (raw.empty()) return std::nullopt;
    const std::string part = config::full_case_lower(raw);
    if (part == "ctrl" || part == "control") {
      mods.bits |= ModifierSet::control;
    } else if (part == "shift") {
      mods.bits |= ModifierSet::shift;
    } else if (part == "alt") {
      mods.bits |= ModifierSet::alt;
    } else if (part == "win" || part == "cmd" || part == "super") {
      mods.bits |= ModifierSet::super_key;
    } else {
      if (key) return std::nullopt;
      key = parse_key_code(part);
      if (!key) return std::nullopt;
    }
    if (plus == std::string_view::npos) break;
    text.remove_prefix(plus + 1);
  }
  if (!key) return std::nullopt;
  return Keystroke{mods, std::move(*key)};
}

std::optional<std::string> format_keystroke(ModifierSet mods, const BoundKey& key) {
  auto part = key_part(key);
  if (!part) return std::nullopt;
  std::string out;
  if (mods.has(ModifierSet::control)) out += "ctrl+";
  if (mods.has(ModifierSet::shift)) out += "shift+";
  if (mods.has(ModifierSet::alt)) out += "alt+";
  if (mods.has(ModifierSet::super_key)) out += "win+";
  return out + part->first;
}

std::optional<std::string> keystroke_label(ModifierSet mods, const BoundKey& key) {
  auto part = key_part(key);
  if (!part) return std::nullopt;
  std::string out;
  if (mods.has(ModifierSet::control)) out += "Ctrl+";
  if (mods.has(ModifierSet::shift)) out += "Shift+";
  if (mods.has(ModifierSet::alt)) out += "Alt+";
  if (mods.has(ModifierSet::super_key)) out += "Win+";
  return out + part->second;
}

std::string keystroke_text_label(std::string_view text) {
  if (auto keystroke = read_keystroke(text)) {
    if (auto label = keystroke_label(keystroke->mods, keystroke->key)) return *label;
  }
  return std::string(text);
}

RecordedKeystroke record_keystroke(std::string_view key_name, bool control, bool alt, bool shift, bool platform) {
  std::string name = config::full_case_lower(settings::trim_unicode(key_name));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') name = "digit" + name;
  static constexpr std::string_view modifier_names[] = {
      "alt", "win", "ctrl", "meta", "shift", "super", "control", "command",
      "numlock", "function", "capslock", "alternate", "scrolllock",
  };
  for (std::string_view modifier : modifier_names) {
    if (name == modifier) return NothingToRecord{};
  }
  const bool any_modifier = control || alt || shift || platform;
  if (!any_modifier && name == "escape") return PlainEscape{};
  if (!any_modifier && name == "backspace") return PlainBackspace{};
  const auto key = parse_key_code(name);
  if (!key) return NothingToRecord{};
  ModifierSet mods;
  if (control) mods.bits |= ModifierSet::control;
  if (shift) mods.bits |= ModifierSet::shift;
  if (alt) mods.bits |= ModifierSet::alt;
  if (platform) mods.bits |= ModifierSet::super_key;
  auto text = format_keystroke(mods, *key);
  if (!text) return NothingToRecord{};
  return *text;
}

bool keystrokes_equal(bool digit_flag, const Keystroke& a, const Keystroke& b) {
  if (a.mods != b.mods) return false;
  if (config::bound_keys_equal(a.key, b.key)) return true;
  if (!digit_flag) return false;
  if (auto digit = physical_digit(a.key)) return is_digit_char_key(b.key, *digit);
  if (auto digit = physical_digit(b.key)) return is_digit_char_key(a.key, *digit);
  return false;
}

bool keystroke_texts_equal(bool digit_flag, std::string_view a, std::string_view b) {
  const auto ka = read_keystroke(a);
  const auto kb = read_keystroke(b);
  if (ka && kb) return keystrokes_equal(digit_flag, *ka, *kb);
  return !ka && !kb;
}

}  // namespace tivask::input
