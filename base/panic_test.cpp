#include "base/panic.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/thread.h"
#include "testing/test_support.h"

namespace tivask {
namespace {

TEST(Panic, TextWithAndWithoutMessage) {
  EXPECT_EQ(format_panic_text("src/a.cpp", 10, 5, std::string("boom")), "panicked at src/a.cpp:10:5:\nboom");
  EXPECT_EQ(format_panic_text("src/a.cpp", 10, 5, std::nullopt), "panicked at src/a.cpp:10:5");
}

TEST(Panic, RecordsAreAppendedToTheLogAndEndTheProcess) {
  testing::TempDir tmp;
  const auto log = tmp / "mirvol-panic.log";
  EXPECT_EXIT(
      {
        install_panic_hook(log);
        report_panic_text("panicked at a.cpp:1:1:\nfirst");
        panic("second");
      },
      ::testing::ExitedWithCode(101), "second");
  const std::string text = testing::read_file(log);
  EXPECT_EQ(text.rfind("panicked at a.cpp:1:1:\nfirst\n\npanicked at ", 0), 0u) << text;
  EXPECT_NE(text.find("panic_test.cpp:"), std::string::npos);
  EXPECT_TRUE(text.ends_with(":\nsecond\n\n")) << text;
}

TEST(Panic, UncaughtExceptionIsReported) {
  testing::TempDir tmp;
  const auto log = tmp / "mirvol-panic.log";
  EXPECT_EXIT(
      {
        install_panic_hook(log);
        // An exception escaping a thread's body ends in std::terminate.
        std::thread([] { throw std::runtime_error("nobody caught me"); }).join();
      },
      ::testing::ExitedWithCode(101), "nobody caught me");
  EXPECT_NE(testing::read_file(log).find("nobody caught me"), std::string::npos);
}

TEST(Panic, MissingFolderCreatesNothing) {
  testing::TempDir tmp;
  const auto log = tmp / "absent/mirvol-panic.log";
  EXPECT_EXIT(
      {
        install_panic_hook(log);
        panic("x");
      },
      ::testing::ExitedWithCode(101), "panicked at");
  EXPECT_FALSE(std::filesystem::exists(tmp / "absent"));
}

TEST(Panic, DialogShowsTheTextWithCopyHint) {
  std::string caption, text;
  set_message_box_presenter([&](const std::string& c, const std::string& t) {
    caption = c;
    text = t;
  });
  report_panic_text("panicked at x:1:2:\nboom");
  set_message_box_presenter({});
  EXPECT_EQ(caption, "Mirvol: Runtime Error");
  EXPECT_EQ(text, "panicked at x:1:2:\nboom\n\nPress Ctrl-C to Copy");
}

TEST(ThreadName, KernelNameIsCutAtFifteenBytesOnACharacterBoundary) {
  EXPECT_EQ(kernel_thread_name("PTY reader"), "PTY reader");
  EXPECT_EQ(kernel_thread_name("mirvol-wsl-guest-warmup"), "mirvol-wsl-gues");
  // "abcdefghijklmn" + "é" (2 bytes) = 16 bytes: the é does not fit whole.
  EXPECT_EQ(kernel_thread_name("abcdefghijklmn\xC3\xA9"), "abcdefghijklmn");
}

}  // namespace
}  // namespace tivask
