#include "tivask_app/input/terminal_key_event.h"

#include <gtest/gtest.h>

#include "tivask_app/input/win32_key_record.h"

namespace tivask::input {
namespace {

TerminalKeyEvent character_event(std::string logical, std::string base, std::optional<std::string> text = std::nullopt) {
  TerminalKeyEvent event;
  event.logical_key = std::move(logical);
  event.base_key = std::move(base);
  event.text = std::move(text);
  return event;
}

TEST(BuildKeySequence, KittyForms) {
  const std::uint32_t dis = mode::disambiguate_esc_codes;
  const KeyEventModifiers shift{.shift = true};
  const KeyEventModifiers ctrl{.control = true};
  const KeyEventModifiers ctrl_shift{.shift = true, .control = true};
  TerminalKeyEvent enter_release;
  enter_release.logical_key = enter_release.base_key = NamedKey::enter;
  enter_release.released = true;
  TerminalKeyEvent f1;
  f1.logical_key = f1.base_key = NamedKey::f1;
  TerminalKeyEvent up;
  up.logical_key = up.base_key = NamedKey::arrow_up;
  const struct {
    const char* name;
    TerminalKeyEvent event;
    KeyEventModifiers mods;
    std::uint32_t modes;
    std::string bytes;
  } cases[] = {
      {"ctrl a", character_event("a", "a"), ctrl, dis, "\x1b[97;5u"},
      {"enter release", enter_release, {}, mode::report_event_types, "\x1b[13;1:3u"},
      {"ctrl shift A alternate", character_event("A", "a"), ctrl_shift, dis | mode::report_alternate_keys,
       "\x1b[97:65;6u"},
      {"shift ? takes the base key", character_event("?", "/"), shift, dis | mode::report_alternate_keys,
       "\x1b[47:63;2u"},
      {"f1 any kitty flag", f1, {}, mode::report_alternate_keys, "\x1b[P"},
      {"ctrl up", up, ctrl, dis, "\x1b[1;5A"},
      {"super counts", character_event("x", "x"), {.super_key = true}, dis, "\x1b[120;9u"},
      {"associated text", character_event("e", "e", "é"), {}, mode::report_all_keys_as_esc | mode::report_associated_text,
       "\x1b[101;1;233u"},
      {"control text is not associated", character_event("a", "a", "\x01"), ctrl,
       mode::report_all_keys_as_esc | mode::report_associated_text, "\x1b[97;5u"},
      {"text of several characters", character_event("ab", "a", "ab"), {},
       mode::report_all_keys_as_esc | mode::report_associated_text, "\x1b[0;1;97:98u"},
      {"character without a CSI-u flag", character_event("a", "a"), {}, mode::report_alternate_keys, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(build_key_sequence(c.event, c.mods, InputModes{c.modes}), c.bytes) << c.name;
}

TEST(BuildKeySequence, Win32Records) {
  const InputModes win32{mode::win32_input};
  TerminalKeyEvent event = character_event("x", "x", "😀");
  event.virtual_key = 0x58;
  event.scan_code = 0x2D;
  event.repeat_count = 0;
  EXPECT_EQ(build_key_sequence(event, {}, win32), "\x1b[88;45;55357;1;0;1_\x1b[88;45;56832;1;0;1_");
  event.text.reset();
  event.fallback_char = 24;
  event.released = true;
  EXPECT_EQ(build_key_sequence(event, {}, win32), "\x1b[88;45;24;0;0;1_");
}

TEST(Win32KeyRecord, VirtualKeysAndCharacters) {
  const struct {
    UiKeystroke keystroke;
    std::optional<std::string> record;
  } cases[] = {
      {{"f", std::nullopt, {}}, "\x1b[70;33;0;1;0;1_"},
      {{"f24", std::nullopt, {}}, "\x1b[135;118;0;1;0;1_"},
      {{"f25", std::nullopt, {}}, std::nullopt},
      {{"backspace", std::nullopt, {.control = true}}, "\x1b[8;14;127;1;8;1_"},
      {{"backspace", std::nullopt, {}}, "\x1b[8;14;8;1;0;1_"},
      {{"enter", std::nullopt, {.shift = true}}, "\x1b[13;28;13;1;16;1_"},
      {{"enter", std::nullopt, {.control = true}}, "\x1b[13;28;10;1;8;1_"},
      {{"/", "/", {}}, "\x1b[191;53;47;1;0;1_"},
      {{"a", std::nullopt, {.control = true, .shift = true}}, "\x1b[65;30;1;1;24;1_"},
      {{"a", std::nullopt, {.control = true, .alt = true}}, "\x1b[65;30;0;1;10;1_"},
      {{"[", std::nullopt, {.control = true}}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(win32_key_record(c.keystroke, true), c.record) << c.keystroke.key;
}

}  // namespace
}  // namespace tivask::input
