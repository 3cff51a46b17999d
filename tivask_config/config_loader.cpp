#include "tivask_config/config_loader.h"

#include <fmt/format.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "base/env.h"
#include "tivask_config/text_form.h"
#include "tivask_config/value_merge.h"

namespace tivask::config {

namespace {

constexpr std::string_view kTarget = kDeriveTarget;

ConfigLoadError load_error(ConfigLoadError::Kind kind, Error error) { return {kind, std::move(error), std::nullopt}; }

ConfigLoadError toml_error(const toml::parse_error& e) {
  const auto& where = e.source().begin;
  return load_error(ConfigLoadError::Kind::Toml,
                    Error::invalid_data(fmt::format("TOML parse error at line {}, column {}: {}", where.line,
                                                    where.column, e.description())));
}

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string extension_of(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::optional<std::filesystem::path> home_dir() {
  if (auto home = env_nonempty("HOME")) return std::filesystem::path(*home);
  // The account's home folder when the variable is missing.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0')
    return std::filesystem::path(found->pw_dir);
  return std::nullopt;
}

}  // namespace

std::string ConfigLoadError::text() const {
  switch (kind) {
    case Kind::Home: return "Unable to read $HOME environment variable: " + error.what();
    case Kind::Io: return "Error reading config file: " + error.what();
    case Kind::Toml: return "Config error: " + error.what();
    case Kind::Yaml: return "Yaml conversion error: " + error.what();
    case Kind::Luau: return "Luau config error: " + (luau ? luau->text() : error.what());
  }
  return error.what();
}

LoadResult<toml::table> read_config_value(const std::filesystem::path& path, bool report_pruned) {
  PrunedKeyReport report;
  if (report_pruned)
    report = [](std::string_view key) {
      std::fprintf(stderr, "Removing null key \"%.*s\" from the end config\n", static_cast<int>(key.size()),
                   key.data());
    };
  return read_config_value(path, report);
}

LoadResult<toml::table> read_config_value(const std::filesystem::path& path, const PrunedKeyReport& on_pruned) {
  auto text = read_text_file(path);
  if (!text) return std::unexpected(load_error(ConfigLoadError::Kind::Io, std::move(text.error())));
  std::string_view body = strip_bom(*text);
  std::string ext = extension_of(path);
  if ((ext == "yml" || ext == "yaml") && !is_blank(body)) {
    log::warn("mirvol::config", "YAML config {} is deprecated, please migrate to TOML using `tivask migrate`",
              quoted_text(path.string()));
    auto converted = yaml_to_toml(body, on_pruned);
    if (!converted) {
      auto kind = converted.error().stage == YamlConversionError::Stage::Parse ? ConfigLoadError::Kind::Yaml
                                                                                : ConfigLoadError::Kind::Toml;
      return std::unexpected(load_error(kind, Error::invalid_data(converted.error().message)));
    }
    return std::move(*converted);
  }
  try {
    return toml::parse(body, path.string());
  } catch (const toml::parse_error& e) {
    return std::unexpected(toml_error(e));
  }
}

std::expected<std::vector<ImportEntry>, std::string> collect_imports(const toml::table& value,
                                                                    const std::filesystem::path& importing,
                                                                    int depth) {
  const toml::node* imports = value.get("import");
  if (imports == nullptr) {
    if (const auto* general = value.get_as<toml::table>("general")) imports = general->get("import");
  }
  if (imports == nullptr) return std::vector<ImportEntry>{};
  const auto* array = imports->as_array();
  if (array == nullptr) return std::unexpected(std::string("Invalid import type: expected a sequence"));
  if (depth <= 0 && !array->empty()) return std::unexpected(std::string("Exceeded maximum configuration import depth"));
  std::vector<ImportEntry> out;
  for (const auto& element : *array) {
    if (const auto* s = element.as_string())
      out.emplace_back(normalize_import(importing, s->get()));
    else
      out.emplace_back(std::string("Invalid import element type: expected path string"));
  }
  return out;
}

std::filesystem::path normalize_import(const std::filesystem::path& importing, std::string_view text) {
  std::filesystem::path result(text);
  bool tilde = text == "~" || text.starts_with("~/") || text.starts_with("~\\");
  if (tilde) {
    if (auto home = home_dir()) {
      std::string_view rest = text.substr(1);
      while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
      result = rest.empty() ? *home : *home / std::filesystem::path(rest);
    }
  }
  if (result.is_relative() && importing.has_parent_path()) result = importing.parent_path() / result;
  return result;
}

LoadResult<toml::table> parse_config_tree(const std::filesystem::path& path, std::vector<std::filesystem::path>& paths,
                                          int depth) {
  paths.push_back(path);
  auto value = read_config_value(path, false);
  if (!value) return value;
  toml::table imported;
  auto imports = collect_imports(*value, path, depth);
  if (!imports) {
    log::error(kTarget, "{}", imports.error());
  } else {
    for (auto& entry : *imports) {
      if (const auto* message = std::get_if<std::string>(&entry)) {
        log::error(kTarget, "{}", *message);
        continue;
      }
      const auto& import_path = std::get<std::filesystem::path>(entry);
      auto child = parse_config_tree(import_path, paths, depth - 1);
      if (child) {
        imported = merge_config_values(std::move(imported), std::move(*child));
      } else if (child.error().is_not_found()) {
        log::info(kTarget, "Config import not found:\n  {}", quoted_text(import_path.string()));
      } else {
        log::error(kTarget, "Unable to import config {}: {}", quoted_text(import_path.string()), child.error().text());
      }
    }
  }
  return merge_config_values(std::move(imported), std::move(*value));
}

void log_config_load_failure(const std::filesystem::path& path, const ConfigLoadError& error) {
  if (error.is_not_found())
    log::error(kTarget, "Unable to load config {}: File not found", quoted_text(path.string()));
  else
    log::error(kTarget, "Unable to load config {}: {}", quoted_text(path.string()), error.text());
}

LoadResult<ConfigTree> load_config_tree(const ConfigFile& file, LuaConfigRunner& lua) {
  ConfigTree tree;
  if (file.format != ConfigFormat::Luau) {
    auto value = parse_config_tree(file.path, tree.config_paths, kMaxImportDepth);
    if (!value) return std::unexpected(value.error());
    tree.value = std::move(*value);
    return tree;
  }
  auto source = read_config_source(file.path, kLuaSourceLimit);
  if (!source) return std::unexpected(load_error(ConfigLoadError::Kind::Io, std::move(source.error())));
  auto script = lua.run(file.path, strip_bom(*source));
  if (!script) return std::unexpected(ConfigLoadError{ConfigLoadError::Kind::Luau, {}, std::move(script.error())});
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::canonical(file.path, ec);
  tree.config_paths.push_back(ec ? file.path : canonical);
  for (auto& module : script->modules) {
    if (std::find(tree.config_paths.begin(), tree.config_paths.end(), module) == tree.config_paths.end())
      tree.config_paths.push_back(std::move(module));
  }
  tree.value = std::move(script->value);
  tree.lua_strict = script->strict;
  return tree;
}

}  // namespace tivask::config
