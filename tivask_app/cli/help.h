#pragma once
// Help, usage and version texts of a command tree.

#include <string>
#include <vector>

#include "tivask_app/cli/command.h"

namespace tivask::cli {

// `path` runs from the root command to the command shown.
std::string render_usage(const std::vector<const Command*>& path);
// The short form (-h) shows each argument's one-line help; the long form
// (--help) shows long help texts where they exist.
std::string render_help(const std::vector<const Command*>& path, bool long_form);
// "<display name> <version>\n".
std::string render_version(const Command& root);

}  // namespace tivask::cli
