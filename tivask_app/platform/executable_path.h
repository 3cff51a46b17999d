#pragma once
// The full path of the running executable, when the system can tell it.

#include <filesystem>
#include <optional>

namespace tivask {

std::optional<std::filesystem::path> current_executable_path();

}  // namespace tivask
