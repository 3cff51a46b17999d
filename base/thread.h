#pragma once
// Named threads. Linux keeps at most 15 bytes of a thread's name; the full
// name goes to the log so that a truncated name in a debugger can be matched.

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace tivask {

// The kernel form of `name`: at most 15 bytes, cut at a UTF-8 boundary.
std::string kernel_thread_name(std::string_view name);

// Names the calling thread.
void set_current_thread_name(std::string_view name);

// Starts `body` on a new thread called `name`.
std::thread spawn_named_thread(std::string name, std::function<void()> body);

}  // namespace tivask
