#include "tivask_app/cli/matches.h"

#include <charconv>

#include "base/decimal.h"
#include "base/panic.h"

namespace tivask::cli {

bool Matches::present(const std::string& id) const { return count(id) > 0; }

unsigned Matches::count(const std::string& id) const {
  auto it = occurrences.find(id);
  return it == occurrences.end() ? 0 : it->second;
}

std::optional<std::string> Matches::one(const std::string& id) const {
  auto it = values.find(id);
  if (it == values.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

std::vector<std::string> Matches::all(const std::string& id) const {
  auto it = values.find(id);
  return it == values.end() ? std::vector<std::string>{} : it->second;
}

Result<std::string> Matches::required_text(const std::string& id) const {
  if (auto v = one(id)) return *v;
  return fail(missing_argument(id));
}

Result<std::uint64_t> Matches::required_u64(const std::string& id) const {
  if (auto v = optional_u64(id)) return *v;
  return fail(missing_argument(id));
}

std::optional<std::uint64_t> Matches::optional_u64(const std::string& id) const {
  const auto it = declared.find(id);
  if (it != declared.end() && it->second != ValueType::Kind::u64)
    panic("Mismatch between definition and access of `" + id + "`: it is not declared as an unsigned integer");
  auto v = one(id);
  return v ? parse_decimal<std::uint64_t>(*v) : std::nullopt;
}

Error missing_argument(const std::string& id) {
  return Error::with_code("missing_required_argument", "the following required argument was not provided: " + id);
}

Error missing_subcommand() {
  return Error::with_code("missing_subcommand", "a subcommand is required but one was not provided");
}

Error unrecognized_subcommand(const std::string& name) {
  return Error::with_code("invalid_subcommand", "the subcommand '" + name + "' wasn't recognized");
}

}  // namespace tivask::cli
