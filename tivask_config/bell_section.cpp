#include "tivask_config/bell_section.h"

#include "tivask_config/value_reader.h"

namespace tivask::config {

Result<BellSection> read_bell_section(const toml::node& value) {
  static const std::vector<Field<BellSection>> kFields = {
      field("animation", &BellSection::animation, read_setting_enum<BellEasing>),
      field("duration", &BellSection::duration, read_integer<std::uint16_t>),
      field("color", &BellSection::color, read_rgb_color),
      optional_field("command", &BellSection::command, read_program),
      field("audible", &BellSection::audible, read_bool),
  };
  return read_lenient(value, BellSection{}, kFields);
}

}  // namespace tivask::config
