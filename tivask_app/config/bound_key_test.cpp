#include "tivask_app/config/bound_key.h"

#include <gtest/gtest.h>

#include "tivask_app/config/toml_test_value.h"

namespace tivask::config {
namespace {

using testing::TomlValue;

constexpr auto any = BindingLocation::any;
constexpr auto standard = BindingLocation::standard;
constexpr auto numpad = BindingLocation::numpad;

std::string read(const std::string& toml) {
  auto key = read_bound_key(*TomlValue(toml));
  return key ? describe_bound_key(*key) : "error: " + key.error().message;
}

TEST(BoundKey, ReadsEveryForm) {
  const struct {
    const char* toml;
    BoundKey expected;
  } cases[] = {
      {R"("a")", character("a", any)},
      {R"("A")", character("a", any)},
      {R"("é")", character("é", any)},
      {R"("İ")", character("i\xcc\x87", any)},
      {R"("1")", character("1", any)},
      {R"("Key1")", character("1", standard)},
      {R"("Numpad1")", character("1", numpad)},
      {R"("Key11")", named(named_key("Key11"), any)},
      {R"("Up")", named(named_key("ArrowUp"), any)},
      {R"("ArrowUp")", named(named_key("ArrowUp"), any)},
      {R"("Enter")", named(named_key("Enter"), standard)},
      {R"("Return")", named(named_key("Enter"), standard)},
      {R"("NumpadEnter")", named(named_key("Enter"), numpad)},
      {R"("NumpadAdd")", character("+", numpad)},
      {R"("Backslash")", character("\\", any)},
      {R"("Escape")", named(named_key("Escape"), any)},
      {"4294967295", scancode_to_physical_key(4294967295u)},
      {"1", PhysicalKey{"Escape", {}}},
      {"57372", PhysicalKey{"NumpadEnter", {}}},
  };
  for (const auto& c : cases) {
    auto key = read_bound_key(*TomlValue(c.toml));
    ASSERT_TRUE(key) << c.toml << ": " << key.error().message;
    EXPECT_EQ(describe_bound_key(*key), describe_bound_key(c.expected)) << c.toml;
  }
  EXPECT_EQ(scancode_to_physical_key(0x1234567).native,
            (NativeKeyCode{NativeKeyKind::windows, 0x4567}));
}

TEST(BoundKey, RejectsWithTheReaderMessages) {
  EXPECT_TRUE(read(R"("escape")").starts_with("error: unknown variant `escape`, expected one of `Alt`, `AltGraph`, `"));
  EXPECT_TRUE(read(R"("escape")").ends_with("`F34`, `F35`"));
  EXPECT_TRUE(read(R"("")").starts_with("error: unknown variant ``, expected one of `Alt`"));
  EXPECT_EQ(read("4294967296"), "error: Invalid key binding, scancode is too big: 4294967296");
  EXPECT_EQ(read("-1"), "error: Invalid key binding, scancode is too big: -1");
  EXPECT_EQ(read(R"("Dead")"), "error: invalid type: unit variant, expected newtype variant");
  EXPECT_EQ(read(R"("DeadKey")"),
            "error: unknown variant `DeadKey`, expected one of `Named`, `Character`, `Unidentified`, `Dead`");
  EXPECT_EQ(read("true"), "error: invalid type: boolean `true`, expected a string");
  EXPECT_EQ(read("1.5"), "error: invalid type: floating point `1.5`, expected a string");
  EXPECT_EQ(read("[1]"), "error: invalid type: sequence, expected a string");
}

TEST(BoundKey, AnyLocationIsAWildcard) {
  const BoundKey enter_any = named(named_key("Enter"), any);
  EXPECT_TRUE(bound_keys_equal(named(named_key("Enter"), standard), enter_any));
  EXPECT_TRUE(bound_keys_equal(enter_any, named(named_key("Enter"), numpad)));
  EXPECT_FALSE(bound_keys_equal(named(named_key("Enter"), standard), named(named_key("Enter"), numpad)));
  EXPECT_FALSE(bound_keys_equal(character("a"), character("b")));
  EXPECT_FALSE(bound_keys_equal(scancode_to_physical_key(1), named(named_key("Escape"), any)));
  EXPECT_TRUE(bound_keys_equal(scancode_to_physical_key(0x10099), scancode_to_physical_key(0x99)));
}

}  // namespace
}  // namespace tivask::config
