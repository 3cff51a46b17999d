#include "tivask_config/config_template.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include <fmt/format.h>

#include "base/atomic_file.h"
#include "base/config_dir.h"
#include "tivask_config/temp_sibling.h"

namespace tivask::config {

namespace {

std::uint64_t millis_since_epoch() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

// The text after the last dot of the name, when that dot is not its first
// character; "luau" otherwise.
std::string backup_extension(const std::filesystem::path& target, bool& has_extension) {
  std::string name = target.filename().string();
  auto dot = name.rfind('.');
  has_extension = dot != std::string::npos && dot != 0 && name != "..";
  return has_extension ? name.substr(dot + 1) : std::string("luau");
}

Status copy_into(const std::filesystem::path& from, int to_fd) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail_errno(errno);
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(in);
      return fail_errno(err);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(in);
  return write_all_and_sync(to_fd, bytes);
}

}  // namespace

Result<std::filesystem::path> back_up_config_file(const std::filesystem::path& target, std::uint64_t ms) {
  bool has_extension = false;
  std::string ext = backup_extension(target, has_extension);
  for (int n = 0; n < 1000; ++n) {
    std::string suffix = fmt::format("bak-{}", ms);
    if (n != 0) suffix += fmt::format("-{}", n);
    // mirvol.luau -> mirvol.luau.bak-<ms>; a name without extension gains ".luau".
    std::string candidate_name = target.string();
    if (!has_extension) candidate_name.append(".").append(ext);
    candidate_name.append(".").append(suffix);
    std::filesystem::path candidate = candidate_name;
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fail_errno(errno);
    }
    Status copied = copy_into(target, fd);
    ::close(fd);
    if (!copied) return fail(copied.error());
    return candidate;
  }
  return fail(Error{ErrorKind::already_exists, "unable to allocate a unique configuration backup name"});
}

Result<ConfigTemplateOutcome> write_config_template(const std::filesystem::path& target, TemplateLanguage language,
                                                    bool replace_existing) {
  struct stat st {};
  bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed && !replace_existing) return TemplateAlreadyExists{target};

  std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!create_private_dirs(dir, ec) && ec) return fail(Error::from_errno(ec.value()));

  std::optional<std::filesystem::path> backup;
  if (existed) {
    auto made = back_up_config_file(target, millis_since_epoch());
    if (!made) return fail(made.error());
    backup = std::move(*made);
  }

  auto temp = write_temp_sibling(dir, config_template_text(language));
  if (!temp) return fail(temp.error().error);

  if (existed) {
    if (::rename(temp->c_str(), target.c_str()) != 0) {
      int err = errno;
      ::unlink(temp->c_str());
      return fail_errno(err);
    }
  } else if (auto placed = rename_no_replace(*temp, target); !placed) {
    ::unlink(temp->c_str());
    if (placed.error().kind == ErrorKind::already_exists) return TemplateAlreadyExists{target};
    return fail(placed.error());
  }
  return TemplateWritten{target, std::move(backup), !existed};
}

std::string describe_template_outcome(const ConfigTemplateOutcome& outcome) {
  if (const auto* exists = std::get_if<TemplateAlreadyExists>(&outcome))
    return "configuration already exists at " + exists->path.string() + "; use --force to back it up and replace it";
  const auto& written = std::get<TemplateWritten>(outcome);
  std::string out = "Wrote Luau configuration: " + written.path.string();
  if (written.backup) out += "\nBacked up previous configuration: " + written.backup->string();
  return out;
}

}  // namespace tivask::config
