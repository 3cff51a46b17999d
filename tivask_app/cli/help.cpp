#include "tivask_app/cli/help.h"

#include <algorithm>

#include <fmt/format.h>

namespace tivask::cli {

namespace {

struct Entry {
  std::string left;
  std::string text;
};

std::string program_name(const std::vector<const Command*>& path) {
  const Command& root = *path.front();
  std::string name = root.usage_name.empty() ? root.name : root.usage_name;
  for (std::size_t i = 1; i < path.size(); ++i) name += " " + path[i]->name;
  return name;
}

std::string positional_form(const Arg& a) {
  std::string name = "<" + a.value_name + ">";
  switch (a.kind) {
    case ArgKind::trailing:
      return a.required ? name + "..." : "[" + a.value_name + "]...";
    case ArgKind::after_dash:
      return "[-- " + name + "...]";
    default:
      return a.required ? name : "[" + a.value_name + "]";
  }
}

std::string option_form(const Arg& a) {
  std::string left;
  if (a.short_name) {
    left = fmt::format("-{}", a.short_name);
    if (!a.long_name.empty()) left += ", --" + a.long_name;
  } else {
    left = "    --" + a.long_name;
  }
  if (a.takes_value()) {
    left += " <" + a.value_name + ">";
    if (a.kind == ArgKind::multiple || a.kind == ArgKind::greedy) left += "...";
  } else if (a.kind == ArgKind::count) {
    left += "...";
  }
  return left;
}

std::string arg_text(const Arg& a, bool long_form) {
  std::string text = long_form && !a.long_help.empty() ? a.long_help : a.help;
  auto append = [&text](const std::string& more) { text += text.empty() ? more : " " + more; };
  if (a.default_value) append("[default: " + *a.default_value + "]");
  if (a.type.kind == ValueType::Kind::choice) {
    std::string words;
    for (const auto& c : a.type.choices) words += (words.empty() ? "" : ", ") + c.word;
    append("[possible values: " + words + "]");
  }
  return text;
}

void render_section(std::string& out, const char* title, const std::vector<Entry>& entries, bool long_form) {
  if (entries.empty()) return;
  out += fmt::format("\n{}:\n", title);
  std::size_t width = 0;
  bool blocks = false;  // any multi-paragraph text puts every text under its argument
  for (const auto& e : entries) {
    width = std::max(width, e.left.size());
    blocks = blocks || (long_form && e.text.find('\n') != std::string::npos);
  }
  for (const auto& e : entries) {
    if (blocks) {
      out += "  " + e.left + "\n";
      std::size_t start = 0;
      while (start <= e.text.size()) {
        auto end = e.text.find('\n', start);
        if (end == std::string::npos) end = e.text.size();
        const auto line = e.text.substr(start, end - start);
        out += line.empty() ? "\n" : "          " + line + "\n";
        start = end + 1;
      }
      if (&e != &entries.back()) out += "\n";
    } else if (e.text.empty()) {
      out += "  " + e.left + "\n";
    } else {
      out += fmt::format("  {:<{}}  {}\n", e.left, width, e.text);
    }
  }
}

}  // namespace

std::string render_usage(const std::vector<const Command*>& path) {
  const Command& cmd = *path.back();
  std::string usage = "Usage: " + program_name(path);
  bool has_options = true;  // every command has at least its help flag
  if (has_options) usage += " [OPTIONS]";
  for (const auto& a : cmd.args)
    if (a.required && !a.is_positional()) usage += " " + display_form(a);
  for (const auto& a : cmd.args)
    if (a.is_positional() && !a.hidden) usage += " " + positional_form(a);
  if (!cmd.subcommands.empty() || cmd.accepts_anything)
    usage += cmd.subcommand_required ? " <COMMAND>" : " [COMMAND]";
  return usage;
}

std::string render_help(const std::vector<const Command*>& path, bool long_form) {
  const Command& cmd = *path.back();
  std::string out;
  if (!cmd.about.empty()) out += cmd.about + "\n\n";
  out += render_usage(path) + "\n";

  std::vector<Entry> commands;
  for (const auto& sub : cmd.subcommands) commands.push_back({sub.name, sub.about});
  if (!cmd.subcommands.empty())
    commands.push_back({"help", "Print this message or the help of the given subcommand(s)"});
  render_section(out, "Commands", commands, false);

  std::vector<Entry> positionals, options;
  std::vector<const Arg*> shown;
  for (const auto& a : cmd.args) shown.push_back(&a);
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    for (const auto& a : path[i]->args)
      if (a.global) shown.push_back(&a);
  for (const Arg* a : shown) {
    if (a->hidden) continue;
    if (a->is_positional())
      positionals.push_back({positional_form(*a), arg_text(*a, long_form)});
    else
      options.push_back({option_form(*a), arg_text(*a, long_form)});
  }
  options.push_back({"-h, --help", long_form ? "Print help (see a summary with '-h')" : "Print help (see more with '--help')"});
  if (path.size() == 1 && !cmd.version.empty()) options.push_back({"-V, --version", "Print version"});
  render_section(out, "Arguments", positionals, long_form);
  render_section(out, "Options", options, long_form);
  return out;
}

std::string render_version(const Command& root) {
  return (root.display_name.empty() ? root.name : root.display_name) + " " + root.version + "\n";
}

}  // namespace tivask::cli
