#pragma once
// The `font`, `colors` and `mouse` sections of a loaded configuration written
// back as TOML tables, for the desktop table of a Lua or YAML configuration.

#include <toml++/toml.h>

#include "tivask_app/config/engine_config.h"

namespace tivask::config {

toml::table write_font_section(const FontSection& font);
toml::table write_colors_section(const EngineColors& colors);
// Only the two switches; the bindings are not written.
toml::table write_mouse_section(const MouseConfig& mouse);

}  // namespace tivask::config
