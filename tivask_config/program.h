#pragma once
// A program to run: one text, or `program` with `args`.

#include <nlohmann/json_fwd.hpp>
#include <toml++/toml.h>

#include <string>
#include <vector>

#include "base/error.h"

namespace tivask::config {

struct Program {
  std::string program;
  std::vector<std::string> args;
  bool with_args = false;  // written as a table (WithArgs) rather than a text (Just)

  static Program just(std::string program) { return {std::move(program), {}, false}; }
  static Program with(std::string program, std::vector<std::string> args) {
    return {std::move(program), std::move(args), true};
  }
  bool operator==(const Program&) const = default;
};

inline constexpr std::string_view kProgramMismatch = "data did not match any variant of untagged enum Program";

Result<Program> read_program(const toml::node& value);
Result<Program> program_from_json(const nlohmann::json& value);
// Members in the order `program`, `args`; `args` is written even when empty.
nlohmann::ordered_json program_to_json(const Program& program);

}  // namespace tivask::config
