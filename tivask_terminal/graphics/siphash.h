#pragma once
// SipHash-1-3 of one 64-bit word: unpredictable ids from a counter.

#include <cstdint>

namespace tivask::terminal::graphics {

struct SipKeys {
  uint64_t k0 = 0;
  uint64_t k1 = 0;
};

// The hash of the word's 8 bytes in little-endian order.
uint64_t siphash13_u64(SipKeys keys, uint64_t word);

// A fresh key pair: seeded once per thread from the system random source,
// then advanced for every pair handed out.
SipKeys thread_random_keys();

}  // namespace tivask::terminal::graphics
