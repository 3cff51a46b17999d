#include "tivask_terminal/shell/wsl_guest_readiness.h"

#include <gtest/gtest.h>

namespace tivask::shell {
namespace {

using namespace std::chrono_literals;
using Args = std::vector<std::string>;

class WslGuestReadiness : public ::testing::Test {
 protected:
  WslGuestProbeCache cache_{
      [this](const WslTarget& target, std::shared_ptr<GuestProbeSlot> slot) {
        started_.push_back(target.distribution);
        slots_.push_back(std::move(slot));
        return true;
      },
      [this] { return now_; }, [this] { return default_distribution_; }};
  std::chrono::steady_clock::time_point now_{};
  std::optional<std::string> default_distribution_ = "Ubuntu";
  std::vector<std::string> started_;
  std::vector<std::shared_ptr<GuestProbeSlot>> slots_;
};

TEST_F(WslGuestReadiness, LaunchesThatNeverProbe) {
  struct Case {
    const char* program;
    Args args;
    const char* wslenv;
  };
  const Case cases[] = {
      {"/bin/bash", {}, ""},
      {"wsl.exe", {"-e", "htop"}, ""},
      {"wsl.exe", {}, "PATH/l:ZDOTDIR/p"},
      {"wsl.exe", {"--distribution-id", "{x}"}, ""},
      {"wsl.exe", {"-d", ""}, ""},
      {"wsl.exe", {"-d"}, ""},
  };
  for (const auto& c : cases) EXPECT_FALSE(cache_.ready(c.program, c.args, c.wslenv)) << c.program;
  default_distribution_.reset();
  EXPECT_FALSE(cache_.ready("wsl", {}, ""));
  EXPECT_TRUE(started_.empty());
}

TEST_F(WslGuestReadiness, AnswersComeFromTheProbe) {
  EXPECT_FALSE(cache_.ready("WSL.EXE", {}, ""));
  EXPECT_FALSE(cache_.ready("wsl", {}, ""));  // running: no second probe
  ASSERT_EQ(started_, Args{"Ubuntu"});
  slots_[0]->put(GuestShell{false, true});
  EXPECT_FALSE(cache_.ready("wsl", {}, ""));                        // login shell is bash
  EXPECT_TRUE(cache_.ready("wsl", {"-e", "/usr/bin/zsh-5.9"}, ""));  // zsh named
  EXPECT_EQ(started_.size(), 1u);
  EXPECT_FALSE(cache_.ready("wsl", {"-d", "Debian", "-u", "root"}, ""));
  EXPECT_EQ(started_, (Args{"Ubuntu", "Debian"}));
}

TEST_F(WslGuestReadiness, ProbeWithoutAnswerIsRetriedAfterItsAge) {
  cache_.ready("wsl", {}, "");
  slots_[0]->put(std::nullopt);
  now_ += 299s;
  EXPECT_FALSE(cache_.ready("wsl", {}, ""));
  EXPECT_EQ(started_.size(), 1u);
  now_ += 1s;
  EXPECT_FALSE(cache_.ready("wsl", {}, ""));
  EXPECT_EQ(started_.size(), 2u);
  slots_[1]->put(GuestShell{true, true});
  EXPECT_TRUE(cache_.ready("wsl", {}, ""));
}

TEST_F(WslGuestReadiness, FullCacheDropsFinishedEntries) {
  for (size_t i = 0; i < WslGuestProbeCache::kEvictionSize; ++i) {
    cache_.ready("wsl", {"-d", "d" + std::to_string(i)}, "");
  }
  slots_[0]->put(GuestShell{true, true});
  slots_[1]->put(std::nullopt);  // failed recently: kept
  cache_.ready("wsl", {"-d", "new"}, "");
  EXPECT_EQ(cache_.size(), WslGuestProbeCache::kEvictionSize);
  EXPECT_FALSE(cache_.ready("wsl", {"-d", "d0"}, ""));  // evicted: probed again
  EXPECT_EQ(started_.back(), "d0");
}

}  // namespace
}  // namespace tivask::shell
