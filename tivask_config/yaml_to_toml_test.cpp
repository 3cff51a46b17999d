#include "tivask_config/yaml_to_toml.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tivask::config {
namespace {

std::string converted(std::string_view yaml, std::vector<std::string>* pruned = nullptr) {
  auto table = yaml_to_toml(yaml, [&](std::string_view key) {
    if (pruned) pruned->emplace_back(key);
  });
  if (!table) return "error: " + table.error().message;
  std::ostringstream out;
  out << *table;
  return out.str();
}

std::string normal(std::string_view text) {
  std::ostringstream out;
  out << toml::parse(text);
  return out.str();
}

TEST(YamlToToml, ScalarsAreTypedByTheCoreSchema) {
  EXPECT_EQ(converted("a: true\nb: 12\nc: 1.5\nd: hello\ne: '12'\nf: 0x1F\ng: -3\nh: 1e3\n"),
            normal("a = true\nb = 12\nc = 1.5\nd = 'hello'\ne = '12'\nf = 31\ng = -3\nh = 1000.0"));
  EXPECT_EQ(converted("font:\n  size: 11\n  normal: {family: Mono}\nlist: [1, two]\n"),
            normal("list = [1, 'two']\n[font]\nsize = 11\n[font.normal]\nfamily = 'Mono'"));
}

TEST(YamlToToml, NullsAndEmptiedContainersArePruned) {
  std::vector<std::string> pruned;
  EXPECT_EQ(converted("a: ~\nb:\n  c: null\nd: [~, 1]\ne: 2\nf: []\n", &pruned), normal("d = [1]\ne = 2"));
  EXPECT_EQ(pruned, (std::vector<std::string>{"a", "c", "b", "f"}));
  EXPECT_EQ(converted("only: null\n"), "");
  EXPECT_EQ(converted("~"), "");
}

TEST(YamlToToml, MalformedOrUnrepresentableInputFails) {
  auto parse = yaml_to_toml("a: [1, 2\n");
  ASSERT_FALSE(parse);
  EXPECT_EQ(parse.error().stage, YamlConversionError::Stage::Parse);
  auto root = yaml_to_toml("- 1\n- 2\n");
  ASSERT_FALSE(root);
  EXPECT_EQ(root.error().stage, YamlConversionError::Stage::Convert);
  std::string deep(500, '[');
  EXPECT_FALSE(yaml_to_toml("a: " + deep));
}

TEST(YamlToToml, AliasExpansionIsBounded) {
  // Ten levels of ten aliases each would expand to 10^10 values.
  std::string yaml = "a: &a [1,1,1,1,1,1,1,1,1,1]\n";
  for (char name = 'b'; name <= 'k'; ++name) {
    std::string prev(1, static_cast<char>(name - 1));
    yaml += std::string(1, name) + ": &" + std::string(1, name) + " [";
    for (int i = 0; i < 10; ++i) yaml += (i ? ",*" : "*") + prev;
    yaml += "]\n";
  }
  auto table = yaml_to_toml(yaml);
  ASSERT_FALSE(table);
  EXPECT_EQ(table.error().message, "YAML document is too large");
}

}  // namespace
}  // namespace tivask::config
