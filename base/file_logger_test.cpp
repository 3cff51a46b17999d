#include "base/file_logger.h"

#include <gtest/gtest.h>

#include "testing/test_support.h"

namespace tivask {
namespace {

using namespace std::chrono_literals;

TEST(LogFormat, HeaderAndContinuationLines) {
  EXPECT_EQ(format_log_record(1500ms, LogLevel::info, "tivask", "hello"),
            "[1.500000000s] [INFO ] [tivask] hello\n");
  const std::string two = format_log_record(1500ms, LogLevel::warn, "mirvol", "a\nb");
  const std::string header = "[1.500000000s] [WARN ] [mirvol] ";
  EXPECT_EQ(two, header + "a\n" + std::string(header.size(), ' ') + "b\n");
  // A message ending in LF gives an empty, indented last line and the record still ends in one LF.
  EXPECT_EQ(format_log_record(0ns, LogLevel::error, "x", "a\n"),
            "[0.000000000s] [ERROR] [x] a\n" + std::string(27, ' ') + "\n");
  EXPECT_EQ(format_log_record(-5ns, LogLevel::trace, "x", "t"), "[0.000000000s] [TRACE] [x] t\n");
}

TEST(LogFilter, RootsAndTraceLevel) {
  const std::vector<std::string> none;
  const std::vector<std::string> extra{"mirvol"};
  EXPECT_EQ(log_target_root("mirvol::platform::environment"), "mirvol");
  EXPECT_EQ(log_target_root("plain"), "plain");
  EXPECT_FALSE(log_target_passes(LogLevel::warn, LogLevel::warn, "mirvol", none));
  EXPECT_TRUE(log_target_passes(LogLevel::warn, LogLevel::warn, "mirvol", extra));
  EXPECT_TRUE(log_target_passes(LogLevel::warn, LogLevel::trace, "mirvol", none));
  EXPECT_FALSE(log_target_passes(LogLevel::info, LogLevel::trace, "mirvol", none));
  EXPECT_TRUE(log_target_passes(LogLevel::debug, LogLevel::debug, "tivask_terminal", none));
  EXPECT_FALSE(log_target_passes(LogLevel::debug, LogLevel::debug, "Tivask", none));
}

TEST(FileLogger, CreatesFileAtFirstPassingRecordAndWritesWholeRecords) {
  testing::TempDir tmp;
  const auto path = tmp / "Mirvol-1.log";
  std::string console;
  log::set_max_level(LogLevel::debug);
  FileLogger logger(path, {"mirvol"}, [&](std::string_view text) { console += text; });

  logger.log({LogLevel::warn, "other::x", "dropped"});
  EXPECT_FALSE(std::filesystem::exists(path));
  logger.log({LogLevel::trace, "tivask::x", "above the maximum level"});
  EXPECT_FALSE(std::filesystem::exists(path));

  logger.log({LogLevel::info, "mirvol::x", "a\nb"});
  ASSERT_TRUE(logger.file_created());
  const std::string file = testing::read_file(path);
  EXPECT_NE(file.find("[INFO ] [mirvol] a\n"), std::string::npos);
  EXPECT_EQ(console.rfind("Created log file at \"" + path.string() + "\"\n", 0), 0u);
  EXPECT_NE(console.find(file), std::string::npos);
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A deleted log file is created again at the next record.
  std::filesystem::remove(path);
  logger.log({LogLevel::info, "tivask", "again"});
  EXPECT_NE(testing::read_file(path).find("again"), std::string::npos);
}

TEST(FileLogger, RefusesAFileSomeoneElsePlanted) {
  testing::TempDir tmp;
  const auto path = tmp / "Mirvol-2.log";
  std::filesystem::create_symlink(tmp / "target", path);
  std::string console;
  log::set_max_level(LogLevel::info);
  FileLogger logger(path, {}, [&](std::string_view text) { console += text; });
  logger.log({LogLevel::info, "tivask", "secret"});
  EXPECT_FALSE(std::filesystem::exists(tmp / "target"));
  EXPECT_EQ(console.rfind("Unable to create log file: ", 0), 0u);
  EXPECT_NE(console.find("secret"), std::string::npos);  // still reaches standard output
}

}  // namespace
}  // namespace tivask
