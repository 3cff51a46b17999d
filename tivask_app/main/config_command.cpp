#include "tivask_app/main/config_command.h"

#include <fmt/format.h>

#include "base/ascii_text.h"
#include "base/config_dir.h"
#include "base/env.h"
#include "tivask_app/config/config_discovery.h"
#include "tivask_app/config/engine_config_loader.h"
#include "tivask_app/i18n/ui_language.h"
#include "tivask_settings/settings_values.h"
#include "tivask_config/config_template.h"

namespace tivask::app {

namespace {

// The text after the last dot of the file name; none for "name", ".luau" and "name.".
std::optional<std::string> extension_of(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  return name.substr(dot + 1);
}

bool is_chinese_locale(const std::string& name) {
  const auto language = settings::parse_ui_language(name);
  return language == settings::UiLanguage::zh_cn || language == settings::UiLanguage::zh_tw;
}

int not_available(std::FILE* err, const char* what) {
  fmt::print(err, "mirvol config: {} is not available yet\n", what);
  return 1;
}

int run_check(const ConfigCheckOptions& options, const ConfigServices& services, std::FILE* out, std::FILE* err) {
  if (!services.find_config_file || !services.apply_config_file) return not_available(err, "configuration checking");
  auto found = services.find_config_file(options.config_file);
  if (!found) {
    fmt::print(err, "Configuration discovery failed: {}\n", found.error().message);
    return 1;
  }
  if (!*found) {
    fmt::print(err, "No Tivask configuration file was found.\n");
    return 1;
  }
  const config::ConfigFile& config = **found;
  auto files = services.apply_config_file(config);
  if (!files) {
    fmt::print(err, "{}: {}\n", config.path.string(), files.error().message);
    return 1;
  }
  fmt::print(out, "Configuration is valid: {}\n", config.path.string());
  for (std::size_t i = 1; i < files->size(); ++i) fmt::print(out, "  module: {}\n", (*files)[i].string());
  return 0;
}

int run_init(const ConfigInitOptions& options, const ConfigServices& services, std::FILE* out, std::FILE* err) {
  const std::filesystem::path target = options.config_file.value_or(default_luau_config_path());
  auto classified = classify_config_path(target, true);
  if (!classified || classified->format != config::ConfigFormat::Luau) {
    fmt::print(err, "Luau configuration path must end in .luau (or legacy .lua): {}\n", target.string());
    return 1;
  }
  if (!services.write_config_template) return not_available(err, "the configuration template");
  const auto locale = options.language == CommentLanguage::system && services.system_locale_name
                          ? services.system_locale_name()
                          : std::nullopt;
  auto written = services.write_config_template(target, template_language_for(options.language, locale), options.force);
  if (!written) {
    fmt::print(err, "Unable to write Luau configuration: {}\n", written.error().message);
    return 1;
  }
  fmt::print(out, "Wrote Luau configuration: {}\n", written->target.string());
  if (written->backup) fmt::print(out, "Backed up previous configuration: {}\n", written->backup->string());
  return 0;
}

}  // namespace

Result<config::ConfigFile> classify_config_path(const std::filesystem::path& path, bool explicit_path) {
  const auto extension = extension_of(path);
  std::optional<config::ConfigFormat> format;
  if (extension && is_valid_utf8(*extension)) {
    const auto ext = ascii_lowercase(*extension);
    if (ext == "luau" || ext == "lua") format = config::ConfigFormat::Luau;
    else if (ext == "toml") format = config::ConfigFormat::Toml;
    else if (ext == "yml" || ext == "yaml") format = config::ConfigFormat::Yaml;
  }
  if (!format)
    return fail(Error{ErrorKind::invalid_input, "unsupported configuration extension for " + path.string() +
                                                    " (expected .luau, .lua, .toml, .yml, or .yaml)"});
  return config::ConfigFile{path, explicit_path, *format};
}

std::filesystem::path default_luau_config_path() { return config_dir() / "mirvol.luau"; }

TemplateLanguage template_language_for(CommentLanguage language, const std::optional<std::string>& locale_name) {
  switch (language) {
    case CommentLanguage::zh_cn: return TemplateLanguage::Chinese;
    case CommentLanguage::en_us: return TemplateLanguage::English;
    case CommentLanguage::system: break;
  }
  return locale_name && is_chinese_locale(*locale_name) ? TemplateLanguage::Chinese : TemplateLanguage::English;
}

ConfigServices default_config_services() {
  ConfigServices services;
  services.system_locale_name = i18n::system_locale_name;
  services.find_config_file =
      [](const std::optional<std::filesystem::path>& explicit_path) -> Result<std::optional<config::ConfigFile>> {
    // A named file (the option, then the two variables) is classified here so
    // that its error reads as this command documents it; the search of the
    // usual places is the configuration library's.
    std::optional<std::filesystem::path> named = explicit_path;
    for (const char* variable : {"MIRVOL_CONFIG_FILE", "TIVASK_CONFIG_FILE"})
      if (!named)
        if (auto value = env_nonempty(variable)) named = *value;
    if (named) return classify_config_path(*named, true);
    auto found = config::find_config_file(std::nullopt);
    if (!found) return fail(Error{ErrorKind::invalid_input, found.error()});
    return *found;
  };
  services.apply_config_file = [](const config::ConfigFile& file) -> Result<std::vector<std::filesystem::path>> {
    auto loaded = config::load_engine_config(file);
    if (!loaded) return fail(Error::invalid_data(loaded.error().text()));
    return std::move(loaded->config_paths);
  };
  services.write_config_template = [](const std::filesystem::path& target, TemplateLanguage language,
                                      bool force) -> Result<TemplateWritten> {
    auto outcome = config::write_config_template(target, language, force);
    if (!outcome) return fail(outcome.error());
    if (std::holds_alternative<config::TemplateAlreadyExists>(*outcome))
      return fail(Error{ErrorKind::already_exists, config::describe_template_outcome(*outcome)});
    const auto& written = std::get<config::TemplateWritten>(*outcome);
    return TemplateWritten{written.path, written.backup};
  };
  return services;
}

int run_config_command(ConfigOptions options, const ConfigServices& services, std::FILE* out, std::FILE* err) {
  int status = std::visit(
      [&](const auto& verb) {
        if constexpr (std::is_same_v<std::decay_t<decltype(verb)>, ConfigCheckOptions>)
          return run_check(verb, services, out, err);
        else
          return run_init(verb, services, out, err);
      },
      options.command);
  std::fflush(out);
  std::fflush(err);
  return status;
}

}  // namespace tivask::app
