#pragma once
// A Lua state with the limits every script of the program runs under: a
// memory ceiling enforced by the allocator, an instruction budget and a
// wall-clock deadline enforced by a hook that a script's pcall cannot
// swallow, and only the Luau library surface (no files, no processes, no
// bytecode).

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

struct lua_State;
struct lua_Debug;

namespace tivask {

enum class ExecutionLimit { none, interrupts, deadline };

// "Luau interrupt budget exhausted" / "Luau execution deadline reached".
std::string_view execution_limit_text(ExecutionLimit limit);

struct SandboxLimits {
  std::size_t memory_bytes = 32 * 1024 * 1024;
  std::uint64_t interrupt_budget = 1'000'000;
  std::chrono::milliseconds time_limit{2000};
  bool os_and_debug = true;  // plug-ins run without the os and debug libraries
};

class LuaSandbox {
 public:
  explicit LuaSandbox(const SandboxLimits& limits);
  ~LuaSandbox();
  LuaSandbox(const LuaSandbox&) = delete;
  LuaSandbox& operator=(const LuaSandbox&) = delete;

  // False when the state could not be created (out of memory).
  bool valid() const { return state_ != nullptr; }
  lua_State* state() const { return state_; }

  // The limit that stopped (or would stop) the next instruction.
  ExecutionLimit exhausted() const;

  // Compiles `source` as text (bytecode is refused) under `chunk_name` and
  // runs it, leaving its first result on the stack. On failure nothing is
  // pushed and the error holds the Lua error text, or the limit's text when
  // a limit stopped the run.
  Status run_chunk(std::string_view source, std::string_view chunk_name);

  // Turns the error at the top of the stack into text (and pops it).
  std::string pop_error_text();

  static LuaSandbox& from(lua_State* L);

 private:
  static void* allocate(void* ud, void* ptr, std::size_t old_size, std::size_t new_size);
  static void count_hook(lua_State* L, ::lua_Debug* ar);

  SandboxLimits limits_;
  std::size_t used_bytes_ = 0;
  std::uint64_t interrupts_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  ExecutionLimit stopped_ = ExecutionLimit::none;
  lua_State* state_ = nullptr;
};

}  // namespace tivask
