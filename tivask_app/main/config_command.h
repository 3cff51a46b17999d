#pragma once
// `mirvol config check|init`: validate the terminal-engine configuration or
// write the annotated Luau template, without opening the interface.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "tivask_app/main/cli_command.h"
#include "tivask_config/config_loader.h"
#include "tivask_config/config_template_text.h"

namespace tivask::app {

// By the extension (ASCII case-insensitive): luau and lua, toml, yml and
// yaml; otherwise "unsupported configuration extension for <path> (expected
// .luau, .lua, .toml, .yml, or .yaml)". Does not look at the file system.
Result<config::ConfigFile> classify_config_path(const std::filesystem::path& path, bool explicit_path);

// mirvol.luau in the configuration directory.
std::filesystem::path default_luau_config_path();

using TemplateLanguage = config::TemplateLanguage;

// zh-CN and en-US choose directly; system follows the locale name: Chinese
// for any Chinese locale, English otherwise and without a locale.
TemplateLanguage template_language_for(CommentLanguage language, const std::optional<std::string>& locale_name);

struct TemplateWritten {
  std::filesystem::path target;
  std::optional<std::filesystem::path> backup;
};

// What the command needs from the configuration library. An empty function
// means that part is not available in this build yet.
struct ConfigServices {
  // None when no configuration exists; the error text when discovery failed.
  std::function<Result<std::optional<config::ConfigFile>>(const std::optional<std::filesystem::path>&)>
      find_config_file;
  // The files the configuration was read from, the configuration file first.
  std::function<Result<std::vector<std::filesystem::path>>(const config::ConfigFile&)> apply_config_file;
  std::function<Result<TemplateWritten>(const std::filesystem::path&, TemplateLanguage, bool force)> write_config_template;
  std::function<std::optional<std::string>()> system_locale_name;
};

// The services this build has.
ConfigServices default_config_services();

// 0 on success, 1 on any failure; report lines on `out`, failures on `err`.
int run_config_command(ConfigOptions options, const ConfigServices& services, std::FILE* out, std::FILE* err);

}  // namespace tivask::app
