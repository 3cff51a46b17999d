#include "tivask_terminal/shell/wsl_guest_probe.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_support.h"
#include "tivask_terminal/process/captured_process.h"

namespace tivask::shell {
namespace {

namespace fs = std::filesystem;

TEST(WslGuestProbe, ParsingAnswers) {
  struct Case {
    const char* output;
    std::optional<GuestShell> guest;
  };
  const Case cases[] = {
      {"shell=/usr/bin/zsh\r\nbootstrap=readable\r\n", GuestShell{true, true}},
      {"shell=/bin/zsh-5.9\nbootstrap=unreadable\n", GuestShell{true, false}},
      {"noise\nshell=zsh\nbootstrap=readable", GuestShell{true, true}},
      {"shell=/bin/zshx\nbootstrap=readable\n", GuestShell{false, true}},
      {"shell=/bin/bash\nshell=/bin/zsh\nbootstrap=readable\n", GuestShell{true, true}},
      {"shell=/usr/bin/zsh\n", std::nullopt},
      {"bootstrap=readable\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_guest_shell_probe(c.output, "Ubuntu"), c.guest) << c.output;
  EXPECT_EQ(debug_text(GuestShell{true, false}), "GuestShell { login_zsh: true, readable: false }");
}

TEST(WslGuestProbe, ScriptAnswersForThisSystem) {
  // The script is plain POSIX sh: run it here as the guest would.
  tivask::testing::TempDir dir;
  for (const char* name : {".zshenv", ".zprofile", ".zshrc"}) tivask::testing::write_file(dir / name, "");
  process::ProcessCommand sh{"sh", {"-s"}};
  sh.env["TIVASK_ZSH_INTEGRATION"] = dir.path().string();
  auto output = process::run_process_with_input(sh, guest_probe_script(), std::chrono::seconds(10), 4096, {});
  ASSERT_TRUE(output.has_value()) << output.error().what();
  EXPECT_NE(output->find("\nbootstrap=readable\n"), std::string::npos) << *output;
  EXPECT_TRUE(output->starts_with("shell=/")) << *output;
  EXPECT_TRUE(parse_guest_shell_probe(*output, "here").has_value());

  fs::remove(dir / ".zprofile");
  output = process::run_process_with_input(sh, guest_probe_script(), std::chrono::seconds(10), 4096, {});
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("bootstrap=unreadable"), std::string::npos) << *output;
}

TEST(WslGuestProbe, WithoutWslThereIsNoAnswer) {
  tivask::testing::TempDir dir;
  tivask::testing::ScopedEnv config("MIRVOL_CONFIG_DIR", dir.path().string());
  tivask::testing::ScopedEnv path("PATH", dir.path().string());
  EXPECT_EQ(wsl_exec_command("Ubuntu", "root").args, (std::vector<std::string>{"-d", "Ubuntu", "-u", "root", "--exec"}));
  GuestProbeSlot slot;
  wsl_guest_probe_thread("Ubuntu", std::nullopt, slot);
  ASSERT_TRUE(slot.get().has_value());
  EXPECT_EQ(*slot.get(), std::nullopt);
  slot.put(GuestShell{true, true});
  EXPECT_EQ(*slot.get(), std::nullopt);  // the first value stays
  EXPECT_TRUE(fs::is_regular_file(dir / "shell-integration" / "wsl-zsh" / ".zshrc"));
  EXPECT_EQ(wsl_default_distribution_name(), std::nullopt);
  EXPECT_TRUE(list_wsl_distributions([] { return false; }).empty());
}

}  // namespace
}  // namespace tivask::shell
