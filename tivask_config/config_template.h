#pragma once
// `config init`: writes the annotated Lua configuration, backing up a file it
// replaces, and never leaves a half-written file at the target.

#include <filesystem>
#include <optional>
#include <variant>

#include "base/error.h"
#include "tivask_config/config_template_text.h"

namespace tivask::config {

struct TemplateWritten {
  std::filesystem::path path;
  std::optional<std::filesystem::path> backup;  // when an existing file was backed up
  bool created = false;                          // no file existed at the target before
};

struct TemplateAlreadyExists {
  std::filesystem::path path;  // nothing was written
};

using ConfigTemplateOutcome = std::variant<TemplateWritten, TemplateAlreadyExists>;

// `target` ends in .luau or .lua (the caller checks). With `replace_existing`
// an existing file is copied to "<target>.bak-<ms>[-n]" first.
Result<ConfigTemplateOutcome> write_config_template(const std::filesystem::path& target, TemplateLanguage language,
                                                    bool replace_existing);

// Copies `target` to the first free name of "<target>.bak-<ms>",
// "<target>.bak-<ms>-1" … "-999" (a name without extension gains ".luau"
// before the suffix), created exclusively and flushed to disk.
Result<std::filesystem::path> back_up_config_file(const std::filesystem::path& target, std::uint64_t millis);

// The lines the command prints for an outcome ("Wrote Luau configuration: …",
// "configuration already exists at …; use --force to back it up and replace it").
std::string describe_template_outcome(const ConfigTemplateOutcome& outcome);

}  // namespace tivask::config
