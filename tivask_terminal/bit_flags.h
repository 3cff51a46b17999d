#pragma once
// Typed bit sets: an enum class opts in with `enable_bit_flags` and gets the
// bitwise operators, so flags of one kind cannot be mixed with another's.

#include <type_traits>

namespace tivask::terminal {

template <class E>
struct enable_bit_flags : std::false_type {};

template <class E>
concept BitFlags = std::is_enum_v<E> && enable_bit_flags<E>::value;

template <BitFlags E>
constexpr E operator|(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}
template <BitFlags E>
constexpr E operator&(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}
template <BitFlags E>
constexpr E operator^(E a, E b) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));
}
template <BitFlags E>
constexpr E operator~(E a) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(~static_cast<U>(a)));
}
template <BitFlags E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <BitFlags E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}
template <BitFlags E>
constexpr E& operator^=(E& a, E b) {
  return a = a ^ b;
}

// True when any bit of `mask` is set in `value`.
template <BitFlags E>
constexpr bool any(E value, E mask) {
  return static_cast<std::underlying_type_t<E>>(value & mask) != 0;
}
// True when every bit of `mask` is set in `value`.
template <BitFlags E>
constexpr bool all(E value, E mask) {
  return (value & mask) == mask;
}
template <BitFlags E>
constexpr auto bits(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace tivask::terminal
