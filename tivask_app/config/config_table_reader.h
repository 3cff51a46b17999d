#pragma once
// The desktop interface's view of a TOML configuration file: one table made
// of the file over the files it imports. Reading never fails as a whole: a
// file that cannot be read or parsed counts as an empty table, its failure is
// written to standard error and the first failure is kept for the user.

#include <toml++/toml.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tivask_app/i18n/ui_language.h"

namespace tivask::config {

// The tag that starts every configuration line the desktop writes to standard error.
inline constexpr std::string_view kDesktopMessagePrefix = "[mirvol-desktop] ";

// Receives the first failure of a whole read: set only while still empty.
using ErrorSlot = std::optional<std::string>;

// The failure kept for the user is in `language`; standard error gets English.
toml::table read_config_file(const std::filesystem::path& path, ErrorSlot& error, i18n::UiLanguage language);

// `general.import` then top-level `import` (strings only, one level deep),
// each merged over the previous ones, then the file over all of them.
toml::table read_config_with_imports(const std::filesystem::path& path, ErrorSlot& error, i18n::UiLanguage language);

// Tables merge key by key at every depth; any other overlay value replaces
// the base value whole (arrays are not concatenated).
toml::table merge_toml_tables(toml::table base, toml::table overlay);

}  // namespace tivask::config
