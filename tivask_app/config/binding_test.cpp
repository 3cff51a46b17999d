#include "tivask_app/config/binding.h"

#include <gtest/gtest.h>

#include "tivask_app/config/binding_list.h"
#include "tivask_app/config/default_bindings.h"
#include "tivask_app/config/toml_test_value.h"

namespace tivask::config {
namespace {

using testing::TomlValue;

Result<BindingEntry> entry(const std::string& toml) { return read_binding_entry(*TomlValue(toml)); }

std::string entry_error(const std::string& toml) {
  auto e = entry(toml);
  return e ? "ok" : e.error().message;
}

TEST(BindingEntry, BuildsKeyAndMouseBindings) {
  auto e = entry(R"({ key = "T", mods = "Control|Shift", action = "CreateNewTab" })");
  ASSERT_TRUE(e) << e.error().message;
  auto key = to_key_binding(*e).value();
  EXPECT_TRUE(bound_keys_equal(key.trigger, character("t")));
  EXPECT_EQ(key.mods, mods_control_shift);
  EXPECT_EQ(key.action, BindingAction(PlainAction::create_new_tab));

  auto mouse = entry(R"({ mouse = "Right", action = "ExpandSelection" })");
  ASSERT_TRUE(mouse);
  EXPECT_EQ(to_mouse_binding(*mouse).value().action, BindingAction(MouseAction::expand_selection));
  EXPECT_EQ(to_key_binding(*mouse).error().message, "expected key binding, got mouse binding");

  auto both = entry(R"({ key = "a", mouse = "Left", chars = "x" })").value();
  EXPECT_TRUE(to_key_binding(both));
  EXPECT_TRUE(to_mouse_binding(both));
  EXPECT_EQ(to_key_binding(both).value().action, BindingAction(EscAction{"x"}));
  EXPECT_EQ(to_mouse_binding(entry(R"({ key = "a", chars = "x" })").value()).error().message,
            "expected mouse binding, got key binding");
}

TEST(BindingEntry, RejectsInvalidCombinations) {
  const struct {
    const char* toml;
    const char* error;
  } cases[] = {
      {R"({ key = "a", chars = "x", action = "Paste" })", "must specify exactly one of chars, action or command"},
      {R"({ key = "a" })", "must specify exactly one of chars, action or command"},
      {R"({ key = "a", action = "ExpandSelection" })", "action `ExpandSelection` is only available for mouse bindings"},
      {R"({ action = "Paste" })", "bindings require mouse button or key"},
      {R"({ key = "a", Key = "b", action = "Paste" })", "duplicate field `key`"},
      {R"({ key = "a", action = "Nope" })", "unknown keyboard action `Nope`"},
      {R"({ keys = "a", action = "Paste" })",
       "unknown field `keys`, expected one of `key`, `mods`, `mode`, `action`, `chars`, `mouse`, `command`"},
      {R"({ key = 4294967296, action = "Paste" })", "Invalid key binding, scancode is too big: 4294967296"},
      {R"("a")", "invalid type: string \"a\", expected binding specification"},
  };
  for (const auto& c : cases) EXPECT_EQ(entry_error(c.toml), c.error) << c.toml;
}

KeyBinding user(const std::string& toml) { return to_key_binding(entry(toml).value()).value(); }

// Positions (from 1) of the default bindings that `configured` displaces.
std::vector<int> displaced(const KeyBinding& configured) {
  std::vector<int> out;
  const auto& defaults = cached_default_key_bindings();
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    if (bindings_conflict(configured, defaults[i])) out.push_back(static_cast<int>(i + 1));
  }
  return out;
}

TEST(BindingConflicts, DisplaceExactlyTheCollidingDefaults) {
  // The vi-mode block selection (50) collides too: a binding without modes applies in vi mode.
  EXPECT_EQ(displaced(user(R"({ key = "v", mods = "Control", action = "Copy" })")), (std::vector<int>{50, 150, 151}));
  EXPECT_EQ(displaced(user(R"({ key = "V", mods = "Control", mode = "~Vi", action = "Copy" })")), (std::vector<int>{150}));
  EXPECT_EQ(displaced(user(R"({ key = "1", mods = "Control", action = "Copy" })")), (std::vector<int>{120}));
  EXPECT_EQ(displaced(user(R"({ key = "1", mods = "Control|Shift", action = "Copy" })")), (std::vector<int>{}));
  EXPECT_EQ(displaced(user(R"({ key = "NumpadEnter", mods = "Control|Shift", action = "Copy" })")),
            (std::vector<int>{111}));
  EXPECT_EQ(displaced(user(R"({ key = "Enter", mods = "Alt", action = "Copy" })")), (std::vector<int>{147}));
}

TEST(BindingList, MergesConfiguredBindingsOverTheDefaults) {
  TomlValue list(R"([
    { key = "v", mods = "Control", action = "Copy" },
    { key = "nope", action = "Paste" },
    { key = "v", mods = "Control", chars = "x" },
  ])");
  auto merged = read_key_binding_list(*list, default_key_bindings()).value();
  ASSERT_EQ(merged.ignored.size(), 1u);
  EXPECT_TRUE(merged.ignored[0].starts_with("Config error: unknown variant `nope`"));
  EXPECT_TRUE(merged.ignored[0].ends_with("; ignoring binding"));
  ASSERT_EQ(merged.bindings.size(), 161u);  // two configured in, three defaults out
  EXPECT_EQ(merged.bindings[0].action, BindingAction(PlainAction::copy));
  EXPECT_EQ(merged.bindings[1].action, BindingAction(EscAction{"x"}));
  auto rest = default_key_bindings();
  rest.erase(rest.begin() + 149, rest.begin() + 151);
  rest.erase(rest.begin() + 49);
  EXPECT_TRUE(std::equal(rest.begin(), rest.end(), merged.bindings.begin() + 2));

  EXPECT_EQ(read_key_binding_list(*TomlValue("{}"), {}).error().message, "invalid type: map, expected a sequence");
}

TEST(BindingList, MouseBindingsDisplaceByButtonAndModifiers) {
  TomlValue list(R"([{ mouse = "Middle", action = "Paste" }, { mouse = "Right", action = "Copy" }])");
  auto merged = read_mouse_binding_list(*list, default_mouse_bindings()).value();
  ASSERT_EQ(merged.bindings.size(), 3u);
  EXPECT_EQ(merged.bindings[2], default_mouse_bindings()[1]);  // Control+Right survives
}

TEST(DefaultBindings, KeepTheirOrderAndTexts) {
  const auto keys = default_key_bindings();
  ASSERT_EQ(keys.size(), 162u);
  EXPECT_EQ(default_mouse_bindings().size(), 3u);
  EXPECT_TRUE(std::equal(keys.begin(), keys.end(), cached_default_key_bindings().begin()));
  auto at = [&](int position) -> const KeyBinding& { return keys[static_cast<std::size_t>(position - 1)]; };
  EXPECT_EQ(at(5).action, BindingAction(PlainAction::clear_log_notice));
  EXPECT_EQ(at(6).action, BindingAction(PlainAction::receive_char));
  EXPECT_EQ(at(13).action, BindingAction(EscAction{"\x1bOA"}));
  EXPECT_EQ(at(13).mode.bits, BindingMode::app_cursor);
  EXPECT_EQ(at(22).not_mode.bits, BindingMode::vi | BindingMode::search | BindingMode::report_all_keys_as_esc);
  EXPECT_EQ(at(23).action, BindingAction(EscAction{"\x17"}));
  EXPECT_EQ(at(44).action, BindingAction(ViAction::toggle_normal_selection));
  EXPECT_EQ(at(45).action, BindingAction(ViMotion::last));
  EXPECT_EQ(at(99).action, BindingAction(SearchAction::search_focus_previous));
  EXPECT_EQ(at(102).action, BindingAction(PlainAction::rename_tab));
  EXPECT_EQ(at(121).mods, mods_alt);
  EXPECT_EQ(at(121).action, BindingAction(PlainAction::select_tab1));
  EXPECT_TRUE(std::holds_alternative<PhysicalKey>(at(138).trigger));
  EXPECT_EQ(at(146).action, BindingAction(PlainAction::launch_profile9));
  EXPECT_EQ(std::get<LogicalBinding>(at(161).trigger).location, BindingLocation::numpad);
  EXPECT_EQ(at(162).action, BindingAction(PlainAction::decrease_font_size));
}

}  // namespace
}  // namespace tivask::config
