#pragma once
// A configured hint as the terminal uses it: a pattern (compiled on first use
// and kept behind a lock of its own, because searching changes the engine's
// caches), whether OSC 8 hyperlinks count, whether matches are refined, and
// how the mouse activates it. The configuration fills these records; each is
// shared and lives as long as the configuration.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tivask_terminal/grid/cell_extras.h"
#include "tivask_terminal/search/match.h"
#include "tivask_terminal/search/regex_search.h"

namespace tivask::terminal {

// Keyboard modifier bits, as the view passes the held modifiers.
namespace modifiers {
inline constexpr uint32_t kShift = 0x4;
inline constexpr uint32_t kControl = 0x20;
inline constexpr uint32_t kAlt = 0x100;
inline constexpr uint32_t kSuper = 0x800;
}  // namespace modifiers

// What activating a hint does; carried for the view, not used here.
enum class HintBuiltinAction : uint8_t { Copy, Paste, Select, MoveViModeCursor };
struct HintCommand {
  std::string program;
  std::vector<std::string> args;
  bool operator==(const HintCommand&) const = default;
};
using HintAction = std::variant<HintBuiltinAction, HintCommand>;

struct HintDefinition {
  std::optional<std::string> pattern;
  bool hyperlinks = false;
  bool post_processing = false;
  bool mouse_enabled = false;
  uint32_t modifiers = 0;
  HintAction action = HintBuiltinAction::Copy;
};

class Hint {
 public:
  explicit Hint(HintDefinition definition) : definition_(std::move(definition)) {}

  const HintDefinition& definition() const { return definition_; }
  bool has_pattern() const { return definition_.pattern.has_value(); }

  // Runs `use` with the compiled pattern under the hint's lock, compiling it
  // first on first use. Returns false without running it when the pattern is
  // absent or failed to compile (the failure is logged once).
  template <class F>
  bool with_pattern(F&& use) const {
    std::lock_guard lock(mutex_);
    RegexSearch* search = compiled();
    if (search == nullptr) return false;
    use(*search);
    return true;
  }

 private:
  RegexSearch* compiled() const;

  HintDefinition definition_;
  mutable std::mutex mutex_;
  mutable bool tried_ = false;
  mutable std::optional<RegexSearch> search_;
};

using HintList = std::vector<std::shared_ptr<const Hint>>;

// Rows of a text table cell that continue one link, as the table detector
// reports them.
struct TableLink {
  std::vector<Match> rows;
  std::string text;
  bool operator==(const TableLink&) const = default;
};

// The hint under the pointer, as the view keeps it.
struct HintMatch {
  Match match;
  std::shared_ptr<const Hint> hint;
  std::shared_ptr<const Hyperlink> hyperlink;
  std::optional<TableLink> table;
  std::optional<std::string> text;
};

}  // namespace tivask::terminal
