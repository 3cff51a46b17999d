#pragma once
// Which settings keys the engine configuration's `ui` table may set, and the
// kind of value each takes.

#include <optional>
#include <string_view>

namespace tivask::settings {

enum class UiSettingKind { boolean, number, text };

// Exact (case-sensitive) key names; none for a key the `ui` table may not set.
std::optional<UiSettingKind> ui_setting_kind(std::string_view key);

}  // namespace tivask::settings
