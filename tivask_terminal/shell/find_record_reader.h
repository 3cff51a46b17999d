#pragma once
// The reader of a file search's output: records of a type field and a path
// field, each ended by NUL, as `find -printf '%y\0%p\0'` writes them.

#include <functional>
#include <optional>
#include <string>

#include "base/error.h"
#include "base/unique_fd.h"

namespace tivask::shell {

struct FindRecord {
  unsigned char type = 0;  // the type field's first byte, 0 when empty
  std::string path;

  bool operator==(const FindRecord&) const = default;
};

// Receives each record, then at most one error as the last message; false
// when the receiver has gone away.
using FindRecordSink = std::function<bool(Result<FindRecord>)>;

// A buffered byte source over a descriptor.
class FieldReader {
 public:
  explicit FieldReader(int fd) : fd_(fd) {}
  // The next field without its NUL; none at a clean end of the stream. A
  // field of 65536 bytes or more, or one cut off by the end of the stream,
  // is an invalid-data error.
  Result<std::optional<std::string>> read_search_field();

 private:
  Result<int> next_byte();
  int fd_;
  char buffer_[8192];
  size_t start_ = 0;
  size_t end_ = 0;
};

// Reads records until the stream ends, an error occurs or the receiver goes
// away; closes the descriptor on every way out.
void read_wsl_find_records(UniqueFd output, const FindRecordSink& send);

}  // namespace tivask::shell
