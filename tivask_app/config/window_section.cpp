#include "tivask_app/config/window_section.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "tivask_config/value_reader.h"

namespace tivask::config {
namespace {

constexpr std::string_view kLogTarget = "mirvol::config::window";

Result<WindowDimensions> read_dimensions(const toml::node& value) {
  static const std::vector<Field<WindowDimensions>> kFields = {
      field("columns", &WindowDimensions::columns, read_integer<std::uint64_t>),
      field("lines", &WindowDimensions::lines, read_integer<std::uint64_t>),
  };
  return read_lenient(value, WindowDimensions{}, kFields);
}

Result<WindowPosition> read_position(const toml::node& value) {
  static const std::vector<Field<WindowPosition>> kFields = {
      field("x", &WindowPosition::x, read_integer<std::int32_t>),
      field("y", &WindowPosition::y, read_integer<std::int32_t>),
  };
  return read_lenient(value, WindowPosition{}, kFields);
}

Result<WindowPadding> read_padding(const toml::node& value) {
  static const std::vector<Field<WindowPadding>> kFields = {
      field("x", &WindowPadding::x, read_integer<std::uint16_t>),
      field("y", &WindowPadding::y, read_integer<std::uint16_t>),
  };
  return read_lenient(value, WindowPadding{}, kFields);
}

Result<float> read_opacity(const toml::node& value) {
  auto f = read_f32(value);
  if (!f) return f;
  return std::min(1.0f, std::max(0.0f, *f));
}

// `identity` is read for its reports only: the title and class always come
// from the `title` and `class` keys.
Status check_identity(WindowSection&, const toml::node& value) {
  auto identity = read_window_identity(value);
  if (!identity) return fail(identity.error());
  return {};
}

const std::vector<Field<WindowSection>>& window_fields() {
  static const std::vector<Field<WindowSection>> kFields = {
      field("dimensions", &WindowSection::dimensions, read_dimensions),
      optional_field("position", &WindowSection::position, read_position),
      field("padding", &WindowSection::padding, read_padding),
      field("dynamic_padding", &WindowSection::dynamic_padding, read_bool),
      field("decorations", &WindowSection::decorations, read_setting_enum<DecorationsSetting>),
      optional_field("decorations_theme_variant", &WindowSection::decorations_theme_variant,
                     read_setting_enum<ThemeVariantSetting>),
      field("startup_mode", &WindowSection::startup_mode, read_setting_enum<StartupModeSetting>),
      field("dynamic_title", &WindowSection::dynamic_title, read_bool),
      field("opacity", &WindowSection::opacity, read_opacity),
      field("blur", &WindowSection::blur, read_bool),
      field("option_as_alt", &WindowSection::option_as_alt, read_setting_enum<OptionAsAltSetting>),
      field("resize_increments", &WindowSection::resize_increments, read_bool),
      field("level", &WindowSection::level, read_setting_enum<WindowLevelSetting>),
      Field<WindowSection>{"identity", check_identity},
  };
  return kFields;
}

bool is_window_field(std::string_view key) {
  const auto& fields = window_fields();
  return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.key == key; });
}

}  // namespace

Result<WindowSection> read_window_section(const toml::node& value) {
  auto table = expect_mapping(value);
  if (!table) return fail(table.error());
  // Everything but the section's own fields is handed to the identity
  // reader, which reads `title` and `class` and reports the rest as unused.
  toml::table known;
  toml::table side;
  for (const auto& [key, node] : **table) {
    (is_window_field(key.str()) ? known : side).insert(key, node);
  }
  auto section = read_lenient(known, WindowSection{}, window_fields());
  if (!section) return section;
  auto identity = read_window_identity(side);
  section->identity = identity ? std::move(*identity) : WindowIdentityConfig{};
  return section;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> WindowSection::configured_dimensions() const {
  const auto [columns, lines] = dimensions;
  if (columns != 0 && lines != 0) return std::pair{columns, lines};
  if (columns == 0 && lines == 0) return std::nullopt;
  const bool lines_zero = lines == 0;
  log::warn(kLogTarget,
            "Both `lines` and `columns` must be non-zero for `window.dimensions` to take effect. Configured value "
            "of `{}` is 0 while that of `{}` is {}",
            lines_zero ? "lines" : "columns", lines_zero ? "columns" : "lines", lines_zero ? columns : lines);
  return std::nullopt;
}

}  // namespace tivask::config
