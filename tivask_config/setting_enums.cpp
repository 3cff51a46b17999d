#include "tivask_config/setting_enums.h"

#include "tivask_config/value_reader.h"

namespace tivask::config {

template <class E>
Result<E> read_setting_enum(const toml::node& value) {
  return read_enum<E>(value, EnumNames<E>::names);
}

template Result<CursorShapeSetting> read_setting_enum(const toml::node&);
template Result<CursorBlinkSetting> read_setting_enum(const toml::node&);
template Result<ThemeVariantSetting> read_setting_enum(const toml::node&);
template Result<DecorationsSetting> read_setting_enum(const toml::node&);
template Result<OptionAsAltSetting> read_setting_enum(const toml::node&);
template Result<StartupModeSetting> read_setting_enum(const toml::node&);
template Result<WindowLevelSetting> read_setting_enum(const toml::node&);
template Result<HintBuiltinAction> read_setting_enum(const toml::node&);
template Result<BellEasing> read_setting_enum(const toml::node&);
template Result<RendererPreference> read_setting_enum(const toml::node&);

Result<ConfigCursorStyle> read_cursor_style(const toml::node& value) {
  if (auto shape = read_setting_enum<CursorShapeSetting>(value)) return ConfigCursorStyle{*shape, std::nullopt};
  // The table form `WithBlinking`: exactly the keys shape and blinking.
  static const std::vector<StrictField<ConfigCursorStyle>> kFields = {
      strict_field(
          "shape", &ConfigCursorStyle::shape, [](const toml::node& n) { return read_setting_enum<CursorShapeSetting>(n); },
          true),
      strict_field(
          "blinking", &ConfigCursorStyle::blinking,
          [](const toml::node& n) -> Result<std::optional<CursorBlinkSetting>> {
            auto b = read_setting_enum<CursorBlinkSetting>(n);
            if (!b) return fail(b.error());
            return std::optional(*b);
          },
          true),
  };
  auto table = read_strict<ConfigCursorStyle>(value, ConfigCursorStyle{}, kFields,
                                              {"struct variant ConfigCursorStyle::WithBlinking", true, false});
  if (table) return *table;
  return fail(read_error("data did not match any variant of untagged enum ConfigCursorStyle"));
}

}  // namespace tivask::config
