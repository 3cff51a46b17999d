#include "tivask_terminal/side/program_status.h"

#include <algorithm>
#include <utility>

namespace tivask::terminal {
namespace {

bool finished(const ProgramStatus& status) {
  return status.state == AgentRunState::Done || status.state == AgentRunState::Error;
}

template <class Pred>
bool remove_if(std::deque<ProgramStatus>& entries, Pred pred) {
  const auto end = std::remove_if(entries.begin(), entries.end(), pred);
  const bool removed = end != entries.end();
  entries.erase(end, entries.end());
  return removed;
}

}  // namespace

bool ProgramStatusStore::apply(const AgentStateReport& report) {
  if (std::holds_alternative<AgentStateQuery>(report)) return false;
  const bool first = !seen_;
  seen_ = true;

  if (const auto* clear = std::get_if<AgentStateClear>(&report)) {
    if (clear->id.empty()) {
      const bool removed = !entries_.empty();
      entries_.clear();
      return first || removed;
    }
    const std::string child_prefix = clear->id + "/";
    const bool removed = remove_if(entries_, [&](const ProgramStatus& s) {
      return s.id == clear->id || s.id.starts_with(child_prefix);
    });
    return first || removed;
  }

  const auto& set = std::get<AgentStateSet>(report);
  ProgramStatus status{set.id, set.app, set.title, set.msg, set.progress, false, set.kind, set.state};
  if (!entries_.empty() && entries_.back() == status) return first;
  const bool replaced = remove_if(entries_, [&](const ProgramStatus& s) { return s.id == status.id; });
  if (!replaced && entries_.size() >= kMaxEntries) entries_.pop_front();
  entries_.push_back(std::move(status));
  return true;
}

bool ProgramStatusStore::prune_for_prompt() {
  return remove_if(entries_, [](const ProgramStatus& s) { return !finished(s); });
}

bool ProgramStatusStore::acknowledge_finished() {
  bool changed = false;
  for (auto& status : entries_) {
    if (finished(status) && !status.acknowledged) {
      status.acknowledged = true;
      changed = true;
    }
  }
  return changed;
}

bool ProgramStatusStore::clear_all() {
  entries_.clear();
  return std::exchange(seen_, false);
}

std::optional<std::string> ProgramStatusStore::resolve_app(const ProgramStatus& status) const {
  if (status.app) return status.app;
  if (status.id.empty()) return std::nullopt;
  std::string id = status.id;
  while (true) {
    const auto slash = id.rfind('/');
    id.resize(slash == std::string::npos ? 0 : slash);
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const ProgramStatus& s) { return s.id == id; });
    if (it != entries_.end() && it->app) return it->app;
    if (id.empty()) return std::nullopt;
  }
}

}  // namespace tivask::terminal
