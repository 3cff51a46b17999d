#pragma once
// The names of the commands a user can type at the prompt, for completion.
// Blocking (it lists every PATH folder): run it off the UI thread and reuse
// the list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivask::shell {

// The executables on PATH: regular files (links followed) with an execute
// bit, in PATH order, the first of a name winning; sorted by
// command_name_less. Never fails: unreadable folders and entries only remove
// candidates.
std::vector<std::string> discover_commands();

// Lower-cased ASCII comparison first, then the texts themselves ("A" < "a" <
// "b").
bool command_name_less(std::string_view a, std::string_view b);

// Logic for systems whose commands are chosen by file extension.

// The PATHEXT list: trimmed, empty parts dropped, lower-cased, each with a
// leading "."; the default list when the value is absent.
std::vector<std::string> parse_pathext(const std::optional<std::string>& value);

// The command name of file `name` when its extension is in `extensions`:
// the stem, else none.
std::optional<std::string> pathext_command_stem(std::string_view name, const std::vector<std::string>& extensions);

// Adds the names of a shell's command listing (one per line, trimmed, blank
// lines dropped) that `names` does not hold under ASCII case folding, then
// sorts.
void merge_listed_commands(std::vector<std::string>& names, std::string_view listing);

}  // namespace tivask::shell
