#include "tivask_terminal/event_loop/plain_key_sequence.h"

#include <gtest/gtest.h>

namespace tivask::terminal {
namespace {

struct KeyCase {
  const char* name;
  std::string bytes;
  bool plain;
};

class PlainKeySequenceTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PlainKeySequenceTest, Classifies) { EXPECT_EQ(is_plain_key_sequence(GetParam().bytes), GetParam().plain); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainKeySequenceTest,
    ::testing::Values(KeyCase{"empty", "", true}, KeyCase{"letters", "abc", true},
                      KeyCase{"utf8_and_delete", "\xc3\xa9\x7f", true},
                      KeyCase{"allowed_controls", "\x01\x05\x08\x15\x17", true},
                      KeyCase{"carriage_return", "\r", false}, KeyCase{"line_feed", "a\n", false},
                      KeyCase{"ctrl_c", "\x03", false}, KeyCase{"lone_escape", "\x1b", false},
                      KeyCase{"cursor_left", "\x1b[D", true}, KeyCase{"ss3_home", "\x1bOH", true},
                      KeyCase{"ss3_other", "\x1bOP", false}, KeyCase{"ctrl_right", "\x1b[1;5C", true},
                      KeyCase{"ctrl_up", "\x1b[1;5A", false}, KeyCase{"modifier_out_of_range", "\x1b[1;9C", false},
                      KeyCase{"delete_key", "\x1b[3~", true}, KeyCase{"f12_is_not", "\x1b[24~", false},
                      KeyCase{"ctrl_shift_f11", "\x1b[23;6~", true},
                      KeyCase{"paste_plain", "\x1b[200~hello world\x1b[201~", true},
                      KeyCase{"paste_with_newline", "\x1b[200~a\nb\x1b[201~", false},
                      KeyCase{"paste_unterminated", "\x1b[200~abc", false},
                      KeyCase{"win32_letter", "\x1b[65;30;97;1;0;1_", true},
                      KeyCase{"win32_plus_sign", "\x1b[+65;30;97;0;0;1_", true},
                      KeyCase{"win32_enter", "\x1b[13;28;13;1;0;1_", false},
                      KeyCase{"win32_ctrl_c", "\x1b[67;46;3;1;8;1_", false},
                      KeyCase{"win32_five_fields", "\x1b[65;30;97;1;0_", false},
                      KeyCase{"win32_too_big", "\x1b[65;30;97;1;0;65536_", false},
                      KeyCase{"mixed", "ab\x1b[Dc\x1b[200~x\x1b[201~", true}),
    [](const auto& info) { return info.param.name; });

TEST(ProgramStem, StripsFolderAndTheTwoExeSpellings) {
  EXPECT_EQ(program_stem("C:\\Windows\\System32\\cmd.exe"), "cmd");
  EXPECT_EQ(program_stem("/usr/bin/CMD.EXE"), "CMD");
  EXPECT_EQ(program_stem("cmd.Exe"), "cmd.Exe");
  EXPECT_EQ(program_stem("bash"), "bash");
}

}  // namespace
}  // namespace tivask::terminal
