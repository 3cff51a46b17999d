#include "tivask_app/config/program.h"

#include <fmt/format.h>

#include "tivask_app/config/toml_value_text.h"

namespace tivask::config {

const std::vector<std::string>& Program::arguments() const {
  static const std::vector<std::string> none;
  return args ? *args : none;
}

Result<Program> read_program_table(const toml::node& value) {
  const auto* table = value.as_table();
  if (!table) return fail(invalid_type(value, "struct WithArgs"));
  Program out;
  bool has_program = false;
  out.args.emplace();
  for (const auto& [key, member] : *table) {
    if (key.str() == "program") {
      const auto* text = member.as_string();
      if (!text) return fail(invalid_type(member, "a string"));
      out.program = text->get();
      has_program = true;
    } else if (key.str() == "args") {
      const auto* list = member.as_array();
      if (!list) return fail(invalid_type(member, "a sequence"));
      for (const auto& element : *list) {
        const auto* text = element.as_string();
        if (!text) return fail(invalid_type(element, "a string"));
        out.args->push_back(text->get());
      }
    } else {
      return fail(unknown_field(key.str(), "`program`, `args`"));
    }
  }
  if (!has_program) return fail(Error::invalid_data("missing field `program`"));
  return out;
}

Result<Program> read_program(const toml::node& value) {
  if (const auto* text = value.as_string()) return Program{text->get(), std::nullopt};
  if (auto table = read_program_table(value)) return table;
  return fail(Error::invalid_data("data did not match any variant of untagged enum Program"));
}

}  // namespace tivask::config
