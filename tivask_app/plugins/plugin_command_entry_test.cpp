#include "tivask_app/plugins/plugin_command_entry.h"

#include <gtest/gtest.h>

namespace tivask {
namespace {

TEST(PluginCommandEntry, MemberOrderAndOptionalMembers) {
  PluginCommandEntry minimal{"open", "Open", std::nullopt, std::nullopt, nlohmann::json::object(), std::nullopt};
  EXPECT_EQ(plugin_command_entry_json(minimal).dump(), R"({"id":"open","title":"Open","params":{}})");

  PluginCommandEntry full{"t", "Theme", "theme.apply", "main", nullptr, PluginCommandOutput::theme};
  EXPECT_EQ(plugin_command_entry_json(full).dump(),
            R"({"id":"t","title":"Theme","method":"theme.apply","handler":"main","params":null,"output":"theme"})");
}

}  // namespace
}  // namespace tivask
