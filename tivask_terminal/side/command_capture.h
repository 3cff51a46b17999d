#pragma once
// The output of a finished native-result command, taken from the grid and
// turned into finished inline content linked to the rows that showed it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tivask_terminal/side/inline_content.h"
#include "tivask_terminal/side/native_result_tracker.h"

namespace tivask::terminal {

class Row;
class Term;

// SipHash-1-3 of the row's visible text (trailing blanks ignored); none when
// a live image fragment shows in it.
std::optional<uint64_t> row_fingerprint(const Row& row, std::size_t columns);

std::shared_ptr<InlineContentEntry> create_captured_entry(InlineContentStore& store,
                                                          const NativeResultRequest& request, std::string text,
                                                          std::vector<uint64_t> row_fingerprints);

// At the end of a command (OSC 133 ; D): captures the rows of the pending
// request's output when the command succeeded and the rows are intact.
// Returns the entry made, if any.
std::shared_ptr<InlineContentEntry> capture_command_output(std::optional<NativeResultRequest> pending, Term& term,
                                                           InlineContentStore& store,
                                                           std::optional<int32_t> exit_code);

}  // namespace tivask::terminal
