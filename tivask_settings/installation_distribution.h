#pragma once
// How the running copy was installed, which decides how it is updated.

#include <cstdint>
#include <filesystem>

namespace tivask::settings {

enum class Distribution {
  installer,     // the setup program's uninstaller lies beside the executable
  portable,      // an unpacked copy
  scoop,         // the package manager's marker file says so
  msix,          // the process runs with a package identity
  undetermined,  // anything that does not establish one of the above
};

// What the system says about the process's package identity.
struct PackageIdentity {
  enum class Answer { has_identity, no_package, failed } answer = Answer::no_package;
  std::int64_t code = 0;  // the system's answer when it failed
};

// The package identity of this process. Only app-packaged Windows processes
// have one; here every process answers "no package".
PackageIdentity query_package_identity();

// Evaluated once per process; later calls return the first answer.
Distribution detect_distribution();

// The detection for a given identity answer and executable path (links resolved here).
Distribution detect_distribution_for(const PackageIdentity& identity, const std::filesystem::path& executable);

// "unins000.exe" in `folder` is a regular file (not a folder, not a link).
bool has_uninstaller_beside(const std::filesystem::path& folder);

}  // namespace tivask::settings
