#include "base/error.h"

#include <cerrno>
#include <cstring>

namespace tivask {

namespace {
ErrorKind kind_of_errno(int err) {
  switch (err) {
    case ENOENT: case ENOTDIR: return ErrorKind::not_found;
    case EEXIST: return ErrorKind::already_exists;
    case EACCES: case EPERM: return ErrorKind::permission_denied;
    case EINVAL: return ErrorKind::invalid_input;
    case EAGAIN: return ErrorKind::would_block;
    case ETIMEDOUT: return ErrorKind::timed_out;
    case EINTR: return ErrorKind::interrupted;
    case ENOSYS: case EOPNOTSUPP: return ErrorKind::unsupported;
    default: return ErrorKind::other;
  }
}
}  // namespace

Error Error::from_errno(int err, std::string_view context) {
  char buf[256];
  // GNU strerror_r returns the text, possibly not in buf.
  const char* text = strerror_r(err, buf, sizeof buf);
  std::string message;
  if (!context.empty()) {
    message.append(context);
    message.append(": ");
  }
  message.append(text);
  message.append(" (os error ");
  message.append(std::to_string(err));
  message.append(")");
  return Error{kind_of_errno(err), std::move(message), {}, err};
}

}  // namespace tivask
