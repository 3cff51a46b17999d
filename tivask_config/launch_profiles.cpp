#include "tivask_config/launch_profiles.h"

#include "tivask_config/value_reader.h"

namespace tivask::config {

namespace {

Result<std::vector<std::string>> read_string_list(const toml::node& value) { return read_list(value, read_string); }

}  // namespace

Result<Profile> read_profile(const toml::node& value) {
  static const std::vector<StrictField<Profile>> kFields = {
      strict_field("name", &Profile::name, read_string, true),
      strict_field("command", &Profile::command, read_string, true),
      strict_field("args", &Profile::args, read_string_list),
      strict_field("cwd", &Profile::cwd, as_optional(read_string)),
      strict_field("shell_id", &Profile::shell_id, as_optional(read_string)),
      strict_field("terminal_profile_id", &Profile::terminal_profile_id, as_optional(read_string)),
  };
  return read_strict(value, Profile{}, kFields, {"struct Profile"});
}

Result<std::vector<Profile>> read_profile_list(const toml::node& value) { return read_list(value, read_profile); }

}  // namespace tivask::config
