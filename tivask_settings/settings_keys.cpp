#include "tivask_settings/settings_keys.h"

#include <algorithm>

#include "tivask_settings/ascii_case.h"

namespace tivask::settings {

bool is_recognised_settings_key(std::string_view key) {
  return std::any_of(kRecognisedSettingsKeys.begin(), kRecognisedSettingsKeys.end(),
                     [key](std::string_view known) { return ascii_iequals(known, key); });
}

}  // namespace tivask::settings
