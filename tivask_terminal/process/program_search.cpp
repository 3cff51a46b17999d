#include "tivask_terminal/process/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

namespace tivask::process {

Result<std::string> resolve_program(std::string_view program, std::string_view search_path) {
  if (program.empty()) return fail(Error{ErrorKind::invalid_input, "no program to run"});
  if (program.find('/') != std::string_view::npos) return std::string(program);
  int error = ENOENT;
  while (true) {
    const auto colon = search_path.find(':');
    const auto dir = search_path.substr(0, colon);
    std::string candidate = dir.empty() ? std::string(".") : std::string(dir);
    candidate.append(1, '/').append(program);
    struct stat info{};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      error = EACCES;
    }
    if (colon == std::string_view::npos) break;
    search_path.remove_prefix(colon + 1);
  }
  return fail(Error::from_errno(error, fmt::format("cannot run '{}'", program)));
}

}  // namespace tivask::process
