#pragma once
// A program to start: the program text alone, or with an argument list.

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace tivask::config {

struct Program {
  std::string program;
  // Present for the table form (even when empty); a bare string has none.
  std::optional<std::vector<std::string>> args;

  const std::vector<std::string>& arguments() const;
  friend bool operator==(const Program&, const Program&) = default;
};

// A string, or a table with `program` and optional `args`.
Result<Program> read_program(const toml::node& value);

// The table form alone, with the reader's messages.
Result<Program> read_program_table(const toml::node& value);

}  // namespace tivask::config
