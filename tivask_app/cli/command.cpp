#include "tivask_app/cli/command.h"

namespace tivask::cli {

const Command* Command::find_subcommand(std::string_view word) const {
  for (const auto& c : subcommands)
    if (c.name == word) return &c;
  return nullptr;
}

const Arg* Command::find_arg(std::string_view id) const {
  for (const auto& a : args)
    if (a.id == id) return &a;
  return nullptr;
}

std::string display_form(const Arg& a) {
  if (a.is_positional()) return a.required ? "<" + a.value_name + ">" : "[" + a.value_name + "]";
  std::string name = a.long_name.empty() ? std::string("-") + a.short_name : "--" + a.long_name;
  if (a.takes_value()) name += " <" + a.value_name + ">";
  return name;
}

Arg flag(std::string id, std::string long_name, std::string help) {
  Arg a;
  a.id = std::move(id);
  a.kind = ArgKind::flag;
  a.long_name = std::move(long_name);
  a.help = std::move(help);
  return a;
}

Arg option(std::string id, std::string long_name, std::string value_name, ValueType type, std::string help) {
  Arg a;
  a.id = std::move(id);
  a.kind = ArgKind::single;
  a.long_name = std::move(long_name);
  a.value_name = std::move(value_name);
  a.type = std::move(type);
  a.help = std::move(help);
  return a;
}

Arg positional(std::string id, std::string value_name, ValueType type, std::string help) {
  Arg a;
  a.id = std::move(id);
  a.kind = ArgKind::positional;
  a.value_name = std::move(value_name);
  a.type = std::move(type);
  a.help = std::move(help);
  return a;
}

}  // namespace tivask::cli
