#pragma once
// Keys for hashes whose output must be unpredictable to the shell.

#include <cstdint>

namespace tivask::terminal::graphics {

struct SipKeys {
  uint64_t k0 = 0;
  uint64_t k1 = 0;
};

// A fresh key pair: seeded once per thread from the system random source,
// then advanced for every pair handed out.
SipKeys thread_random_keys();

}  // namespace tivask::terminal::graphics
