#include "tivask_config/migrate.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <sstream>

#include "base/config_dir.h"
#include "tivask_config/config_loader.h"
#include "tivask_config/config_source.h"
#include "tivask_config/temp_sibling.h"
#include "tivask_config/text_form.h"
#include "tivask_config/toml_key_move.h"

namespace tivask::config {

namespace {

constexpr KeyMove kMoves[] = {
    {"draw_bold_text_with_bright_colors", "colors", "draw_bold_text_with_bright_colors"},
    {"key_bindings", "keyboard", "bindings"},
    {"mouse_bindings", "mouse", "bindings"},
    {"live_config_reload", "general", "live_config_reload"},
    {"working_directory", "general", "working_directory"},
    {"ipc_socket", "general", "ipc_socket"},
    {"import", "general", "import"},
    {"shell", "terminal", "shell"},
};

std::string q(const std::filesystem::path& path) { return quoted_text(path.string()); }

// Something is there (a dangling link counts): it can be inspected.
bool can_inspect(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::symlink_status(path, ec);
  return !ec && status.type() != std::filesystem::file_type::not_found;
}

std::expected<void, std::string> write_migrated(const MigrateOptions& options, const std::filesystem::path& path,
                                                std::string_view text, std::ostream& out) {
  if (options.dry_run) {
    if (!options.silent)
      out << "\nv-----Start TOML for " << q(path) << "-----v\n\n" << text << "\n^-----End TOML for " << q(path)
          << "-----^\n\n";
    return {};
  }
  std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  auto temp = write_temp_sibling(dir, text);
  if (!temp) {
    std::string_view what = temp.error().stage == TempWriteError::Stage::Create ? "could not create temporary file"
                                                                                  : "filesystem error";
    return std::unexpected(fmt::format("{}: {}", what, temp.error().error.what()));
  }
  if (::rename(temp->c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp->c_str());
    return std::unexpected(fmt::format("atomic replacement failed: {}", Error::from_errno(err).what()));
  }
  return {};
}

void print_import_success(std::ostream& out, const MigrationResult& result) {
  if (result.new_toml)
    out << "Successfully migrated import " << q(result.path) << " to " << q(*result.new_toml) << "\n";
  else
    out << "Successfully migrated import " << q(result.path) << "\n";
}

std::string toml_text(const toml::table& table) {
  std::ostringstream text;
  text << toml::toml_formatter(table);
  std::string out = text.str();
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

std::expected<MigrationResult, std::string> migrate_yaml(const MigrateOptions& options,
                                                         const std::filesystem::path& path, const std::string& stem,
                                                         int depth, std::ostream& out, std::ostream& err) {
  PrunedKeyReport report;
  if (!options.dry_run) report = [&](std::string_view key) { err << "Removing null key \"" << key << "\" from the end config\n"; };
  auto value = read_config_value(path, report);
  if (!value) return std::unexpected("YAML parsing error: " + value.error().text());

  if (!options.skip_imports) {
    auto imports = collect_imports(*value, path, depth);
    if (!imports) return std::unexpected("import error: " + imports.error());
    toml::array kept;
    for (const auto& entry : *imports) {
      if (const auto* message = std::get_if<std::string>(&entry)) return std::unexpected("import error: " + *message);
      const auto& import_path = std::get<std::filesystem::path>(entry);
      if (!can_inspect(import_path)) {
        if (options.dry_run) err << "Keeping yaml config for nonexistent import: " << q(import_path) << "\n";
        kept.push_back(import_path.string());
        continue;
      }
      auto migrated = migrate_config(options, import_path, depth - 1, out, err);
      if (!migrated) return std::unexpected(migrated.error());
      if (options.dry_run) print_import_success(out, *migrated);
      kept.push_back((migrated->new_toml ? *migrated->new_toml : migrated->path).string());
    }
    // The list replaces the one the imports came from; the key moves below
    // bring a top-level list under `general` either way.
    if (!imports->empty() || value->contains("import")) {
      if (value->contains("import") || !value->get_as<toml::table>("general"))
        value->insert_or_assign("import", std::move(kept));
      else
        value->get_as<toml::table>("general")->insert_or_assign("import", std::move(kept));
    }
  }

  auto renamed = migrate_toml_renames(toml_text(*value));
  if (!renamed) return std::unexpected(renamed.error());
  std::filesystem::path new_toml = stem + ".toml";
  if (auto written = write_migrated(options, new_toml, *renamed, out); !written)
    return std::unexpected(written.error());
  return MigrationResult{path, new_toml};
}

}  // namespace

std::expected<std::string, std::string> migrate_toml_renames(std::string_view text) {
  std::string current(text);
  for (const auto& move : kMoves) {
    auto moved = move_toml_key(current, move);
    if (!moved) return std::unexpected(moved.error());
    current = std::move(*moved);
  }
  // The moves edit text; make sure the result still reads.
  try {
    (void)toml::parse(current);
  } catch (const toml::parse_error& e) {
    return std::unexpected(fmt::format("TOML parsing error: {}", e.description()));
  }
  return current;
}

std::optional<std::filesystem::path> installed_config(std::string_view extension) {
  std::filesystem::path path = roaming_app_dir("tivask") / fmt::format("tivask.{}", extension);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return path;
  return std::nullopt;
}

std::expected<MigrationResult, std::string> migrate_config(const MigrateOptions& options,
                                                           const std::filesystem::path& path, int depth,
                                                           std::ostream& out, std::ostream& err) {
  std::string text = path.string();
  auto dot = text.rfind('.');
  if (dot == std::string::npos) return std::unexpected(std::string("missing file extension"));
  if (text.substr(dot + 1) == "yml") return migrate_yaml(options, path, text.substr(0, dot), depth, out, err);

  if (options.skip_renames) {
    if (options.dry_run) err << "Ignoring TOML file " << q(path) << " since `--skip-renames` was supplied\n";
    return MigrationResult{path, std::nullopt};
  }
  auto source = read_text_file(path);
  if (!source) return std::unexpected(source.error().what());
  auto renamed = migrate_toml_renames(*source);
  if (!renamed) return std::unexpected(renamed.error());

  toml::table doc = toml::parse(*renamed);
  if (const auto* imports = doc["general"]["import"].as_array(); imports != nullptr && !imports->empty()) {
    if (depth <= 0) return std::unexpected(std::string("Exceeded maximum configuration import depth"));
    for (const auto& element : *imports) {
      const auto* s = element.as_string();
      if (s == nullptr) continue;
      std::filesystem::path import_path = normalize_import(path, s->get());
      if (!can_inspect(import_path)) {
        if (options.dry_run) out << "Skipping migration for nonexistent path: " << import_path.string() << "\n";
        continue;
      }
      auto migrated = migrate_config(options, import_path, depth - 1, out, err);
      if (!migrated) return migrated;
      if (options.dry_run) print_import_success(out, *migrated);
    }
  }
  if (auto written = write_migrated(options, path, *renamed, out); !written) return std::unexpected(written.error());
  return MigrationResult{path, std::nullopt};
}

int run_migrate_command(const MigrateOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> path = options.config_file;
  if (!path) path = installed_config("toml");
  if (!path) path = installed_config("yml");
  if (!path) {
    err << "No configuration file found\n";
    return 1;
  }
  auto report = [&](const std::string& error) {
    err << "Configuration file migration failed:\n    " << q(*path) << ": " << error << "\n";
    return 1;
  };
  if (!options.dry_run) {
    MigrateOptions rehearsal = options;
    rehearsal.dry_run = true;
    rehearsal.silent = true;
    if (auto checked = migrate_config(rehearsal, *path, kMaxImportDepth, out, err); !checked)
      return report(checked.error());
  }
  auto migrated = migrate_config(options, *path, kMaxImportDepth, out, err);
  if (!migrated) return report(migrated.error());
  if (!options.silent) {
    if (migrated->new_toml)
      out << "Successfully migrated " << q(migrated->path) << " to " << q(*migrated->new_toml) << "\n";
    else
      out << "Successfully migrated " << q(migrated->path) << "\n";
  }
  return 0;
}

}  // namespace tivask::config
