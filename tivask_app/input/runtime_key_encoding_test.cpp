#include "tivask_app/input/runtime_key_encoding.h"

#include <gtest/gtest.h>

#include "tivask_app/input/paste_encoding.h"

namespace tivask::input {
namespace {

constexpr RuntimeKeyModifiers none{};
constexpr RuntimeKeyModifiers shift{.shift = true};
constexpr RuntimeKeyModifiers alt{.alt = true};
constexpr RuntimeKeyModifiers ctrl{.control = true};
constexpr RuntimeKeyModifiers ctrl_alt{.alt = true, .control = true};
constexpr RuntimeKeyModifiers ctrl_shift{.shift = true, .control = true};

struct Case {
  RuntimeKey key;
  RuntimeKeyModifiers mods;
  std::uint32_t modes;
  std::string bytes;
};

TEST(EncodeKey, EncodesEachModeFamily) {
  const std::uint32_t dis = mode::disambiguate_esc_codes;
  const Case cases[] = {
      {RuntimeKey::up, none, 0, "\x1b[A"},
      {RuntimeKey::up, none, mode::app_cursor, "\x1bOA"},
      {RuntimeKey::up, shift, mode::app_cursor, "\x1b[1;2A"},
      {RuntimeKey::f1, none, 0, "\x1bOP"},
      {RuntimeKey::f1, ctrl, 0, "\x1b[1;5P"},
      {RuntimeKey::f1, none, mode::report_alternate_keys, "\x1b[P"},
      {RuntimeKey::f3, none, dis, "\x1b[13~"},
      {RuntimeKey::f5, alt, 0, "\x1b[15;3~"},
      {RuntimeKey::page_down, ctrl_shift, 0, "\x1b[6;6~"},
      {RuntimeKey::c, none, 0, "\x03"},
      {RuntimeKey::c, ctrl, 0, "\x03"},
      {RuntimeKey::c, ctrl_alt, 0, "\x1b\x03"},
      {RuntimeKey::c, none, dis, "\x1b[99u"},
      {RuntimeKey::c, ctrl, dis, "\x1b[99;5u"},
      {RuntimeKey::backspace, ctrl, 0, "\x08"},
      {RuntimeKey::backspace, alt, 0, "\x1b\x7f"},
      {RuntimeKey::escape, alt, 0, "\x1b"},
      {RuntimeKey::enter, alt, 0, "\x1b\r"},
      {RuntimeKey::tab, shift, 0, "\x1b[Z"},
      {RuntimeKey::enter, none, mode::report_event_types, "\x1b[13u\x1b[13;1:3u"},
      {RuntimeKey::enter, none, mode::report_alternate_keys, ""},
      {RuntimeKey::a, none, mode::report_associated_text, ""},
      {RuntimeKey::a, none, mode::win32_input, "\x1b[65;30;0;1;0;1_\x1b[65;30;0;0;0;1_"},
      {RuntimeKey::a, ctrl, mode::win32_input, "\x1b[65;30;1;1;8;1_\x1b[65;30;1;0;8;1_"},
      {RuntimeKey::enter, shift, mode::win32_input, "\x1b[13;28;13;1;16;1_\x1b[13;28;13;0;16;1_"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encode_key(c.key, c.mods, 1, InputModes{c.modes}), c.bytes)
        << named_key_name(c.key) << " modes " << c.modes;
  }
  EXPECT_EQ(encode_key(RuntimeKey::left, none, 3, {}), "\x1b[D\x1b[D\x1b[D");
  EXPECT_EQ(encode_key(RuntimeKey::left, none, 0, {}), "");
}

TEST(SendKeyInput, ShiftEnterAndFailures) {
  PaneKeyContext pane;
  EXPECT_EQ(send_key_input(pane, RuntimeKey::enter, shift, 2).value(), "\n\n");
  pane.modes = InputModes{mode::win32_input};
  pane.agent_program = "claude";
  EXPECT_EQ(send_key_input(pane, RuntimeKey::enter, shift, 1).value(), "\n");
  pane.agent_program = "codebuddy";
  EXPECT_EQ(send_key_input(pane, RuntimeKey::enter, shift, 1).value(), "\x1b\r");

  const auto zero = send_key_input(PaneKeyContext{}, RuntimeKey::left, none, 0);
  ASSERT_FALSE(zero);
  EXPECT_EQ(zero.error().code, "input_encoding_unavailable");
  EXPECT_EQ(zero.error().message, "the requested key cannot be encoded for the pane's active terminal mode");
  EXPECT_FALSE(send_key_input(PaneKeyContext{InputModes{mode::report_associated_text}, std::nullopt}, RuntimeKey::enter,
                              none, 1));
}

TEST(EncodePaste, BracketsAndNormalisesLineBreaks) {
  const InputModes bracketed{mode::bracketed_paste};
  EXPECT_EQ(encode_paste("a\r\nb\nc", bracketed), "\x1b[200~a\rb\rc\x1b[201~\x1b[C\r");
  EXPECT_EQ(encode_paste("a\r\nb", {}), "a\r\nb\x1b[C\r");
  EXPECT_EQ(encode_paste("", bracketed), "\r");
}

TEST(EncodePaste, NoEndMarkerSurvivesInside) {
  const InputModes bracketed{mode::bracketed_paste};
  const struct {
    std::string text;
    std::string body;
  } cases[] = {
      {"x\x1b[201~y", "xy"},
      {"\x1b[20\x1b[201~1~", ""},
      {"\x1b[2\x1b[20\x1b[201~1~01~z", "z"},
      {"\x1b[201\n~", "\x1b[201\r~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encode_paste(c.text, bracketed), "\x1b[200~" + c.body + "\x1b[201~\x1b[C\r");
  }
}

TEST(RuntimeKeyModifiers, ReadsObjectsAndArrays) {
  using nlohmann::json;
  EXPECT_EQ(read_runtime_key_modifiers(json::parse(R"({"shift":true})")).value(), shift);
  EXPECT_EQ(read_runtime_key_modifiers(json::object()).value(), none);
  EXPECT_EQ(read_runtime_key_modifiers(json::parse("[true]")).value(), shift);
  const struct {
    const char* json;
    const char* error;
  } failures[] = {
      {R"({"super":true})", "unknown field `super`, expected one of `shift`, `alt`, `control`"},
      {R"({"alt":1})", "invalid type: integer `1`, expected a boolean"},
      {"[true,false,false,true]", "invalid length 4, expected fewer elements in array"},
      {"null", "invalid type: null, expected struct RuntimeKeyModifiers"},
  };
  for (const auto& f : failures) {
    const auto result = read_runtime_key_modifiers(json::parse(f.json));
    ASSERT_FALSE(result) << f.json;
    EXPECT_EQ(result.error().message, f.error);
  }
  EXPECT_EQ(named_key_name(RuntimeKey::page_up), "page_up");
  EXPECT_EQ(runtime_key_from_name("z"), RuntimeKey::z);
  EXPECT_EQ(runtime_key_from_name("Z"), std::nullopt);
}

}  // namespace
}  // namespace tivask::input
