#pragma once
// Grid coordinates as distinct types, so a line cannot be passed as a column.
// `Line` is signed: 0 is the top screen row, negative rows are history.

#include <compare>
#include <cstdint>

namespace tivask::terminal {

template <class Tag, class T>
struct Index {
  T value{};

  constexpr Index() = default;
  constexpr explicit Index(T v) : value(v) {}

  constexpr auto operator<=>(const Index&) const = default;

  constexpr Index operator+(T n) const { return Index(static_cast<T>(value + n)); }
  constexpr Index operator-(T n) const { return Index(static_cast<T>(value - n)); }
  constexpr Index operator+(Index o) const { return Index(static_cast<T>(value + o.value)); }
  constexpr Index operator-(Index o) const { return Index(static_cast<T>(value - o.value)); }
  constexpr Index& operator+=(T n) {
    value = static_cast<T>(value + n);
    return *this;
  }
  constexpr Index& operator-=(T n) {
    value = static_cast<T>(value - n);
    return *this;
  }
};

struct LineTag {};
struct ColumnTag {};

using Line = Index<LineTag, int32_t>;
using Column = Index<ColumnTag, uint32_t>;

struct Point {
  Line line;
  Column column;

  constexpr Point() = default;
  constexpr Point(Line l, Column c) : line(l), column(c) {}
  constexpr auto operator<=>(const Point&) const = default;
};

enum class Direction : uint8_t { Left, Right };

// Where point arithmetic stops: at the ends of grid plus history, at the
// screen, or nowhere (wrapping around the whole buffer).
enum class Boundary : uint8_t { Grid, Cursor, None };

}  // namespace tivask::terminal
