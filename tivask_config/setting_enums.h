#pragma once
// Enumerated words of the engine configuration, read by the generated
// enumeration reader (any letter case), and the cursor style value.

#include <toml++/toml.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "base/error.h"

namespace tivask::config {

enum class CursorShapeSetting : std::uint8_t { Block, Underline, Beam };
enum class CursorBlinkSetting : std::uint8_t { Never, Off, On, Always };
enum class ThemeVariantSetting : std::uint8_t { Light, Dark };
enum class DecorationsSetting : std::uint8_t { Full, Transparent, Buttonless, None };
enum class OptionAsAltSetting : std::uint8_t { OnlyLeft, OnlyRight, Both, None };
enum class StartupModeSetting : std::uint8_t { Windowed, Maximized, Fullscreen, SimpleFullscreen };
enum class WindowLevelSetting : std::uint8_t { Normal, AlwaysOnTop };
enum class HintBuiltinAction : std::uint8_t { Copy, Paste, Select, MoveViModeCursor };
enum class BellEasing : std::uint8_t {
  Ease, EaseOut, EaseOutSine, EaseOutQuad, EaseOutCubic, EaseOutQuart, EaseOutQuint, EaseOutExpo, EaseOutCirc, Linear
};
enum class RendererPreference : std::uint8_t { Glsl3, Gles2, Gles2Pure };

// Variant names in declaration order, per enumeration.
template <class E>
struct EnumNames;

#define TIVASK_ENUM_NAMES(E, ...)                                           \
  template <>                                                               \
  struct EnumNames<E> {                                                     \
    static constexpr std::string_view names[] = {__VA_ARGS__};              \
  };
TIVASK_ENUM_NAMES(CursorShapeSetting, "Block", "Underline", "Beam")
TIVASK_ENUM_NAMES(CursorBlinkSetting, "Never", "Off", "On", "Always")
TIVASK_ENUM_NAMES(ThemeVariantSetting, "Light", "Dark")
TIVASK_ENUM_NAMES(DecorationsSetting, "Full", "Transparent", "Buttonless", "None")
TIVASK_ENUM_NAMES(OptionAsAltSetting, "OnlyLeft", "OnlyRight", "Both", "None")
TIVASK_ENUM_NAMES(StartupModeSetting, "Windowed", "Maximized", "Fullscreen", "SimpleFullscreen")
TIVASK_ENUM_NAMES(WindowLevelSetting, "Normal", "AlwaysOnTop")
TIVASK_ENUM_NAMES(HintBuiltinAction, "Copy", "Paste", "Select", "MoveViModeCursor")
TIVASK_ENUM_NAMES(BellEasing, "Ease", "EaseOut", "EaseOutSine", "EaseOutQuad", "EaseOutCubic", "EaseOutQuart",
                  "EaseOutQuint", "EaseOutExpo", "EaseOutCirc", "Linear")
TIVASK_ENUM_NAMES(RendererPreference, "Glsl3", "Gles2", "Gles2Pure")
#undef TIVASK_ENUM_NAMES

// The generated enumeration reader for any enumeration above.
template <class E>
Result<E> read_setting_enum(const toml::node& value);

template <class E>
std::string_view enum_name(E value) {
  return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

// A cursor style: a shape word, or a table `{ shape, blinking }`.
struct ConfigCursorStyle {
  CursorShapeSetting shape = CursorShapeSetting::Block;
  std::optional<CursorBlinkSetting> blinking;  // set for the table form
  bool operator==(const ConfigCursorStyle&) const = default;
};

// Either form, else "data did not match any variant of untagged enum ConfigCursorStyle".
Result<ConfigCursorStyle> read_cursor_style(const toml::node& value);

}  // namespace tivask::config
