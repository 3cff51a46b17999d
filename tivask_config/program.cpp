#include "tivask_config/program.h"

#include <nlohmann/json.hpp>

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

Error mismatch() { return read_error(std::string(kProgramMismatch)); }

}  // namespace

Result<Program> read_program(const toml::node& value) {
  if (const auto* s = value.as_string()) return Program::just(s->get());
  const auto* table = value.as_table();
  if (table == nullptr) return fail(mismatch());
  Program out = Program::with({}, {});
  bool has_program = false;
  for (const auto& [key, node] : *table) {
    if (key.str() == "program") {
      const auto* s = node.as_string();
      if (s == nullptr) return fail(mismatch());
      out.program = s->get();
      has_program = true;
    } else if (key.str() == "args") {
      const auto* array = node.as_array();
      if (array == nullptr) return fail(mismatch());
      for (const auto& element : *array) {
        const auto* arg = element.as_string();
        if (arg == nullptr) return fail(mismatch());
        out.args.push_back(arg->get());
      }
    } else {
      return fail(mismatch());
    }
  }
  if (!has_program) return fail(mismatch());
  return out;
}

Result<Program> program_from_json(const nlohmann::json& value) {
  if (value.is_string()) return Program::just(value.get<std::string>());
  if (!value.is_object()) return fail(mismatch());
  Program out = Program::with({}, {});
  bool has_program = false;
  for (const auto& [key, member] : value.items()) {
    if (key == "program" && member.is_string()) {
      out.program = member.get<std::string>();
      has_program = true;
    } else if (key == "args" && member.is_array()) {
      for (const auto& arg : member) {
        if (!arg.is_string()) return fail(mismatch());
        out.args.push_back(arg.get<std::string>());
      }
    } else {
      return fail(mismatch());
    }
  }
  if (!has_program) return fail(mismatch());
  return out;
}

nlohmann::ordered_json program_to_json(const Program& program) {
  if (!program.with_args) return program.program;
  nlohmann::ordered_json out;
  out["program"] = program.program;
  out["args"] = program.args;
  return out;
}

}  // namespace tivask::config
