#include "tivask_app/input/keybind_store.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/atomic_file.h"
#include "base/config_dir.h"
#include "base/lock_file.h"

namespace tivask::input {
namespace {

// The whole file as text; empty when it is missing or unreadable.
std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return in.bad() ? std::string() : text.str();
}

}  // namespace

std::vector<KeybindOverride> load_keybind_lines(const std::filesystem::path& settings_file) {
  return parse_keybind_lines(read_text(settings_file));
}

Status save_keybind_lines(const std::filesystem::path& settings_file, const std::vector<KeybindOverride>& overrides) {
  std::error_code ec;
  if (!create_private_dirs(settings_file.parent_path(), ec)) {
    return fail(Error::from_errno(ec.value(), "create " + settings_file.parent_path().string()));
  }
  auto attempt = acquire_lock_file(settings_file);
  if (!attempt) return fail(attempt.error());
  if (std::holds_alternative<LockHeldElsewhere>(*attempt)) {
    return fail(Error::with_code("settings_locked", "the settings file is being saved by another window"));
  }
  const std::string text = replace_keybind_lines(read_text(settings_file), overrides);
  return write_atomic(settings_file, text);
}

PersistedOverrides persist_keybinding_overrides(const std::filesystem::path& settings_file,
                                                const std::vector<KeybindOverride>& overrides) {
  PersistedOverrides out;
  if (auto saved = save_keybind_lines(settings_file, overrides); !saved) {
    std::fprintf(stderr, "[mirvol-ui] failed to persist keybinds: %s\n", saved.error().what().c_str());
    out.save_error = saved.error();
  }
  out.overrides = load_keybind_lines(settings_file);
  return out;
}

}  // namespace tivask::input
