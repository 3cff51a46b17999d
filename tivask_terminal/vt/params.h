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

  // Parser side.
  void clear() {
    count_ = 0;
    groups_ = 0;
  }
  bool full() const { return count_ >= kMaxValues; }
  // Starts a new parameter or sub-parameter with value 0.
  void push(bool new_group) {
    if (new_group) starts_[groups_++] = static_cast<uint8_t>(count_);
    values_[count_++] = 0;
  }
  // Takes a run of digits and ';' separators (the bulk of most sequences)
  // with the counters held in registers. Stops at any other byte or when the
  // values are full; returns how many bytes it took.
  std::size_t take_digits(const uint8_t* p, const uint8_t* end, bool& started, bool& trailing) {
    std::size_t count = count_, groups = groups_;
    uint32_t value = started ? values_[count - 1] : 0;
    const uint8_t* at = p;
    for (; at < end; ++at) {
      const uint8_t b = *at;
      if (b >= '0' && b <= '9') {
        if (!started) {
          if (count >= kMaxValues) break;
          starts_[groups++] = static_cast<uint8_t>(count);
          ++count;
          value = 0;
          started = true;
        }
        value = value * 10 + (b - '0');
        if (value > 0xFFFF) value = 0xFFFF;
        values_[count - 1] = static_cast<uint16_t>(value);
        trailing = false;
      } else if (b == ';' && started) {
        started = false;
        trailing = true;
      } else {
        break;
      }
    }
    count_ = count;
    groups_ = groups;
    return static_cast<std::size_t>(at - p);
  }

  void add_digit(uint8_t digit) {
    uint32_t v = values_[count_ - 1] * 10u + digit;
    values_[count_ - 1] = static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v);
  }

 private:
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
