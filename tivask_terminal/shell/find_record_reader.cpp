#include "tivask_terminal/shell/find_record_reader.h"

#include <unistd.h>

#include <cerrno>

namespace tivask::shell {

namespace {

constexpr size_t kFieldLimit = 65536;

Error oversized_path() { return Error::invalid_data("File search received an incomplete or oversized path"); }

}  // namespace

Result<int> FieldReader::next_byte() {
  if (start_ == end_) {
    ssize_t n;
    do {
      n = ::read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return fail_errno(errno, "read file search output");
    if (n == 0) return -1;
    start_ = 0;
    end_ = static_cast<size_t>(n);
  }
  return static_cast<unsigned char>(buffer_[start_++]);
}

Result<std::optional<std::string>> FieldReader::read_search_field() {
  std::string field;
  for (;;) {
    auto byte = next_byte();
    if (!byte) return fail(byte.error());
    if (*byte < 0) {
      if (field.empty()) return std::optional<std::string>();
      return fail(oversized_path());
    }
    if (*byte == 0) return std::optional<std::string>(std::move(field));
    if (field.size() == kFieldLimit) return fail(oversized_path());
    field.push_back(static_cast<char>(*byte));
  }
}

void read_wsl_find_records(UniqueFd output, const FindRecordSink& send) {
  FieldReader reader(output.get());
  for (;;) {
    auto type = reader.read_search_field();
    if (!type) {
      send(fail(type.error()));
      return;
    }
    if (!type->has_value()) return;
    auto path = reader.read_search_field();
    if (!path) {
      send(fail(path.error()));
      return;
    }
    if (!path->has_value()) {
      send(fail(Error{ErrorKind::invalid_data, "Incomplete find record"}));
      return;
    }
    const unsigned char type_byte = (*type)->empty() ? 0 : static_cast<unsigned char>((**type)[0]);
    if (!send(FindRecord{type_byte, std::move(**path)})) return;
  }
}

}  // namespace tivask::shell
