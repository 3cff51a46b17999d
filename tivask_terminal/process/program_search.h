#pragma once
// Finding the file a program name stands for, as execvp would.

#include <string>
#include <string_view>

#include "base/error.h"

namespace tivask::process {

// The file `program` names: itself when it holds a "/", else the first
// executable regular file of that name in the colon-separated `search_path`
// (an empty entry is the current folder). Errors: ENOENT, or EACCES when
// only files that may not be run were found.
Result<std::string> resolve_program(std::string_view program, std::string_view search_path);

}  // namespace tivask::process
