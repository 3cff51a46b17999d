#include "tivask_config/lua_runtime/config_modules.h"

#include <sys/stat.h>

#include <algorithm>

namespace tivask {

Status ConfigModuleBytes::add(std::uint64_t bytes) {
  std::lock_guard lock(mutex_);
  total_ = total_ > UINT64_MAX - bytes ? UINT64_MAX : total_ + bytes;
  if (total_ > kConfigModulesTotal) return fail(Error::other("configuration modules exceed 4 MiB"));
  return {};
}

namespace {
bool is_inside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  for (; r != root.end(); ++r, ++c) {
    if (c == candidate.end() || *r != *c) return false;
  }
  return true;
}
}  // namespace

Result<std::filesystem::path> resolve_config_module(const std::filesystem::path& root, std::string_view name) {
  if (name.empty() || name.size() > 512 || name.find_first_of(std::string_view(":\\\0", 3)) != std::string_view::npos) {
    return fail(Error::other("use a configuration-relative module name"));
  }
  std::string relative;
  if (name.starts_with("./")) {
    relative = name.substr(2);
  } else if (name.find('/') != std::string_view::npos) {
    relative = name;
  } else {
    relative = name;
    std::replace(relative.begin(), relative.end(), '.', '/');
  }
  const std::filesystem::path rel(relative);
  if (rel.has_root_path() || relative.empty()) return fail(Error::other("modules must stay inside the configuration directory"));
  for (const auto& part : rel) {
    // An empty part comes from a trailing or doubled separator: not a name.
    if (part == "." || part == ".." || part.empty()) {
      return fail(Error::other("modules must stay inside the configuration directory"));
    }
  }

  const auto base = root / rel;
  std::vector<std::filesystem::path> candidates;
  const auto ext = base.extension();
  if (ext == ".luau" || ext == ".lua") {
    candidates.push_back(base);
  } else {
    candidates.push_back(std::filesystem::path(base).replace_extension("luau"));
    candidates.push_back(std::filesystem::path(base).replace_extension("lua"));
    candidates.push_back(base / "init.luau");
    candidates.push_back(base / "init.lua");
  }
  for (const auto& candidate : candidates) {
    struct stat st;
    if (::lstat(candidate.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)) continue;
    std::error_code ec;
    const auto canonical = std::filesystem::canonical(candidate, ec);
    if (ec) return fail_errno(ec.value());
    if (!is_inside(root, canonical)) return fail(Error::other("module links must stay inside the configuration directory"));
    return canonical;
  }
  return fail(Error::other("configuration module not found: " + std::string(name)));
}

}  // namespace tivask
