#include "tivask_app/input/keybind_overrides.h"

#include <cstdio>

namespace tivask::input {

PersistedOverrides persist_keybinding_overrides(const std::filesystem::path& settings_file,
                                                const std::vector<KeybindOverride>& overrides) {
  PersistedOverrides out;
  if (auto saved = settings::save_keybind_lines(overrides, settings_file); !saved) {
    std::fprintf(stderr, "[mirvol-ui] failed to persist keybinds: %s\n", saved.error().what().c_str());
    out.save_error = saved.error();
  }
  out.overrides = settings::load_keybind_lines(settings_file);
  return out;
}

}  // namespace tivask::input
