#include "tivask_config/shader_tables.h"

#include <cmath>

#include "tivask_config/value_reader.h"
#include "tivask_settings/unicode_text.h"

namespace tivask::config {

namespace {

Result<std::array<float, 4>> read_parameters(const toml::node& value) {
  const auto* array = value.as_array();
  if (array == nullptr) return fail(invalid_type(value, "an array of 4 numbers"));
  if (array->size() != 4) return fail(invalid_length(array->size(), "an array of 4 numbers"));
  std::array<float, 4> out{};
  for (std::size_t i = 0; i < 4; ++i) {
    auto x = read_f32(*array->get(i));
    if (!x) return fail(x.error());
    out[i] = *x;
  }
  return out;
}

constexpr StrictShape shape(std::string_view name) { return StrictShape{name, true, true, true}; }

Result<ShaderBackground> read_background(const toml::node& value) {
  using B = ShaderBackground;
  static const std::vector<StrictField<B>> kFields = {
      strict_field("enabled", &B::enabled, read_bool),
      strict_field("preset", &B::preset, as_optional(read_text)),
      strict_field("path", &B::path, as_optional(read_text)),
      strict_field("speed", &B::speed, as_optional(read_f32)),
      strict_field("frame_rate", &B::frame_rate, as_optional(read_integer<std::uint16_t>)),
      strict_field("parameter", &B::parameter, as_optional(read_f32)),
  };
  return read_strict(value, B{}, kFields, shape("struct Background"));
}

Result<ShaderTerminal> read_terminal(const toml::node& value) {
  using T = ShaderTerminal;
  static const std::vector<StrictField<T>> kFields = {
      strict_field("enabled", &T::enabled, read_bool),
      strict_field("paths", &T::paths, read_text_list),
      strict_field("animation", &T::animation, as_optional(read_text)),
      strict_field("speed", &T::speed, as_optional(read_f32)),
      strict_field("frame_rate", &T::frame_rate, as_optional(read_integer<std::uint16_t>)),
      strict_field("parameters", &T::parameters, as_optional(read_parameters)),
  };
  return read_strict(value, T{}, kFields, shape("struct Terminal"));
}

Status check_timing(std::optional<float> speed, std::optional<std::uint16_t> frame_rate) {
  float s = speed.value_or(1.0f);
  if (!std::isfinite(s) || s < 0.0f || s > 10.0f) return fail(read_error("shader speed must be between 0 and 10"));
  if (frame_rate && (*frame_rate < 1 || *frame_rate > 60))
    return fail(read_error("shader frame_rate must be between 1 and 60"));
  return {};
}

Status validate(const ShaderTables& tables) {
  if (const auto& b = tables.background) {
    if (auto ok = check_timing(b->speed, b->frame_rate); !ok) return ok;
    if (b->parameter && !std::isfinite(*b->parameter))
      return fail(read_error("background shader parameter must be finite"));
    if (b->preset && b->path) return fail(read_error("choose a background shader path or preset"));
    static constexpr std::string_view kPresets[] = {"off", "grain", "neon_vortex", "aurora_ribbons", "liquid_silk"};
    if (b->preset && std::find(std::begin(kPresets), std::end(kPresets), *b->preset) == std::end(kPresets))
      return fail(read_error("unknown background shader preset"));
    if (!b->path) {
      if (b->enabled && (!b->preset || *b->preset == "off"))
        return fail(read_error("enabled background shader needs a path or preset"));
    } else if (auto ok = check_effect_path(*b->path); !ok) {
      return ok;
    }
  }
  if (const auto& t = tables.terminal) {
    if (auto ok = check_timing(t->speed, t->frame_rate); !ok) return ok;
    if (t->paths.size() > kMaxEffectSources) return fail(read_error("at most eight effect sources are supported"));
    for (const auto& path : t->paths)
      if (auto ok = check_effect_path(path); !ok) return ok;
    if (t->enabled && t->paths.empty()) return fail(read_error("enabled terminal shader needs source paths"));
    if (t->animation) {
      std::string_view a = settings::trim_unicode(*t->animation);
      if (a != "off" && a != "focused" && a != "always")
        return fail(read_error("shader animation must be off, focused or always"));
    }
    if (t->parameters)
      for (float p : *t->parameters)
        if (!std::isfinite(p)) return fail(read_error("terminal shader parameters must be finite"));
  }
  return {};
}

}  // namespace

Status check_effect_path(std::string_view path) {
  bool bad = path.empty() || settings::trim_unicode(path) != path;
  for (std::size_t i = 0; i < path.size() && !bad; ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    bad = c < 32 || c == 127;
    // U+0080..U+009F are C2 80..C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < path.size()) {
      unsigned char next = static_cast<unsigned char>(path[i + 1]);
      bad = bad || (next >= 0x80 && next <= 0x9F);
    }
  }
  if (bad) return fail(read_error("effect paths must fit the line-based settings format"));
  return {};
}

Result<ShaderTables> read_shader_tables(const toml::node& value) {
  static const std::vector<StrictField<ShaderTables>> kFields = {
      strict_field("background", &ShaderTables::background, as_optional(read_background)),
      strict_field("terminal", &ShaderTables::terminal, as_optional(read_terminal)),
  };
  return read_strict(value, ShaderTables{}, kFields, shape("struct Tables"));
}

Result<ShaderTables> validate_shader_tables(const toml::node& value) {
  auto tables = read_shader_tables(value);
  if (!tables) return tables;
  if (auto ok = validate(*tables); !ok) return fail(ok.error());
  return tables;
}

}  // namespace tivask::config
