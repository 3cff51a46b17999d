// The file search's output stream is outside input: records are read without
// crashing, and at most one error ends the stream.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tivask_terminal/shell/find_record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("find-records", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  ::lseek(fd, 0, SEEK_SET);
  bool ended = false;
  tivask::shell::read_wsl_find_records(tivask::UniqueFd(fd), [&](tivask::Result<tivask::shell::FindRecord> m) {
    if (ended) std::abort();  // nothing may follow an error
    if (!m) ended = true;
    return true;
  });
  return 0;
}
