#pragma once
// Gathering the results of the per-agent "wait until ready" workers: every
// worker is joined in start order and every agent gets exactly one entry, a
// worker that failed abnormally included.

#include <future>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace tivask::config {

inline constexpr std::string_view kAgentWorkerPanicked = "agent ready worker panicked";

template <class R>
struct AgentReadyWorker {
  std::string agent;       // the agent's identity
  std::future<R> outcome;  // from std::async or a packaged task on the worker thread
};

template <class R>
struct AgentReadyEntry {
  std::string agent;
  Result<R> outcome;  // the worker's result, or orchestration_failed
};

template <class R>
std::vector<AgentReadyEntry<R>> gather_agent_ready_results(std::vector<AgentReadyWorker<R>> workers) {
  std::vector<AgentReadyEntry<R>> out;
  out.reserve(workers.size());
  for (auto& worker : workers) {
    try {
      R result = worker.outcome.get();
      out.push_back({std::move(worker.agent), std::move(result)});
    } catch (...) {
      // What the failure carried is dropped: the entry only says it failed.
      out.push_back({std::move(worker.agent),
                     fail(Error::with_code("orchestration_failed", std::string(kAgentWorkerPanicked)))});
    }
  }
  return out;
}

}  // namespace tivask::config
