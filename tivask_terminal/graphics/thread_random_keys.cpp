#include "tivask_terminal/graphics/thread_random_keys.h"

#include <random>

namespace tivask::terminal::graphics {

SipKeys thread_random_keys() {
  thread_local SipKeys keys = [] {
    std::random_device device;
    const auto word = [&] { return static_cast<uint64_t>(device()) << 32 | device(); };
    return SipKeys{word(), word()};
  }();
  const SipKeys out = keys;
  ++keys.k0;
  return out;
}

}  // namespace tivask::terminal::graphics
