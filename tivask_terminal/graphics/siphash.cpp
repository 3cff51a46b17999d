#include "tivask_terminal/graphics/siphash.h"

#include <bit>
#include <random>

namespace tivask::terminal::graphics {
namespace {

struct State {
  uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }
  void compress(uint64_t m) {
    v3 ^= m;
    round();
    v0 ^= m;
  }
};

}  // namespace

uint64_t siphash13_u64(SipKeys keys, uint64_t word) {
  State s{keys.k0 ^ 0x736f6d6570736575ull, keys.k1 ^ 0x646f72616e646f6dull, keys.k0 ^ 0x6c7967656e657261ull,
          keys.k1 ^ 0x7465646279746573ull};
  s.compress(word);
  s.compress(uint64_t{8} << 56);  // final block: message length, no tail bytes
  s.v2 ^= 0xff;
  s.round();
  s.round();
  s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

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
