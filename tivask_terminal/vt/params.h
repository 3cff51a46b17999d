#pragma once
// What the escape-sequence parser collects for CSI and DCS: parameters with
// their ':' sub-parameters, and up to two intermediate bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tivask::terminal::vt {

class Params {
 public:
  static constexpr std::size_t kMaxValues = 32;

  // Number of ';'-separated parameters.
  std::size_t size() const { return groups_; }
  bool empty() const { return groups_ == 0; }

  // The values of parameter i: its first value and any sub-parameters.
  std::span<const uint16_t> operator[](std::size_t i) const {
    const std::size_t begin = starts_[i];
    const std::size_t end = i + 1 < groups_ ? starts_[i + 1] : count_;
    return {values_.data() + begin, end - begin};
  }
  // First value of parameter i, or 0 when missing.
  uint16_t first(std::size_t i) const { return i < groups_ ? values_[starts_[i]] : 0; }

  std::string to_string() const;

 private:
  // The parser fills the arrays directly, its counters held in registers.
  friend class Parser;

  std::array<uint16_t, kMaxValues> values_{};
  std::array<uint8_t, kMaxValues> starts_{};
  std::size_t count_ = 0;
  std::size_t groups_ = 0;
};

struct Intermediates {
  std::array<uint8_t, 2> bytes{};
  uint8_t len = 0;

  bool empty() const { return len == 0; }
  bool is(char a) const { return len == 1 && bytes[0] == static_cast<uint8_t>(a); }
  bool is(char a, char b) const {
    return len == 2 && bytes[0] == static_cast<uint8_t>(a) && bytes[1] == static_cast<uint8_t>(b);
  }
  std::string to_string() const { return std::string(reinterpret_cast<const char*>(bytes.data()), len); }
};

}  // namespace tivask::terminal::vt
