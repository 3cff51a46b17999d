#pragma once
// SipHash with a chosen number of compression and finalisation rounds.
// Row fingerprints use SipHash-1-3 with both keys 0.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tivask::terminal {

class SipHasher {
 public:
  SipHasher(uint64_t k0, uint64_t k1, int c_rounds, int d_rounds);

  void write(const void* data, std::size_t size);
  void write_u16(uint16_t v);
  void write_u32(uint32_t v);
  void write_u64(uint64_t v);
  uint64_t finish() const;

 private:
  void compress(uint64_t m);

  uint64_t v0_, v1_, v2_, v3_;
  uint64_t tail_ = 0;  // bytes not yet compressed, little-endian
  std::size_t tail_len_ = 0;
  uint64_t length_ = 0;
  int c_rounds_;
  int d_rounds_;
};

inline SipHasher siphash13(uint64_t k0 = 0, uint64_t k1 = 0) { return SipHasher(k0, k1, 1, 3); }

uint64_t siphash13_of(std::string_view bytes, uint64_t k0 = 0, uint64_t k1 = 0);

}  // namespace tivask::terminal
