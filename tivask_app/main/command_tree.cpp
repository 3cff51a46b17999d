#include "tivask_app/main/command_tree.h"

#include "tivask_app/main/options.h"
#include "tivask_app/main/pending_verb_trees.h"
#include "tivask_app/main/value_enums.h"

namespace tivask::app {

namespace {

using cli::Arg;
using cli::ArgKind;
using cli::Command;
using cli::ValueType;

Command make_command(std::string name, std::string about) {
  Command c;
  c.name = std::move(name);
  c.about = std::move(about);
  return c;
}

Arg with_default(Arg a, std::string value) {
  a.default_value = std::move(value);
  return a;
}

Arg required(Arg a) {
  a.required = true;
  return a;
}

Arg trailing_list(std::string id, std::string value_name, ValueType type, std::string help) {
  Arg a = cli::positional(std::move(id), std::move(value_name), std::move(type), std::move(help));
  a.kind = ArgKind::trailing;
  return a;
}

Arg timeout_option(std::string help) {
  return with_default(cli::option("timeout_ms", "timeout-ms", "TIMEOUT_MS", ValueType::u64(), std::move(help)), "30000");
}

// A command that needs a verb (alone it shows its help), its verbs added by `build`.
void append_verb_command(Command& parent, Command c, Command& (*build)(Command&) = nullptr) {
  if (build) build(c);
  c.subcommand_required = true;
  parent.subcommand(std::move(c));
}


constexpr const char* kShellLongHelp =
    "Start a detected shell or an imported terminal profile by its settings id.\n"
    "\n"
    "Uses the same id as the `shell` setting: `powershell` (Windows PowerShell), `pwsh` (PowerShell 7, when "
    "detected), `cmd`, `wsl:Ubuntu`, or an imported profile's `profile:<shell-id>|<profile-id>` from "
    "terminal_profiles.json. Luau config.profiles names and shell_id fields do not register ids here. To supply a "
    "program and custom arguments directly, use -e instead.\n"
    "\n"
    "An id that no longer resolves still starts `wsl.exe` for `wsl:<distro>` rather than silently falling back to "
    "the default shell.";

constexpr const char* kGpuShellHelp = "Launch the GPU UI shell as the main window";
constexpr const char* kGpuShellLongHelp =
    "Launch the GPU UI shell as the main window.\n"
    "\n"
    "From release 1.1.0 on the GUI already defaults to this shell; the flag stays accepted so that existing "
    "launchers and scripts keep working.";

}  // namespace

Command& add_short_output_args(Command& command) {
  return command.arg(cli::flag("pretty", "pretty", "Pretty-print the JSON response. Output is JSON either way"));
}

Command& add_window_options(Command& c) {
  Arg directory = cli::positional("directory", "DIRECTORY", ValueType::path(),
                                  "Open a directory supplied by the desktop file manager");
  directory.conflicts = {"working_directory"};
  c.arg(directory);
  c.arg(cli::option("working_directory", "working-directory", "WORKING_DIRECTORY", ValueType::path(),
                    "Start the shell in the specified working directory"));
  Arg shell = cli::option("shell", "shell", "ID", ValueType::text(),
                          "Start a detected shell or an imported terminal profile by its settings id");
  shell.long_help = kShellLongHelp;
  shell.conflicts = {"command"};
  c.arg(shell);
  c.arg(cli::flag("hold", "hold", "Remain open after child process exit"));
  Arg command = cli::option("command", "command", "COMMAND", ValueType::text(),
                            "Command and args to execute (must be last argument)");
  command.kind = ArgKind::greedy;
  command.short_name = 'e';
  command.conflicts = {"shell"};
  c.arg(command);
  Arg title = cli::option("title", "title", "TITLE", ValueType::text(), "Defines the window title [default: Mirvol]");
  title.short_name = 'T';
  title.hidden_shorts = {'t'};
  c.arg(title);
  c.arg(cli::option("class", "class", "general> | <general>,<instance", ValueType::custom([](std::string_view v) {
                      auto parsed = parse_window_class(v);
                      return parsed ? std::nullopt : std::optional<std::string>(parsed.error().message);
                    }),
                    "Defines window class/app_id on X11/Wayland [default: Mirvol]"));
  Arg option = cli::option("option", "option", "OPTION", ValueType::text(),
                           "Override configuration file options [example: 'cursor.style=\"Beam\"']");
  option.kind = ArgKind::multiple;
  option.short_name = 'o';
  c.arg(option);
  return c;
}

Command& add_tab_subcommands(Command& tab) {
  auto index = [](std::string help) {
    return required(cli::positional("tab", "TAB", ValueType::u64(), std::move(help)));
  };
  auto finish = [](Command& verb) {
    verb.arg(required(cli::option("window", "window", "WINDOW", ValueType::u64(), "Window containing the tab")));
    add_short_output_args(verb);
    verb.arg(timeout_option(""));
  };
  Command close = make_command("close", "Close an idle tab");
  close.arg(index("Zero-based tab index from the runtime snapshot"));
  finish(close);
  Command rename = make_command("rename", "Set a tab's custom name. Pass an empty name to restore the generated title");
  rename.arg(index("Zero-based tab index from the runtime snapshot"));
  rename.arg(required(cli::positional("name", "NAME", ValueType::text(),
                                      "New custom name. An empty string restores the generated title")));
  finish(rename);
  Command move = make_command("move", "Move a tab to another index in the same window");
  move.arg(index("Current zero-based tab index"));
  move.arg(required(cli::positional("to", "TO", ValueType::u64(), "Destination zero-based tab index in the same window")));
  finish(move);
  tab.subcommand(std::move(close)).subcommand(std::move(rename)).subcommand(std::move(move));
  return tab;
}

Command& add_view_arguments(Command& view) {
  Arg kind = required(cli::option("kind", "type", "KIND", ValueType::one_of(view_kind_choices()),
                                  "Native renderer: Markdown, JSON/NDJSON table, or Git progress"));
  view.arg(kind);
  Arg input = cli::positional("input", "INPUT", ValueType::path(), "UTF-8 input file; omit to read standard input");
  input.conflicts = {"command"};
  view.arg(input);
  Arg native = cli::flag("native", "native", "Force native output, for a compatible remote terminal");
  native.conflicts = {"plain"};
  view.arg(native);
  view.arg(cli::flag("plain", "plain", "Print original text instead of the native view protocol"));
  Arg command = cli::positional("command", "COMMAND", ValueType::raw(),
                                "Run Git with separately captured stdout/stderr; e.g. -- git fetch --progress");
  command.kind = ArgKind::after_dash;
  command.conflicts = {"input"};
  view.arg(command);
  return view;
}

Command& add_cli_subcommands(Command& top) {
  {
    Command c = make_command("predict", "Start a native AI agent with process-local Mirvol prompt predictions");
    c.arg(required(cli::positional("agent", "AGENT", ValueType::one_of(agent_kind_choices()), "")));
    c.arg(trailing_list("args", "ARGS", ValueType::raw(), "Arguments forwarded unchanged to the native agent"));
    top.subcommand(std::move(c));
  }
  {
    Command c = make_command("view", "Render Markdown, JSON tables, or Git progress in the current terminal");
    add_view_arguments(c);
    top.subcommand(std::move(c));
  }
  {
    Command c = make_command("ctl",
                             "Agent-oriented terminal control: split panes, run commands, start Codex/Claude, send "
                             "prompts, wait for state changes, and read verified terminal output");
    Arg pretty = cli::flag("pretty", "pretty", "Pretty-print one-shot JSON responses. Streaming subscriptions stay JSON Lines");
    pretty.global = true;
    Arg timeout = timeout_option("Maximum time to wait for a command response");
    timeout.global = true;
    c.arg(pretty).arg(timeout);
    append_verb_command(top, std::move(c), add_ctl_subcommands);
  }
  {
    Command c = make_command("env",
                             "Report this pane's terminal identity, the control-plane path, and every command available "
                             "to it. Answers even with no runtime reachable, so an agent can always discover what it has "
                             "instead of guessing");
    add_short_output_args(c);
    c.arg(timeout_option("Maximum time to wait for the runtime probe. The environment half of the answer is reported regardless"));
    top.subcommand(std::move(c));
  }
  {
    Command c = make_command("window", "Control terminal windows");
    Command close = make_command("close", "Close an idle window. Busy panes require confirmation in the GUI instead");
    close.arg(required(cli::positional("window", "WINDOW", ValueType::u64(), "Window id from `mirvol pane list`")));
    add_short_output_args(close);
    close.arg(timeout_option(""));
    c.subcommand(std::move(close));
    append_verb_command(top, std::move(c));
  }
  append_verb_command(top, make_command("tab", "Control tabs within one terminal window"), add_tab_subcommands);
  append_verb_command(top, make_command("pane", "Inspect and drive terminal panes: list, read, send, paste, wait, and change layout"), add_pane_subcommands);
  append_verb_command(top, make_command("agent", "Inspect and drive the AI agents running in panes: list, send, read, wait"), add_agent_subcommands);
  {
    Command c = make_command("migrate", "Migrate the configuration file");
    Arg file = cli::option("config_file", "config-file", "CONFIG_FILE", ValueType::path(), "Path to the configuration file");
    file.short_name = 'c';
    Arg dry = cli::flag("dry_run", "dry-run", "Only output TOML config to STDOUT");
    dry.short_name = 'd';
    Arg imports = cli::flag("skip_imports", "skip-imports", "Do not recurse over imports");
    imports.short_name = 'i';
    Arg silent = cli::flag("silent", "silent", "Do not output to STDOUT");
    silent.short_name = 's';
    c.arg(file).arg(dry).arg(imports);
    c.arg(cli::flag("skip_renames", "skip-renames", "Do not move renamed fields to their new location"));
    c.arg(silent);
    top.subcommand(std::move(c));
  }
  {
    Command c = make_command("config", "Validate or create the Mirvol configuration");
    Command check = make_command("check", "Validate a Luau, TOML, or YAML configuration without opening the GUI");
    check.arg(cli::option("config_file", "config-file", "CONFIG_FILE", ValueType::path(),
                          "Configuration file to validate; otherwise use normal discovery"));
    Command init = make_command("init", "Create an annotated Luau configuration template");
    init.arg(cli::option("config_file", "config-file", "CONFIG_FILE", ValueType::path(),
                         "Luau configuration path; otherwise use the platform user config directory"));
    init.arg(with_default(cli::option("language", "language", "LANGUAGE", ValueType::one_of(comment_language_choices()),
                                      "Comment language for the generated template"),
                          "system"));
    init.arg(cli::flag("force", "force", "Back up and replace an existing configuration"));
    c.subcommand(std::move(check)).subcommand(std::move(init));
    append_verb_command(top, std::move(c));
  }
  append_verb_command(top, make_command("plugin", "Check or invoke a local plugin package without starting a GUI or plugin daemon"), add_plugin_args);
  append_verb_command(top, make_command("theme", "Export, verify, or import a portable ZIP theme package"), add_theme_args);
  top.subcommand(make_command("notify-test", "Test system notification (toast) delivery"));
  {
    Command c = make_command("setup-ai",
                             "Install (or --remove) AI hooks plus the Mirvol Runtime Skill for Codex and Claude Code");
    c.arg(cli::flag("remove", "remove",
                    "Remove Mirvol-managed hooks for every supported agent and preserve other integrations. Without "
                    "this flag, enable Claude Code and Codex plus agents explicitly enabled in settings"));
    Arg ssh = cli::option("ssh", "ssh", "DESTINATION", ValueType::text(),
                          "Install or remove hooks on an SSH host (alias or user@host)");
    ssh.conflicts = {"wsl"};
    c.arg(ssh);
    c.arg(cli::option("wsl", "wsl", "DISTRIBUTION", ValueType::text(),
                      "Install or remove hooks in a WSL distribution's own user configuration"));
    Arg user = cli::option("wsl_user", "wsl-user", "USER", ValueType::text(),
                           "WSL user; defaults to that distribution's configured user");
    user.requires_ids = {"wsl"};
    c.arg(user);
    top.subcommand(std::move(c));
  }
  {
    Command c = make_command("ssh",
                             "SSH with Mirvol shell integration bootstrapped on the remote host, so tab icons / spinner "
                             "/ cwd track the program running over the connection (claude, vim, cargo…). All arguments "
                             "are forwarded to the system `ssh`");
    c.arg(trailing_list("args", "ARGS", ValueType::text(),
                        "All arguments forwarded verbatim to `ssh` (destination and flags)"));
    top.subcommand(std::move(c));
  }
  return top;
}

Command build_top_level_command(const std::string& version) {
  Command c;
  c.name = "Mirvol";
  c.arg(cli::flag("print_events", "print-events", "Print all events to STDOUT"));
  Arg ref_test = cli::flag("ref_test", "ref-test", "Generates ref test");
  ref_test.conflicts = {"daemon"};
  c.arg(ref_test);
  c.arg(cli::option("embed", "embed", "EMBED", ValueType::text(),
                    "X11 window ID to embed Mirvol within (decimal or hexadecimal with \"0x\" prefix)"));
  Arg gpu = cli::flag("gpu_shell", "gpu-shell", kGpuShellHelp);
  gpu.long_help = kGpuShellLongHelp;
  c.arg(gpu);
  Arg login = cli::flag("launched_at_login", "launched-at-login", "Identify a launch from the per-user login item");
  login.hidden = true;
  c.arg(login);
  c.arg(cli::option("config_file", "config-file", "CONFIG_FILE", ValueType::path(),
                    "Specify an alternative configuration file."));
  Arg quiet = cli::flag("quiet", "", "Reduces the level of verbosity (the min level is -qq)");
  quiet.kind = ArgKind::count;
  quiet.short_name = 'q';
  quiet.conflicts = {"verbose"};
  Arg verbose = cli::flag("verbose", "", "Increases the level of verbosity (the max level is -vvv)");
  verbose.kind = ArgKind::count;
  verbose.short_name = 'v';
  verbose.conflicts = {"quiet"};
  c.arg(quiet).arg(verbose);
  c.arg(cli::flag("daemon", "daemon", "Do not spawn an initial window"));
  add_window_options(c);
  add_cli_subcommands(c);
  c.display_name = "Mirvol";
  c.usage_name = "mirvol";
  c.about = "Mirvol — a GPU-accelerated terminal emulator";
  c.version = version;
  return c;
}

}  // namespace tivask::app
