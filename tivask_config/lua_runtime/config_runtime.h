#pragma once
// The runtime a Lua configuration file runs in: the sandbox, the host module
// that `require 'mirvol'` returns, the config builder, `require` for modules
// inside the configuration directory, and the conversion of the returned
// value into the configuration tree.

#include <toml++/toml.h>

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_config/config_watch_list.h"
#include "tivask_config/lua_config.h"
#include "tivask_config/lua_runtime/config_modules.h"
#include "tivask_config/lua_runtime/lua_sandbox.h"

struct lua_State;

namespace tivask {

using config::ConfigDiagnostic;
using config::ConfigWatchList;
using config::LuauConfigError;

// Reads a whole configuration tree inside the diagnostics collection the
// result check opens: field errors (and unknown keys when strict) reported
// there refuse the tree, other reports accompany it. An error means the
// reading itself failed.
using ConfigTableChecker = std::function<Status(const toml::table& table)>;

struct LuauConfigOutcome {
  toml::table table;
  std::vector<ConfigDiagnostic> warnings;
};

// A plain table is always read strictly; a builder unless its strict mode was
// switched off.
bool config_builder_is_strict(lua_State* L, int index);

// Converts the value at `index` and reads it with `checker`. Runs inside a
// protected call of its own, so it may be called from anywhere.
std::expected<LuauConfigOutcome, LuauConfigError> luau_config_result_to_table(lua_State* L, int index, bool strict,
                                                                              const ConfigTableChecker& checker);

struct ConfigRuntimeOptions {
  std::filesystem::path config_file;
  std::string version;
  ConfigTableChecker checker;
  SandboxLimits limits;
};

class ConfigRuntime {
 public:
  static Result<std::unique_ptr<ConfigRuntime>> create(ConfigRuntimeOptions options);
  ~ConfigRuntime();

  // Runs the configuration source; its first result is left on the stack.
  Status run_config_chunk(std::string_view source, const std::filesystem::path& chunk_name);

  lua_State* state() const { return sandbox_.state(); }
  const ConfigTableChecker& checker() const { return options_.checker; }
  const ConfigRuntimeOptions& options() const { return options_; }
  const std::filesystem::path& config_dir() const { return config_dir_; }
  const std::filesystem::path& root() const { return root_; }
  ConfigWatchList& watch_list() { return watch_list_; }
  ConfigModuleBytes& module_bytes() { return module_bytes_; }
  bool reload_requested() const { return reload_requested_; }
  void request_reload() { reload_requested_ = true; }

  // Module loading bookkeeping used by `require`.
  std::vector<std::string> loading;
  int modules_begun = 0;
  int module_cache_ref = 0;
  int host_module_ref = 0;

 private:
  explicit ConfigRuntime(ConfigRuntimeOptions options);
  Status build_host_module();

  ConfigRuntimeOptions options_;
  LuaSandbox sandbox_;
  std::filesystem::path config_dir_;
  std::filesystem::path root_;
  ConfigWatchList watch_list_;
  ConfigModuleBytes module_bytes_;
  bool reload_requested_ = false;
};

struct LuaConfigLoad {
  toml::table table;
  std::vector<ConfigDiagnostic> warnings;
  std::vector<std::filesystem::path> config_paths;  // the file first, then its modules
};

// Loads a Lua configuration file: read (at most 1 MiB), run in a fresh
// runtime, convert and check the result, list the files it used.
std::expected<LuaConfigLoad, LuauConfigError> load_lua_config(const std::filesystem::path& file,
                                                              const ConfigTableChecker& checker,
                                                              const std::string& version);

}  // namespace tivask
