#include "tivask_terminal/shell/find_record_reader.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

#include "testing/test_support.h"

namespace tivask::shell {
namespace {

struct Received {
  std::vector<FindRecord> records;
  std::optional<std::string> error;
};

Received read_stream(const std::string& bytes, size_t accept = SIZE_MAX) {
  tivask::testing::TempDir dir;
  tivask::testing::write_file(dir / "stream", bytes);
  UniqueFd fd(::open((dir / "stream").c_str(), O_RDONLY | O_CLOEXEC));
  Received received;
  read_wsl_find_records(std::move(fd), [&](Result<FindRecord> message) {
    EXPECT_FALSE(received.error.has_value()) << "a message after the error";
    if (!message) {
      received.error = message.error().what();
      return true;
    }
    received.records.push_back(std::move(*message));
    return received.records.size() < accept;
  });
  return received;
}

std::string record(std::string type, std::string path) { return type + '\0' + path + '\0'; }

TEST(FindRecordReader, StreamsOfRecords) {
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<FindRecord> records;
    std::optional<std::string> error;
  };
  const std::string long_path(70000, 'p');
  const std::string max_path(65536, 'm');
  const Case cases[] = {
      {"clean end after a record", record("f", "/a") + record("d", "/b c"), {{'f', "/a"}, {'d', "/b c"}}, {}},
      {"empty stream", "", {}, {}},
      {"empty type field", record("", "/x"), {{0, "/x"}}, {}},
      {"ends after a type field", record("f", "/a") + "f" + '\0', {{'f', "/a"}}, "Incomplete find record"},
      {"ends inside a path", "f\0/no-end"s, {}, "File search received an incomplete or oversized path"},
      {"oversized path", record("f", long_path), {}, "File search received an incomplete or oversized path"},
      {"largest path", record("f", max_path), {{'f', max_path}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto received = read_stream(c.bytes);
    EXPECT_EQ(received.records, c.records);
    EXPECT_EQ(received.error, c.error);
  }
}

TEST(FindRecordReader, StopsWhenTheReceiverIsGone) {
  const auto received = read_stream(record("f", "/1") + record("f", "/2") + record("f", "/3"), 1);
  EXPECT_EQ(received.records.size(), 1u);
  EXPECT_FALSE(received.error.has_value());
}

}  // namespace
}  // namespace tivask::shell
