#include "tivask_app/main/cli_command.h"

#include <utility>

namespace tivask::app {

namespace {

using cli::Matches;

template <class E>
E enum_from(const std::vector<cli::Choice>& choices, const std::string& word) {
  return static_cast<E>(choice_index(choices, word).value_or(0));
}

std::optional<std::filesystem::path> optional_path(const Matches& m, const std::string& id) {
  if (auto v = m.one(id)) return std::filesystem::path(*v);
  return std::nullopt;
}


Result<std::uint64_t> timeout_of(const Matches& m) { return m.required_u64("timeout_ms"); }

// The chosen verb of a level: its name and its matches, or the missing-verb failure.
Result<std::pair<std::string, Matches*>> verb_of(Matches& level) {
  if (!level.subcommand) return fail(cli::missing_subcommand());
  return std::pair<std::string, Matches*>{level.subcommand_name, level.subcommand.get()};
}

Result<WindowResourceOptions> window_options(Matches& m) {
  auto verb = verb_of(m);
  if (!verb) return fail(verb.error());
  auto& [name, v] = *verb;
  if (name != "close") return fail(cli::unrecognized_subcommand(name));
  WindowCloseOptions o;
  auto window = v->required_u64("window");
  if (!window) return fail(window.error());
  o.window = *window;
  o.pretty = v->flag("pretty");
  auto timeout = timeout_of(*v);
  if (!timeout) return fail(timeout.error());
  o.timeout_ms = *timeout;
  return WindowResourceOptions{o};
}

Result<TabResourceOptions> tab_options(Matches& m) {
  auto verb = verb_of(m);
  if (!verb) return fail(verb.error());
  auto& [name, v] = *verb;
  auto tab = v->required_u64("tab");
  if (!tab) return fail(tab.error());
  // Fields are taken in declared order, so the first absent one is named.
  auto finish = [&](auto record) -> Result<TabResourceOptions> {
    auto window = v->required_u64("window");
    if (!window) return fail(window.error());
    record.window = *window;
    record.pretty = v->flag("pretty");
    auto timeout = timeout_of(*v);
    if (!timeout) return fail(timeout.error());
    record.timeout_ms = *timeout;
    return TabResourceOptions{record};
  };
  if (name == "close") return finish(TabCloseOptions{*tab});
  if (name == "rename") {
    auto text = v->required_text("name");
    if (!text) return fail(text.error());
    return finish(TabRenameOptions{*tab, std::move(*text)});
  }
  if (name == "move") {
    auto to = v->required_u64("to");
    if (!to) return fail(to.error());
    return finish(TabMoveOptions{*tab, *to});
  }
  return fail(cli::unrecognized_subcommand(name));
}

Result<ConfigOptions> config_options(Matches& m) {
  auto verb = verb_of(m);
  if (!verb) return fail(verb.error());
  auto& [name, v] = *verb;
  if (name == "check") return ConfigOptions{ConfigCheckOptions{optional_path(*v, "config_file")}};
  if (name == "init") {
    ConfigInitOptions o;
    o.config_file = optional_path(*v, "config_file");
    auto language = v->required_text("language");
    if (!language) return fail(language.error());
    o.language = enum_from<CommentLanguage>(comment_language_choices(), *language);
    o.force = v->flag("force");
    return ConfigOptions{o};
  }
  return fail(cli::unrecognized_subcommand(name));
}

}  // namespace

const std::vector<std::string>& subcommand_names() {
  static const std::vector<std::string> names{"predict", "view",    "ctl",    "env",   "window",
                                              "tab",     "pane",    "agent",  "migrate", "config",
                                              "plugin",  "theme",   "notify-test", "setup-ai", "ssh"};
  return names;
}

Result<native_view_cli::Options> view_options_from_matches(const Matches& m) {
  native_view_cli::Options o;
  o.command = m.all("command");
  o.input = optional_path(m, "input");
  o.native = m.flag("native");
  o.plain = m.flag("plain");
  auto kind = m.required_text("kind");
  if (!kind) return fail(kind.error());
  o.kind = enum_from<ViewKind>(view_kind_choices(), *kind);
  return o;
}

Result<CliCommand> cli_command_from_matches(Matches& top) {
  if (!top.subcommand) return fail(cli::missing_subcommand());
  const std::string name = top.subcommand_name;
  // The sub-command's matches are released when the extraction ends.
  std::unique_ptr<Matches> owned = std::move(top.subcommand);
  Matches& m = *owned;
  if (name == "predict") {
    auto agent = m.required_text("agent");
    if (!agent) return fail(agent.error());
    return predict::Options{enum_from<AgentKind>(agent_kind_choices(), *agent), m.all("args")};
  }
  if (name == "view") {
    auto o = view_options_from_matches(m);
    if (!o) return fail(o.error());
    return std::move(*o);
  }
  if (name == "ctl") {
    auto timeout = timeout_of(m);
    if (!timeout) return fail(timeout.error());
    return ControlOptions{m.flag("pretty"), *timeout, m.all("args")};
  }
  if (name == "env") {
    auto timeout = timeout_of(m);
    if (!timeout) return fail(timeout.error());
    return EnvOptions{m.flag("pretty"), *timeout};
  }
  if (name == "window") {
    auto o = window_options(m);
    if (!o) return fail(o.error());
    return *o;
  }
  if (name == "tab") {
    auto o = tab_options(m);
    if (!o) return fail(o.error());
    return *o;
  }
  if (name == "pane") return PaneOptions{m.all("args")};
  if (name == "agent") return AgentOptions{m.all("args")};
  if (name == "migrate")
    return MigrateOptions{optional_path(m, "config_file"), m.flag("dry_run"), m.flag("skip_imports"),
                          m.flag("skip_renames"), m.flag("silent")};
  if (name == "config") {
    auto o = config_options(m);
    if (!o) return fail(o.error());
    return *o;
  }
  if (name == "plugin") return plugin::Options{m.all("args")};
  if (name == "theme") return theme::Options{m.all("args")};
  if (name == "notify-test") return NotifyTestCommand{};
  if (name == "setup-ai") return SetupAiOptions{m.flag("remove"), m.one("ssh"), m.one("wsl"), m.one("wsl_user")};
  if (name == "ssh") return SshOptions{m.all("args")};
  return fail(cli::unrecognized_subcommand(name));
}

}  // namespace tivask::app
