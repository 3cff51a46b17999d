#pragma once
// What the loader needs of the Lua configuration runtime, and the result check
// that turns a script's converted value into a configuration.

#include <toml++/toml.h>

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "tivask_config/diagnostics.h"

namespace tivask::config {

struct LuauConfigError {
  enum class Kind { Io, Lua, Value, Diagnostics, Message };
  Kind kind = Kind::Message;
  std::string message;                        // every kind but Diagnostics
  std::vector<ConfigDiagnostic> diagnostics;  // Diagnostics: the fatal ones, in report order

  static LuauConfigError of(Kind kind, std::string message) { return {kind, std::move(message), {}}; }
  // The display text: the message, or the diagnostics' messages one per line.
  std::string text() const;
  // "Message(\"...\")", "Diagnostics([...])".
  std::string debug_text() const;
};

// What a script run hands back: the returned table converted to a value tree
// (a config builder through its store), whether it is read strictly, and the
// module files the script loaded, in the order they were recorded.
struct LuaScriptValue {
  toml::table value;
  bool strict = true;
  std::vector<std::filesystem::path> modules;
};

// The runtime's entry point for the loader: evaluate `source` (byte-order
// mark already dropped) as the configuration script at `path`.
class LuaConfigRunner {
 public:
  virtual ~LuaConfigRunner() = default;
  virtual std::expected<LuaScriptValue, LuauConfigError> run(const std::filesystem::path& path,
                                                             std::string_view source) = 0;
};

inline constexpr std::string_view kLuaUnavailable = "Lua configuration is not available yet";

// The stand-in until the runtime exists: every run fails with kLuaUnavailable.
LuaConfigRunner& unavailable_lua_config_runner();

// Reads the root record from a converted script value inside a diagnostics
// collection. A failed read is a Message error; fatal diagnostics fail with
// Diagnostics; otherwise the record comes back with every diagnostic.
// `read_root` is `Result<Config>(const toml::table&)`.
template <class Config, class ReadRoot>
std::expected<std::pair<Config, std::vector<ConfigDiagnostic>>, LuauConfigError> check_config_result(
    const toml::table& value, bool strict, ReadRoot&& read_root) {
  auto [config, diagnostics] = collect_config_diagnostics(strict, [&] { return read_root(value); });
  if (!config) return std::unexpected(LuauConfigError::of(LuauConfigError::Kind::Message, config.error().what()));
  std::vector<ConfigDiagnostic> fatal;
  for (const auto& d : diagnostics)
    if (d.error) fatal.push_back(d);
  if (!fatal.empty()) return std::unexpected(LuauConfigError{LuauConfigError::Kind::Diagnostics, {}, std::move(fatal)});
  return std::pair{std::move(*config), std::move(diagnostics)};
}

}  // namespace tivask::config
