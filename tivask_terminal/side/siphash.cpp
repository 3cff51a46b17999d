#include "tivask_terminal/side/siphash.h"

#include <bit>

namespace tivask::terminal {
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
};

}  // namespace

SipHasher::SipHasher(uint64_t k0, uint64_t k1, int c_rounds, int d_rounds)
    : v0_(k0 ^ 0x736f6d6570736575ULL),
      v1_(k1 ^ 0x646f72616e646f6dULL),
      v2_(k0 ^ 0x6c7967656e657261ULL),
      v3_(k1 ^ 0x7465646279746573ULL),
      c_rounds_(c_rounds),
      d_rounds_(d_rounds) {}

void SipHasher::compress(uint64_t m) {
  State s{v0_, v1_, v2_, v3_ ^ m};
  for (int i = 0; i < c_rounds_; ++i) s.round();
  v0_ = s.v0 ^ m;
  v1_ = s.v1;
  v2_ = s.v2;
  v3_ = s.v3;
}

void SipHasher::write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  length_ += size;
  for (std::size_t i = 0; i < size; ++i) {
    tail_ |= static_cast<uint64_t>(bytes[i]) << (8 * tail_len_);
    if (++tail_len_ == 8) {
      compress(tail_);
      tail_ = 0;
      tail_len_ = 0;
    }
  }
}

void SipHasher::write_u16(uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  write(b, sizeof b);
}

void SipHasher::write_u32(uint32_t v) {
  unsigned char b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
  write(b, sizeof b);
}

void SipHasher::write_u64(uint64_t v) {
  unsigned char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
  write(b, sizeof b);
}

uint64_t SipHasher::finish() const {
  const uint64_t m = tail_ | ((length_ & 0xff) << 56);
  State s{v0_, v1_, v2_, v3_ ^ m};
  for (int i = 0; i < c_rounds_; ++i) s.round();
  s.v0 ^= m;
  s.v2 ^= 0xff;
  for (int i = 0; i < d_rounds_; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

uint64_t siphash13_of(std::string_view bytes, uint64_t k0, uint64_t k1) {
  auto hasher = siphash13(k0, k1);
  hasher.write(bytes.data(), bytes.size());
  return hasher.finish();
}

}  // namespace tivask::terminal
