#include "tivask_app/main/options.h"

namespace tivask::app {

Result<WindowClass> parse_window_class(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return WindowClass{std::string(text), std::string(text)};
  const auto instance = text.substr(comma + 1);
  if (instance.find(',') != std::string_view::npos) return fail(Error::invalid_data("Too many parameters"));
  return WindowClass{std::string(text.substr(0, comma)), std::string(instance)};
}

Options options_from_matches(const cli::Matches& m) {
  auto path = [&m](const char* id) -> std::optional<std::filesystem::path> {
    if (auto v = m.one(id)) return std::filesystem::path(*v);
    return std::nullopt;
  };
  Options o;
  o.print_events = m.flag("print_events");
  o.ref_test = m.flag("ref_test");
  o.embed = m.one("embed");
  o.gpu_shell = m.flag("gpu_shell");
  o.launched_at_login = m.flag("launched_at_login");
  o.config_file = path("config_file");
  o.quiet = static_cast<std::uint8_t>(m.count("quiet"));
  o.verbose = static_cast<std::uint8_t>(m.count("verbose"));
  o.daemon = m.flag("daemon");
  auto& terminal = o.window_options.terminal_options;
  terminal.directory = path("directory");
  terminal.working_directory = path("working_directory");
  terminal.shell = m.one("shell");
  terminal.hold = m.flag("hold");
  terminal.command = m.all("command");
  o.window_options.window_identity.title = m.one("title");
  if (auto cls = m.one("class"))
    if (auto parsed = parse_window_class(*cls)) o.window_options.window_identity.window_class = *parsed;
  o.window_options.option = m.all("option");
  return o;
}

}  // namespace tivask::app
