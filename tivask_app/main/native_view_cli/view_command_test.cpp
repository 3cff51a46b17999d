#include "tivask_app/main/native_view_cli/view_command.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/env.h"
#include "testing/test_support.h"
#include "tivask_app/main/native_view_cli/git_capture.h"
#include "tivask_app/main/native_view_cli/native_view_stream.h"
#include "tivask_app/main/native_view_cli/native_view_test_support.h"

namespace tivask::app {
namespace {

using ::testing::ElementsAre;
using tivask::testing::read_file;
using tivask::testing::ScopedEnv;
using tivask::testing::TempDir;
using tivask::testing::write_file;
using testing::decode_frames;
using testing::joined_text;

// Runs the tool with its output in a file and its errors in another.
struct ViewRun {
  int status = 0;
  std::string out;
  std::string err;
};

class ViewFixture : public ::testing::Test {
 protected:
  TempDir dir;

  ViewRun run(native_view_cli::Options options, const std::optional<std::string>& stdin_bytes = std::nullopt) {
    const auto out_path = dir / "out";
    const int out_fd = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::FILE* err = std::tmpfile();
    int in_fd = 0;
    if (stdin_bytes) {
      write_file(dir / "stdin", *stdin_bytes);
      in_fd = ::open((dir / "stdin").c_str(), O_RDONLY | O_CLOEXEC);
    }
    ViewRun r;
    r.status = run_view_command(std::move(options), ViewIo{in_fd, out_fd, err});
    ::close(out_fd);
    if (stdin_bytes) ::close(in_fd);
    std::rewind(err);
    char buffer[4096];
    while (auto n = std::fread(buffer, 1, sizeof buffer, err)) r.err.append(buffer, n);
    std::fclose(err);
    r.out = read_file(out_path);
    return r;
  }

  std::optional<ScopedEnv> path_;

  // A stand-in `git` first on PATH running `script` (bash).
  void fake_git(const std::string& script) {
    const auto bin = dir / "bin";
    std::filesystem::create_directories(bin);
    write_file(bin / "git", "#!/bin/bash\n" + script + "\n");
    std::filesystem::permissions(bin / "git", std::filesystem::perms(0755));
    if (!path_) path_.emplace("PATH", bin.string() + ":" + env_var("PATH").value_or("/usr/bin:/bin"));
  }

  static native_view_cli::Options options(ViewKind kind, bool native, bool plain = false) {
    native_view_cli::Options o;
    o.kind = kind;
    o.native = native;
    o.plain = plain;
    return o;
  }
};

TEST_F(ViewFixture, PlainCopiesBytesUnchanged) {
  write_file(dir / "bad.md", "# t\xff\xfe\n");
  auto o = options(ViewKind::markdown, false, true);
  o.input = dir / "bad.md";
  const auto r = run(o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "# t\xff\xfe\n");
}

TEST_F(ViewFixture, OutputModeFollowsFlagsTerminalAndEnvironment) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  struct Case {
    bool native, plain;
    std::optional<std::string> env;
    bool tty, expected;
  };
  for (const auto& c : std::vector<Case>{{false, false, "1", true, true},
                                         {false, false, "true", true, false},
                                         {false, false, "01", true, false},
                                         {false, false, std::nullopt, true, false},
                                         {false, false, "1", false, false},
                                         {true, false, std::nullopt, false, true},
                                         {false, true, "1", true, false}}) {
    ScopedEnv env("MIRVOL_NATIVE_RESULTS", c.env);
    auto o = options(ViewKind::markdown, c.native, c.plain);
    const int fd = c.tty ? slave : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    EXPECT_EQ(view_output_is_native(o, fd), c.expected) << c.env.value_or("-") << c.tty;
    if (!c.tty) ::close(fd);
  }
  ::close(master);
  ::close(slave);
}

TEST_F(ViewFixture, NativeInputBecomesBeginTextAndEnd) {
  write_file(dir / "notes.md", "# Title\n");
  auto o = options(ViewKind::markdown, true);
  o.input = dir / "notes.md";
  const auto r = run(o);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("\r\x1b]777;mirvol-view;1;"));
  const auto frames = decode_frames(r.out);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].letter, 'B');
  EXPECT_THAT(frames[0].fields, ElementsAre("2", "text/markdown", "notes.md"));
  EXPECT_EQ(joined_text(frames, 'A'), "# Title\n");
  EXPECT_EQ(frames[2].letter, 'E');
  EXPECT_EQ(frames[2].fields[0], "0");
  EXPECT_EQ(frames[0].id, frames[2].id);
  // CR LF follows the Begin frame and nothing else.
  EXPECT_NE(r.out.find("\x07\r\n\x1b]"), std::string::npos);
}

TEST_F(ViewFixture, EmptyStandardInputGivesBeginAndEndOnly) {
  const auto r = run(options(ViewKind::table, true), std::string());
  ASSERT_EQ(r.status, 0);
  const auto frames = decode_frames(r.out);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_THAT(frames[0].fields, ElementsAre("2", "application/json", "stdin"));
  EXPECT_EQ(frames[1].letter, 'E');
}

TEST_F(ViewFixture, NativeInputLimitsAndEncoding) {
  struct Case {
    std::string input;
    int status;
    std::string err;
  };
  const std::vector<Case> cases{
      {std::string(kNativeInputLimit, 'a'), 0, ""},
      {std::string(kNativeInputLimit + 1, 'a'), 1,
       "mirvol view: native input exceeds 4 MiB; use --plain or split the dataset\n"},
      {"ok \xff", 1, "mirvol view: input must be UTF-8\n"},
  };
  for (const auto& c : cases) {
    const auto r = run(options(ViewKind::table, true), c.input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");  // no frame at all
    }
  }
}

TEST_F(ViewFixture, ClosedOutputIsReportedAndStopsGit) {
  fake_git("while true; do echo line; done");
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ::close(fds[0]);
  auto o = options(ViewKind::git, true);
  o.command = {"git", "log"};
  std::FILE* err = std::tmpfile();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(run_view_command(o, ViewIo{0, fds[1], err}), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  ::close(fds[1]);
  std::rewind(err);
  char text[256] = {};
  std::fread(text, 1, sizeof text - 1, err);
  std::fclose(err);
  EXPECT_STREQ(text, "mirvol view: Broken pipe (os error 32)\n");
}

TEST_F(ViewFixture, MissingInputFileIsReported) {
  auto o = options(ViewKind::markdown, true);
  o.input = dir / "missing.md";
  const auto r = run(o);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("mirvol view: ")) << r.err;
  EXPECT_THAT(r.err, ::testing::HasSubstr("No such file or directory"));
}

TEST(NativeViewStream, TextIsCutIntoPiecesOnCharacterBoundaries) {
  TempDir dir;
  const auto path = dir / "out";
  auto write = [&](const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_TRUE(native_view_write_text(NativeViewStream{fd, 7}, text, 0));
    ::close(fd);
    std::vector<std::size_t> sizes;
    for (const auto& f : decode_frames(read_file(path))) sizes.push_back(f.fields[0].size());
    return sizes;
  };
  EXPECT_THAT(write(std::string(40000, 'a')), ElementsAre(16384, 16384, 7232));
  // A three-byte character over byte 16,384 goes whole into the second piece.
  std::string straddle(16383, 'a');
  straddle += "\xe2\x82\xac" "b";
  EXPECT_THAT(write(straddle), ElementsAre(16383, 4));
}

TEST(NativeViewStream, TitlesLoseControlCharactersAndStopAt256Bytes) {
  EXPECT_EQ(sanitize_view_title("a\tb\x1b" "c\xc2\x85" "d\x7f"), "abcd");
  EXPECT_EQ(sanitize_view_title(std::string(300, 'x')), std::string(256, 'x'));
  // A character that would pass the limit is left out whole.
  EXPECT_EQ(sanitize_view_title(std::string(255, 'x') + "\xc3\xa9"), std::string(255, 'x'));
}

TEST(GitProgram, FileNameIsGitWhateverTheCaseOrFolder) {
  EXPECT_TRUE(is_git_program("git"));
  EXPECT_TRUE(is_git_program("GIT"));
  EXPECT_TRUE(is_git_program("C:\\Program Files\\Git\\bin\\git.exe"));
  EXPECT_TRUE(is_git_program("/usr/bin/git"));
  EXPECT_FALSE(is_git_program("gitk"));
  EXPECT_FALSE(is_git_program("git-lfs"));
}

TEST_F(ViewFixture, CommandCaptureNeedsKindGitAndTheGitProgram) {
  for (const auto& [kind, program] : std::vector<std::pair<ViewKind, std::string>>{{ViewKind::markdown, "git"},
                                                                                   {ViewKind::git, "gitk"}}) {
    auto o = options(kind, true);
    o.command = {program, "status"};
    const auto r = run(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "mirvol view: command capture requires --type git -- git <arguments>\n");
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(ViewFixture, GitRunsInTheCLocaleWithItsStreamsApart) {
  fake_git(R"(echo "out $LC_ALL $LANG"; echo "Receiving objects: 50%" >&2; echo "args: $*"; exit 3)");
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  auto o = options(ViewKind::git, true);
  o.command = {"git", "fetch", "--progress"};
  const auto r = run(o);
  EXPECT_EQ(r.status, 3) << r.err;
  const auto frames = decode_frames(r.out);
  ASSERT_GE(frames.size(), 3u);
  EXPECT_THAT(frames.front().fields, ElementsAre("2", "text/x-git-progress", "git fetch --progress"));
  EXPECT_EQ(joined_text(frames, 'A'), "out C C\nargs: fetch --progress\n");
  EXPECT_EQ(joined_text(frames, 'S'), "Receiving objects: 50%\n");
  EXPECT_EQ(frames.back().letter, 'E');
  EXPECT_EQ(frames.back().fields[0], "3");
}

TEST_F(ViewFixture, GitOutputThatIsNotUtf8EndsWithCodeOne) {
  struct Case {
    std::string script, message;
  };
  for (const auto& c : std::vector<Case>{{R"(printf 'ok\xc3')", "incomplete UTF-8 output"},
                                         {R"(printf 'ok\xff'; sleep 5)", "Git output must be UTF-8"}}) {
    fake_git(c.script);
    auto o = options(ViewKind::git, true);
    o.command = {"git"};
    const auto started = std::chrono::steady_clock::now();
    const auto r = run(o);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << "the child was not killed";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "mirvol view: " + c.message + "\n");
    const auto frames = decode_frames(r.out);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().letter, 'E');
    EXPECT_EQ(frames.back().fields[0], "1");
  }
}

TEST_F(ViewFixture, LargeOutputAndLingeringChildrenDoNotHang) {
  // Far more than the channel holds, then a helper that keeps the pipes open.
  fake_git("head -c 3000000 /dev/zero | tr '\\0' a; (sleep 30 &); exit 0");
  auto o = options(ViewKind::git, true);
  o.command = {"git"};
  const auto started = std::chrono::steady_clock::now();
  const auto r = run(o);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(r.status, 0) << r.err;
  const auto frames = decode_frames(r.out);
  EXPECT_EQ(joined_text(frames, 'A').size(), 3000000u);
  EXPECT_EQ(frames.back().fields[0], "0");
}

TEST_F(ViewFixture, WithoutNativeOutputGitInheritsTheStreams) {
  fake_git("exit 5");
  auto o = options(ViewKind::git, false, true);
  o.command = {"git", "status"};
  EXPECT_EQ(run(o).status, 5);
}

}  // namespace
}  // namespace tivask::app
