#include "base/thread.h"

#include <pthread.h>

#include "base/log.h"
#include "base/utf8.h"

namespace tivask {

std::string kernel_thread_name(std::string_view name) {
  constexpr std::size_t kMax = 15;
  return std::string(name.substr(0, utf8_piece_end(name, kMax)));
}

void set_current_thread_name(std::string_view name) {
  const auto short_name = kernel_thread_name(name);
  ::pthread_setname_np(::pthread_self(), short_name.c_str());
  if (short_name.size() != name.size()) {
    log::debug("tivask::thread", "thread \"{}\" runs as \"{}\"", name, short_name);
  }
}

std::thread spawn_named_thread(std::string name, std::function<void()> body) {
  return std::thread([name = std::move(name), body = std::move(body)] {
    set_current_thread_name(name);
    body();
  });
}

}  // namespace tivask
