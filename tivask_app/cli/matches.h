#pragma once
// The result of parsing one command level: the values given under each
// argument id (defaults filled in) and the chosen sub-command with its own
// result. Values stay the strings the OS passed; the parser has already
// checked that each one has its declared type.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_app/cli/command.h"

namespace tivask::cli {

struct Matches {
  std::map<std::string, std::vector<std::string>> values;
  std::map<std::string, unsigned> occurrences;  // how often each id was typed (0: a default)
  std::string subcommand_name;
  std::unique_ptr<Matches> subcommand;
  // The value type each id of this level was declared with (filled by the
  // parser). Reading an id as another type is a programming fault.
  std::map<std::string, ValueType::Kind> declared;

  bool present(const std::string& id) const;  // typed, not defaulted
  unsigned count(const std::string& id) const;
  bool flag(const std::string& id) const { return count(id) > 0; }
  std::optional<std::string> one(const std::string& id) const;
  std::vector<std::string> all(const std::string& id) const;

  // Typed takers for record extraction: "the following required argument was
  // not provided: <id>" when absent.
  Result<std::string> required_text(const std::string& id) const;
  Result<std::uint64_t> required_u64(const std::string& id) const;
  std::optional<std::uint64_t> optional_u64(const std::string& id) const;
};

Error missing_argument(const std::string& id);
Error missing_subcommand();
Error unrecognized_subcommand(const std::string& name);

}  // namespace tivask::cli
