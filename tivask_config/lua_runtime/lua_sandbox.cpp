#include "tivask_config/lua_runtime/lua_sandbox.h"

#include <lua.hpp>

#include <cstdlib>
#include <cstring>

#include "base/utf8.h"
#include "tivask_config/lua_runtime/luau_library.h"

namespace tivask {

namespace {
// The clock is read every this many interrupts: often enough for the
// deadline, rarely enough that the hook stays cheap.
constexpr std::uint64_t kClockEvery = 256;

std::string replace_invalid_utf8(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const auto bad = utf8_error_offset(text);
    if (!bad) {
      out.append(text);
      break;
    }
    out.append(text.substr(0, *bad));
    out.append("\xEF\xBF\xBD");
    text.remove_prefix(*bad + 1);
  }
  return out;
}
}  // namespace

std::string_view execution_limit_text(ExecutionLimit limit) {
  switch (limit) {
    case ExecutionLimit::interrupts: return "Luau interrupt budget exhausted";
    case ExecutionLimit::deadline: return "Luau execution deadline reached";
    case ExecutionLimit::none: break;
  }
  return "";
}

LuaSandbox::LuaSandbox(const SandboxLimits& limits)
    : limits_(limits), deadline_(std::chrono::steady_clock::now() + limits.time_limit) {
  state_ = lua_newstate(&LuaSandbox::allocate, this);
  if (state_ == nullptr) return;
  *static_cast<LuaSandbox**>(lua_getextraspace(state_)) = this;
  // Opening the libraries allocates: run it protected so running out of
  // memory here is a failed construction, not an abort.
  lua_pushcfunction(state_, [](lua_State* L) -> int {
    open_luau_library(L, lua_toboolean(L, 1) != 0);
    return 0;
  });
  lua_pushboolean(state_, limits_.os_and_debug);
  if (lua_pcall(state_, 1, 0, 0) != LUA_OK) {
    lua_close(state_);
    state_ = nullptr;
    return;
  }
  // One interrupt per VM instruction: loops and calls all pass through here.
  lua_sethook(state_, &LuaSandbox::count_hook, LUA_MASKCOUNT, 1);
}

LuaSandbox::~LuaSandbox() {
  if (state_ != nullptr) lua_close(state_);
}

LuaSandbox& LuaSandbox::from(lua_State* L) { return **static_cast<LuaSandbox**>(lua_getextraspace(L)); }

void* LuaSandbox::allocate(void* ud, void* ptr, std::size_t old_size, std::size_t new_size) {
  auto* self = static_cast<LuaSandbox*>(ud);
  // When ptr is null, old_size encodes the kind of object, not a size.
  const std::size_t old_bytes = ptr != nullptr ? old_size : 0;
  if (new_size == 0) {
    std::free(ptr);
    self->used_bytes_ -= old_bytes;
    return nullptr;
  }
  if (new_size > old_bytes && self->used_bytes_ - old_bytes + new_size > self->limits_.memory_bytes) return nullptr;
  void* grown = std::realloc(ptr, new_size);
  if (grown == nullptr) return nullptr;
  self->used_bytes_ = self->used_bytes_ - old_bytes + new_size;
  return grown;
}

ExecutionLimit LuaSandbox::exhausted() const {
  if (stopped_ != ExecutionLimit::none) return stopped_;
  if (interrupts_ >= limits_.interrupt_budget) return ExecutionLimit::interrupts;
  if (std::chrono::steady_clock::now() >= deadline_) return ExecutionLimit::deadline;
  return ExecutionLimit::none;
}

void LuaSandbox::count_hook(lua_State* L, lua_Debug*) {
  auto& self = from(L);
  if (self.stopped_ == ExecutionLimit::none) {
    const auto count = ++self.interrupts_;
    if (count >= self.limits_.interrupt_budget) {
      self.stopped_ = ExecutionLimit::interrupts;
    } else if (count % kClockEvery == 0 && std::chrono::steady_clock::now() >= self.deadline_) {
      self.stopped_ = ExecutionLimit::deadline;
    }
  }
  // Once stopped, every further instruction raises again, so a pcall that
  // catches the stop cannot carry on: the next instruction after it fails too.
  if (self.stopped_ != ExecutionLimit::none) {
    const auto text = execution_limit_text(self.stopped_);
    lua_pushlstring(L, text.data(), text.size());
    lua_error(L);
  }
}

std::string LuaSandbox::pop_error_text() {
  std::string text;
  // Only strings and numbers are read directly: a __tostring metamethod
  // would run script code outside any protection.
  const int type = lua_type(state_, -1);
  if (type == LUA_TSTRING) {
    std::size_t len = 0;
    const char* s = lua_tolstring(state_, -1, &len);
    text.assign(s, len);
  } else if (type == LUA_TNUMBER) {
    text = lua_isinteger(state_, -1) ? std::to_string(lua_tointeger(state_, -1))
                                     : std::to_string(lua_tonumber(state_, -1));
  } else {
    text = std::string("(error object is a ") + lua_typename(state_, type) + " value)";
  }
  lua_pop(state_, 1);
  return text;
}

Status LuaSandbox::run_chunk(std::string_view source, std::string_view chunk_name) {
  if (auto limit = exhausted(); limit != ExecutionLimit::none) {
    stopped_ = limit;
    return fail(Error::other(std::string(execution_limit_text(limit))));
  }
  const std::string name = "@" + replace_invalid_utf8(chunk_name);
  if (luaL_loadbufferx(state_, source.data(), source.size(), name.c_str(), "t") != LUA_OK) {
    return fail(Error::other(pop_error_text()));
  }
  if (lua_pcall(state_, 0, 1, 0) != LUA_OK) {
    std::string text = pop_error_text();
    if (stopped_ != ExecutionLimit::none) text = execution_limit_text(stopped_);
    return fail(Error::other(std::move(text)));
  }
  if (auto limit = exhausted(); limit != ExecutionLimit::none) {
    stopped_ = limit;
    lua_pop(state_, 1);
    return fail(Error::other(std::string(execution_limit_text(limit))));
  }
  return {};
}

}  // namespace tivask
