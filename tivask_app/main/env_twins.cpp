#include "tivask_app/main/env_twins.h"

#include <algorithm>
#include <cstdlib>

#include "base/env.h"

extern char** environ;

namespace tivask::app {

namespace {

constexpr std::size_t kPrefixLength = 7;

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
  return text;
}

bool is_path_rest(const std::string& rest) {
  return rest == "CONFIG_DIR" || rest == "CONFIG_FILE" || rest == "REVU_CONFIG";
}

}  // namespace

EnvPairs mirrored_env_pairs(const EnvPairs& environment) {
  EnvPairs out;
  for (const auto& [name, value] : environment) {
    if (name.size() < kPrefixLength || !is_valid_utf8(name)) continue;
    const std::string prefix = upper(name.substr(0, kPrefixLength));
    const std::string rest = upper(name.substr(kPrefixLength));
    const bool path_variable = is_path_rest(rest);
    if (path_variable && value.empty()) continue;
    if (prefix == "MIRVOL_") {
      out.emplace_back("TIVASK_" + rest, value);
    } else if (prefix == "TIVASK_") {
      const std::string twin = "MIRVOL_" + rest;
      // Any spelling of the MIRVOL_ name counts as the twin being present.
      bool twin_present = false;
      for (const auto& [other, other_value] : environment)
        if (other.size() >= kPrefixLength && upper(other) == twin && !(path_variable && other_value.empty()))
          twin_present = true;
      if (!twin_present) out.emplace_back(twin, value);
    }
  }
  return out;
}

EnvPairs process_environment() {
  EnvPairs pairs;
  for (char** e = environ; e && *e; ++e) {
    std::string entry(*e);
    const auto eq = entry.find('=');
    if (eq == std::string::npos) continue;
    pairs.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
  }
  return pairs;
}

void apply_env_twins() {
  for (const auto& [name, value] : mirrored_env_pairs(process_environment()))
    ::setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace tivask::app
