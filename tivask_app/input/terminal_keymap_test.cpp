#include "tivask_app/input/terminal_keymap.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask::input {
namespace {

struct Mods {
  bool control = false, alt = false, shift = false, platform = false;
};

UiKeystroke key(std::string name, Mods m = {}, std::optional<std::string> key_char = std::nullopt) {
  return UiKeystroke{std::move(name), std::move(key_char), KeyModifiers{m.control, m.alt, m.shift, m.platform, false}};
}

constexpr Mods ctrl{.control = true};
constexpr Mods alt{.alt = true};
constexpr Mods shift{.shift = true};
constexpr Mods ctrl_alt{.control = true, .alt = true};
constexpr Mods ctrl_shift{.control = true, .shift = true};

constexpr std::uint32_t disambiguate = mode::disambiguate_esc_codes;

struct Case {
  const char* name;
  UiKeystroke keystroke;
  std::uint32_t modes;
  std::optional<std::string> bytes;
};

TEST(TerminalKeymap, EncodesKeystrokes) {
  const Case cases[] = {
      {"up", key("up"), 0, "\x1b[A"},
      {"up app cursor", key("up"), mode::app_cursor, "\x1bOA"},
      {"shift up", key("up", shift), 0, "\x1b[1;2A"},
      {"shift up app cursor", key("up", shift), mode::app_cursor, "\x1b[1;2A"},
      {"alt f4 is the window's", key("f4", alt), 0, std::nullopt},
      {"alt space is the window's", key("space", alt), 0, std::nullopt},
      {"alt f5", key("f5", alt), 0, "\x1b[15;3~"},
      {"f1", key("f1"), 0, "\x1bOP"},
      {"ctrl f1", key("f1", ctrl), 0, "\x1b[1;5P"},
      {"f13 has no legacy form", key("f13"), 0, std::nullopt},
      {"ctrl shift pagedown", key("pagedown", ctrl_shift), 0, "\x1b[6;6~"},
      {"typed a defers to text", key("a", {}, "a"), 0, std::nullopt},
      {"shift a defers to text", key("a", shift, "A"), 0, std::nullopt},
      {"altgr brace defers to text", key("7", ctrl_alt, "{"), 0, std::nullopt},
      {"ctrl alt c", key("c", ctrl_alt), 0, "\x1b\x03"},
      {"ctrl c", key("c", ctrl), 0, "\x03"},
      {"ctrl c under report-alternate only", key("c", ctrl), mode::report_alternate_keys, "\x03"},
      {"ctrl [", key("[", ctrl), 0, "\x1b"},
      {"ctrl 2", key("2", ctrl), 0, std::nullopt},
      {"ctrl space", key("space", ctrl), 0, std::string(1, '\0')},
      {"ctrl space disambiguated", key("space", ctrl), disambiguate, "\x1b[32;5u"},
      {"ctrl backspace", key("backspace", ctrl), 0, "\x17"},
      {"ctrl backspace csi-u", key("backspace", ctrl), disambiguate, "\x1b[127;5u"},
      {"alt backspace", key("backspace", alt), 0, "\x1b\x7f"},
      {"backspace csi-u", key("backspace"), disambiguate, "\x7f"},
      {"escape", key("escape"), 0, "\x1b"},
      {"escape disambiguated", key("escape"), disambiguate, "\x1b[27u"},
      {"shift escape disambiguated", key("escape", shift), disambiguate, "\x1b[27;2u"},
      {"tab", key("tab"), disambiguate, "\t"},
      {"shift tab", key("tab", shift), mode::report_all_keys_as_esc, "\x1b[Z"},
      {"enter", key("enter"), 0, "\r"},
      {"shift enter", key("enter", shift), 0, "\n"},
      {"alt enter", key("enter", alt), 0, "\x1b\r"},
      {"shift enter disambiguated", key("enter", shift), disambiguate, "\x1b[13;2u"},
      {"ctrl enter disambiguated", key("enter", ctrl), disambiguate, "\x1b[13;5u"},
      {"enter disambiguated stays CR", key("enter"), disambiguate, "\r"},
      {"enter report-all", key("enter"), mode::report_all_keys_as_esc, "\x1b[13u"},
      {"alt x", key("x", alt, "x"), 0, "\x1bx"},
      {"alt x disambiguated", key("x", alt, "x"), disambiguate, "\x1b[120;3u"},
      {"ctrl shift a alternate", key("a", ctrl_shift, "A"), disambiguate | mode::report_alternate_keys,
       "\x1b[97:65;6u"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keystroke_to_terminal_input(c.keystroke, InputModes{c.modes}), c.bytes) << c.name;
  }
}

TEST(TerminalKeymap, Win32InputModeSendsRecordsForChords) {
  const InputModes win32{mode::win32_input};
  EXPECT_EQ(keystroke_to_terminal_input(key("c", ctrl), win32), "\x1b[67;46;3;1;8;1_\x1b[67;46;3;0;8;1_");
  EXPECT_EQ(keystroke_to_terminal_input(key("c", shift, "C"), win32), std::nullopt);
  EXPECT_EQ(keystroke_to_terminal_input(key("enter"), win32), "\x1b[13;28;13;1;0;1_\x1b[13;28;13;0;0;1_");
  EXPECT_EQ(keystroke_to_terminal_input(key("tab", shift), win32), "\x1b[9;15;9;1;16;1_\x1b[9;15;9;0;16;1_");
  // A kitty flag takes over from win32 records.
  EXPECT_EQ(keystroke_to_terminal_input(key("c", ctrl), InputModes{mode::win32_input | disambiguate}),
            "\x1b[99;5u");
  // A key without a virtual key falls back to the other encodings.
  EXPECT_EQ(keystroke_to_terminal_input(key("[", ctrl), win32), "\x1b");
}

TEST(TerminalKeymap, KittyTypedTextReportsPressAndRelease) {
  const InputModes modes{mode::report_all_keys_as_esc | mode::report_event_types};
  EXPECT_EQ(kitty_keystroke_sequence(key("a", {}, "a"), modes, true), "\x1b[97u\x1b[97;1:3u");
  EXPECT_EQ(kitty_keystroke_sequence(key("a", {}, "a"), InputModes{disambiguate}, true), std::nullopt);
  EXPECT_EQ(kitty_keystroke_sequence(key("a", shift, "A"), InputModes{mode::report_all_keys_as_esc}, true),
            "\x1b[97;2u");
}

TEST(TerminalKeymap, ShiftEnterFollowsTheAgent) {
  const UiKeystroke shift_enter = key("enter", shift);
  EXPECT_EQ(shift_enter_input(shift_enter, {}, std::nullopt), "\n");
  EXPECT_EQ(shift_enter_input(shift_enter, {}, "C:\\tools\\CodeBuddy.exe"), "\x1b\r");
  EXPECT_EQ(shift_enter_input(shift_enter, InputModes{mode::win32_input}, "\"claude\""), "\n");
  EXPECT_EQ(shift_enter_input(shift_enter, InputModes{mode::win32_input}, "bash"),
            "\x1b[13;28;13;1;16;1_\x1b[13;28;13;0;16;1_");
  EXPECT_EQ(shift_enter_input(shift_enter, InputModes{disambiguate}, "claude"), "\x1b[13;2u");
}

TEST(TerminalKeymap, EnterTraceIsOffWithoutTheSwitch) {
  // Only checks that an unset switch writes nothing and does not fail.
  testing::ScopedEnv env("TIVASK_TRACE_ENTER", std::nullopt);
  log_enter_key(key("enter"), {}, "\r");
}

}  // namespace
}  // namespace tivask::input
