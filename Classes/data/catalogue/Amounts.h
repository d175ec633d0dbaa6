#pragma once

// Arithmetic on figures that a server chose, and that may therefore be anything.

#include <cstdint>
#include <limits>

inline std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? Limits::min() : Limits::max();
}

// Truncates into 0 to the type's largest value. Not-a-number gives 0.
template <class Whole>
Whole Truncated(double value) {
  constexpr Whole kLargest = std::numeric_limits<Whole>::max();
  if (!(value > 0)) return 0;
  return value >= static_cast<double>(kLargest) ? kLargest : static_cast<Whole>(value);
}

template <class Whole>
Whole Rounded(double value) {
  return Truncated<Whole>(value + 0.5);
}
