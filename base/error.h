#pragma once
// Failures are values: every fallible operation returns Result<T>, whose Error
// carries the human-readable text and, for machine-facing paths, a stable
// snake_case code.

#include <expected>
#include <string>
#include <string_view>

namespace tivask {

// Broad classes of I/O failure that callers branch on.
enum class ErrorKind {
  other,
  not_found,
  already_exists,
  permission_denied,
  invalid_input,
  invalid_data,
  would_block,
  timed_out,
  interrupted,
  unsupported,
};

struct Error {
  ErrorKind kind = ErrorKind::other;
  std::string message;
  std::string code;  // stable snake_case code for machine-facing failures; may be empty
  int os_error = 0;  // errno when the failure came from the system

  static Error other(std::string message) { return Error{ErrorKind::other, std::move(message)}; }
  static Error with_code(std::string code, std::string message) {
    return Error{ErrorKind::other, std::move(message), std::move(code)};
  }
  static Error invalid_data(std::string message) {
    return Error{ErrorKind::invalid_data, std::move(message)};
  }
  // An error from errno; the text is the system's description, prefixed with
  // `context` when given ("open /x: No such file or directory").
  static Error from_errno(int err, std::string_view context = {});

  // The display text.
  const std::string& what() const { return message; }
};

template <class T>
using Result = std::expected<T, Error>;

using Status = std::expected<void, Error>;

inline std::unexpected<Error> fail(Error error) { return std::unexpected(std::move(error)); }
inline std::unexpected<Error> fail_errno(int err, std::string_view context = {}) {
  return std::unexpected(Error::from_errno(err, context));
}

}  // namespace tivask
