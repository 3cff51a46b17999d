#pragma once
// The typed records of the sub-commands: one variant of CliCommand per
// sub-command, in declaration order, each holding its options record. Built
// from the parse result by cli_command_from_matches; handlers own them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/error.h"
#include "tivask_app/cli/matches.h"
#include "tivask_app/main/value_enums.h"

namespace tivask::app {

namespace predict {
struct Options {
  AgentKind agent = AgentKind::claude;
  std::vector<std::string> args;  // raw, forwarded unchanged
};
}  // namespace predict

namespace native_view_cli {
struct Options {
  std::vector<std::string> command;  // raw values after "--"
  std::optional<std::filesystem::path> input;
  bool native = false;
  bool plain = false;
  ViewKind kind = ViewKind::markdown;
};
}  // namespace native_view_cli

// Records of verb trees that other modules declare; until they do, the
// tokens after the sub-command are kept as they came.
namespace plugin {
struct Options {
  std::vector<std::string> args;
};
}  // namespace plugin
namespace theme {
struct Options {
  std::vector<std::string> args;
};
}  // namespace theme

struct ControlOptions {
  bool pretty = false;
  std::uint64_t timeout_ms = 30000;
  std::vector<std::string> verb_args;
};

struct EnvOptions {
  bool pretty = false;
  std::uint64_t timeout_ms = 30000;
};

struct WindowCloseOptions {
  std::uint64_t window = 0;
  bool pretty = false;
  std::uint64_t timeout_ms = 30000;
};
using WindowCommand = std::variant<WindowCloseOptions>;
struct WindowResourceOptions {
  WindowCommand command;
};

struct TabCloseOptions {
  std::uint64_t tab = 0;
  std::uint64_t window = 0;
  bool pretty = false;
  std::uint64_t timeout_ms = 30000;
};
struct TabRenameOptions {
  std::uint64_t tab = 0;
  std::string name;
  std::uint64_t window = 0;
  bool pretty = false;
  std::uint64_t timeout_ms = 30000;
};
struct TabMoveOptions {
  std::uint64_t tab = 0;
  std::uint64_t to = 0;
  std::uint64_t window = 0;
  bool pretty = false;
  std::uint64_t timeout_ms = 30000;
};
using TabCommand = std::variant<TabCloseOptions, TabRenameOptions, TabMoveOptions>;
struct TabResourceOptions {
  TabCommand command;
};

struct PaneOptions {
  std::vector<std::string> verb_args;
};
struct AgentOptions {
  std::vector<std::string> verb_args;
};

struct MigrateOptions {
  std::optional<std::filesystem::path> config_file;
  bool dry_run = false;
  bool skip_imports = false;
  bool skip_renames = false;
  bool silent = false;
};

struct ConfigCheckOptions {
  std::optional<std::filesystem::path> config_file;
};
struct ConfigInitOptions {
  std::optional<std::filesystem::path> config_file;
  CommentLanguage language = CommentLanguage::system;
  bool force = false;
};
using ConfigCommand = std::variant<ConfigCheckOptions, ConfigInitOptions>;
struct ConfigOptions {
  ConfigCommand command;
};

struct NotifyTestCommand {};

struct SetupAiOptions {
  bool remove = false;
  std::optional<std::string> ssh;
  std::optional<std::string> wsl;
  std::optional<std::string> wsl_user;
};

struct SshOptions {
  std::vector<std::string> args;
};

using CliCommand =
    std::variant<predict::Options, native_view_cli::Options, ControlOptions, EnvOptions, WindowResourceOptions,
                 TabResourceOptions, PaneOptions, AgentOptions, MigrateOptions, ConfigOptions, plugin::Options,
                 theme::Options, NotifyTestCommand, SetupAiOptions, SshOptions>;

// The sub-command names in declaration order (the variant's order).
const std::vector<std::string>& subcommand_names();

// Moves the chosen sub-command's values out of `top` into its record.
Result<CliCommand> cli_command_from_matches(cli::Matches& top);

Result<native_view_cli::Options> view_options_from_matches(const cli::Matches& m);

}  // namespace tivask::app
