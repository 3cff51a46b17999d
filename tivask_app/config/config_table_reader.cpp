#include "tivask_app/config/config_table_reader.h"

#include <fmt/format.h>

#include <cstdio>
#include <vector>

#include "base/env.h"
#include "tivask_app/i18n/catalogue.h"
#include "tivask_config/config_source.h"

namespace tivask::config {
namespace {

namespace fs = std::filesystem;

void print_line(std::string_view text) { fmt::print(stderr, "{}{}\n", kDesktopMessagePrefix, text); }

void keep_first(ErrorSlot& error, std::string text) {
  if (!error) error = std::move(text);
}

std::vector<std::string> import_list(const toml::table& main) {
  std::vector<std::string> out;
  auto take = [&](const toml::node* node) {
    const auto* array = node ? node->as_array() : nullptr;
    if (array == nullptr) return;
    for (const auto& element : *array)
      if (const auto* s = element.as_string()) out.push_back(s->get());
  };
  if (const auto* general = main.get_as<toml::table>("general")) take(general->get("import"));
  take(main.get("import"));
  return out;
}

fs::path resolve_import(const fs::path& importing, const std::string& text) {
  fs::path path(text);
  auto first = path.begin();
  if (first != path.end() && *first == "~") {
    auto home = env_nonempty("HOME");
    if (home) {
      fs::path resolved(*home);
      for (auto it = std::next(first); it != path.end(); ++it) resolved /= *it;
      path = resolved;
    }
  }
  if (!path.is_absolute() && importing.has_parent_path()) path = importing.parent_path() / path;
  return path;
}

}  // namespace

toml::table read_config_file(const fs::path& path, ErrorSlot& error, i18n::UiLanguage language) {
  auto text = read_text_file(path);
  if (!text) {
    print_line(fmt::format("failed to read config {}: {}", path.string(), text.error().what()));
    keep_first(error, fmt::format("{} {}: {}", i18n::translate_text(language, "无法读取配置", "Failed to read configuration"),
                                  path.string(), text.error().what()));
    return {};
  }
  try {
    return toml::parse(*text, path.string());
  } catch (const toml::parse_error& e) {
    const auto& where = e.source().begin;
    std::string full =
        fmt::format("TOML parse error at line {}, column {}: {}", where.line, where.column, e.description());
    print_line(fmt::format("failed to parse config {}: {}", path.string(), full));
    std::string detail = full.substr(0, full.find('\n'));
    if (!detail.empty() && detail.back() == '\r') detail.pop_back();
    if (detail.empty()) detail = i18n::translate_text(language, "解析失败", "Parse failed");
    keep_first(error, fmt::format("{} {}: {}", i18n::translate_text(language, "配置解析失败", "Failed to parse configuration"),
                                  path.string(), detail));
    return {};
  }
}

toml::table read_config_with_imports(const fs::path& path, ErrorSlot& error, i18n::UiLanguage language) {
  toml::table main = read_config_file(path, error, language);
  if (main.empty()) return main;
  toml::table acc;
  for (const auto& entry : import_list(main)) {
    fs::path resolved = resolve_import(path, entry);
    std::error_code ec;
    if (auto status = fs::status(resolved, ec); ec || !fs::exists(status)) {
      print_line(fmt::format("config import not found: {}", resolved.string()));
      continue;
    }
    acc = merge_toml_tables(std::move(acc), read_config_file(resolved, error, language));
  }
  return merge_toml_tables(std::move(acc), std::move(main));
}

toml::table merge_toml_tables(toml::table base, toml::table overlay) {
  for (auto&& [key, value] : overlay) {
    auto* existing = base.get(key);
    if (existing != nullptr && existing->is_table() && value.is_table()) {
      toml::table merged = merge_toml_tables(std::move(*existing->as_table()), std::move(*value.as_table()));
      base.insert_or_assign(key, std::move(merged));
    } else {
      base.insert_or_assign(key, std::move(value));
    }
  }
  return base;
}

}  // namespace tivask::config
