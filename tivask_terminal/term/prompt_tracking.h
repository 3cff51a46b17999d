#pragma once
// What the terminal knows of the shell's prompt from its marks: whether it
// sits at a prompt, where typing begins and where recent prompts started
// (absolute line numbers: dropped_lines + history size + line).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace tivask::terminal {

struct AbsolutePoint {
  uint64_t line = 0;
  std::size_t column = 0;
  bool operator==(const AbsolutePoint&) const = default;
};

struct PromptTracking {
  static constexpr std::size_t kMaxPromptLines = 64;

  bool at_prompt = false;  // a prompt started and no command ran since
  // Set by the pane runtime while something other than the prompt owns the
  // input; cleared with `at_prompt` when a command runs.
  bool busy = false;
  std::optional<AbsolutePoint> input_start;
  std::deque<uint64_t> prompt_lines;  // oldest first
};

}  // namespace tivask::terminal
