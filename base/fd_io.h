#pragma once
// Whole transfers on a file descriptor: short writes and reads are continued
// and EINTR retried until everything asked for is done.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace tivask {

// Writes all of `bytes`; an error when the system fails or accepts nothing.
Status write_all(int fd, std::string_view bytes);

// Reads from offset 0 (the file position is left alone) until the end or
// `limit` bytes.
Result<std::string> read_from_start(int fd, std::uint64_t limit);

}  // namespace tivask
