#include "tivask_app/input/keystroke.h"

#include <gtest/gtest.h>

namespace tivask::input {
namespace {

using config::character;
using config::named;
using config::named_key;

// The keystroke read and written back, or "-" when it does not read.
std::string round_trip(std::string_view text) {
  auto keystroke = read_keystroke(text);
  if (!keystroke) return "-";
  return format_keystroke(keystroke->mods, keystroke->key).value_or("(no string)");
}

TEST(Keystroke, ReadsAndWritesBack) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {" Ctrl + Shift + T ", "ctrl+shift+t"},
      {"control+shift+t", "ctrl+shift+t"},
      {"shift+ctrl+ctrl+t", "ctrl+shift+t"},
      {"win+alt+x", "alt+win+x"},
      {"ctrl+plus", "ctrl+plus"},
      {"ctrl+minus", "ctrl+-"},
      {"ctrl+esc", "ctrl+escape"},
      {"ctrl+escape", "ctrl+escape"},
      {"alt+digit3", "alt+digit3"},
      {"F24", "f24"},
      {"ctrl+alt", "-"},
      {"ctrl+t+y", "-"},
      {"ctrl++", "-"},
      {"+", "-"},
      {"ctrl+pgup", "-"},
      {"f25", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(round_trip(c.text), c.written) << c.text;
}

TEST(Keystroke, LabelsKeys) {
  const struct {
    config::ModifierSet mods;
    config::BoundKey key;
    std::optional<std::string> label;
  } cases[] = {
      {config::mods_alt, named(named_key("ArrowUp")), "Alt+Up"},
      {config::no_mods, named(named_key("F5")), "F5"},
      {config::no_mods, named(named_key("PageDown")), "PageDown"},
      {config::mods_control_shift, character("t"), "Ctrl+Shift+T"},
      {config::mods_control, character("+"), "Ctrl++"},
      {config::mods_control, config::digit_physical_key(1), "Ctrl+1"},
      {config::no_mods, named(named_key("Copy")), std::nullopt},
      {config::no_mods, character("ab"), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(keystroke_label(c.mods, c.key), c.label) << describe_bound_key(c.key);
  EXPECT_EQ(format_keystroke(config::no_mods, named(named_key("Copy"))), std::nullopt);
  EXPECT_EQ(keystroke_text_label("ctrl+shift+t"), "Ctrl+Shift+T");
  EXPECT_EQ(keystroke_text_label("ctrl+nope"), "ctrl+nope");
}

TEST(Keystroke, RecordsKeyPresses) {
  EXPECT_EQ(record_keystroke("1", true, false, false, false), RecordedKeystroke("ctrl+digit1"));
  EXPECT_EQ(record_keystroke(" T ", true, false, true, false), RecordedKeystroke("ctrl+shift+t"));
  EXPECT_EQ(record_keystroke("Shift", false, false, true, false).index(), 1u);
  EXPECT_EQ(record_keystroke("Escape", false, false, false, false).index(), 2u);
  EXPECT_EQ(record_keystroke("escape", true, false, false, false), RecordedKeystroke("ctrl+escape"));
  EXPECT_EQ(record_keystroke("backspace", false, false, false, false).index(), 3u);
  EXPECT_EQ(record_keystroke("MediaPlay", false, false, false, false).index(), 1u);
  EXPECT_EQ(record_keystroke("k", false, false, false, true), RecordedKeystroke("win+k"));
}

TEST(Keystroke, EqualityWithTheDigitFlag) {
  EXPECT_TRUE(keystroke_texts_equal(true, "ctrl+1", "ctrl+digit1"));
  EXPECT_TRUE(keystroke_texts_equal(true, "ctrl+digit1", "ctrl+1"));
  EXPECT_FALSE(keystroke_texts_equal(false, "ctrl+1", "ctrl+digit1"));
  EXPECT_FALSE(keystroke_texts_equal(true, "ctrl+1", "alt+1"));
  EXPECT_TRUE(keystroke_texts_equal(false, "nope+", "ctrl+"));
  EXPECT_FALSE(keystroke_texts_equal(false, "ctrl+a", "ctrl+"));
}

}  // namespace
}  // namespace tivask::input
