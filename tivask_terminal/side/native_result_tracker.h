#pragma once
// Which command's output becomes a native result: the shell integration
// reports its owner ("mirvol_shell") and each accepted command line
// ("mirvol_command"); a classified command is armed when it starts and its
// output captured when it finishes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tivask::terminal {

class Term;

struct NativeResultRequest {
  std::string kind;     // e.g. "application/json"
  std::string command;  // the command line, cut to 120 characters
  // Set when armed: the cursor's absolute line and the reading epoch.
  uint64_t start_line = 0;
  uint64_t epoch = 0;
};

// Kind and command text for a command line whose output is shown as a
// native result, or none.
using NativeResultClassifier =
    std::function<std::optional<NativeResultRequest>(std::string_view owner, std::string_view command)>;

class NativeResultTracker {
 public:
  explicit NativeResultTracker(NativeResultClassifier classifier = {}) : classifier_(std::move(classifier)) {}

  void note_user_variable(std::string_view name, std::string_view value);
  // At command start: the candidate becomes the pending request when the
  // grid is current and the screen is a plain shell screen.
  void arm_capture(const Term& term, bool allowed);
  // Drops both the candidate and the pending request.
  void clear_pending_command();
  // After output: a restructured grid or a full-screen mode ends the capture.
  void drop_if_invalid(const Term& term);
  std::optional<NativeResultRequest> take_pending() { return std::exchange(pending_, std::nullopt); }

  const std::optional<NativeResultRequest>& candidate() const { return candidate_; }
  const std::optional<NativeResultRequest>& pending() const { return pending_; }
  const std::optional<std::string>& owner() const { return owner_; }

 private:
  NativeResultClassifier classifier_;
  std::optional<std::string> owner_;
  std::optional<NativeResultRequest> candidate_;
  std::optional<NativeResultRequest> pending_;
};

// Whether a screen mode rules out capturing output (keypad application
// mode, mouse reporting, the alternate screen).
bool capture_blocked_by_mode(const Term& term);

}  // namespace tivask::terminal
