#include "base/logger_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/debug_log.h"
#include "testing/test_support.h"

namespace tivask {
namespace {

TEST(LoggerSetup, LevelFromOptions) {
  struct Case {
    LogVerbosity options;
    LogLevel level;
  } cases[] = {
      {{0, 0, false}, LogLevel::warn},  {{0, 1, false}, LogLevel::error}, {{0, 2, false}, LogLevel::off},
      {{0, 1, true}, LogLevel::info},   {{1, 1, false}, LogLevel::info},  {{2, 5, true}, LogLevel::debug},
      {{3, 0, false}, LogLevel::trace}, {{3, 1, false}, LogLevel::error}, {{4, 2, false}, LogLevel::off},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(log_level_for(c.options), c.level)
        << "v=" << c.options.verbose << " q=" << c.options.quiet << " events=" << c.options.print_events;
  }
}

TEST(LoggerSetup, InstallsOnceAndExportsThePath) {
  testing::TempDir tmp;
  testing::ScopedEnv runtime("XDG_RUNTIME_DIR", tmp.path().string());
  auto path = init_logger({});
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, tmp / ("Mirvol-" + std::to_string(::getpid()) + ".log"));
  EXPECT_EQ(std::string(std::getenv("MIRVOL_LOG")), path->string());
  EXPECT_EQ(std::string(std::getenv("TIVASK_LOG")), path->string());
  EXPECT_FALSE(std::filesystem::exists(*path));  // nothing written yet
  auto second = init_logger({});
  EXPECT_FALSE(second.has_value());
}

TEST(DebugLog, SwitchAndLineFormat) {
  EXPECT_FALSE(debug_log_switch_value(" False ", "yes"));
  EXPECT_TRUE(debug_log_switch_value("yes", std::nullopt));
  EXPECT_TRUE(debug_log_switch_value(std::nullopt, "1"));
  EXPECT_FALSE(debug_log_switch_value("0", "1"));
  EXPECT_FALSE(debug_log_switch_value("", "1"));
  EXPECT_FALSE(debug_log_switch_value(std::nullopt, std::nullopt));

  const auto at = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'007));
  EXPECT_EQ(format_debug_log_line(at, 42, "hi"), "[1700000000.007 pid=42] hi\n");
  const auto before_epoch = std::chrono::system_clock::time_point(std::chrono::milliseconds(-5));
  EXPECT_EQ(format_debug_log_line(before_epoch, 1, "x"), "[0.000 pid=1] x\n");
}

}  // namespace
}  // namespace tivask
