#pragma once

#include <cstdint>

// The exact product and quotient of two magnitudes of up to 61 bits with 30 fraction bits. A result that does not fit
// is `kOverflow`.
namespace wide {

inline constexpr int kFractionBits = 30;
inline constexpr std::uint64_t kOverflow = std::uint64_t{1} << 61;

/// (a * b) >> 30 in 32-bit words, for processors without 128-bit integers.
constexpr std::uint64_t MultiplyByWords(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aHigh = a >> 32, aLow = a & UINT32_MAX;
  const std::uint64_t bHigh = b >> 32, bLow = b & UINT32_MAX;
  const std::uint64_t low = aLow * bLow;
  const std::uint64_t middle = aHigh * bLow + aLow * bHigh + (low >> 32);
  const std::uint64_t high = aHigh * bHigh + (middle >> 32);
  if (high >> 27 != 0) return kOverflow;
  return high << 34 | (middle & UINT32_MAX) << 2 | (low & UINT32_MAX) >> kFractionBits;
}

/// (a << 30) / b by long division, for processors without 128-bit integers. `b` is not 0.
constexpr std::uint64_t DivideByWords(std::uint64_t a, std::uint64_t b) {
  std::uint64_t quotient = a / b;
  std::uint64_t remainder = a % b;
  if (quotient >= kOverflow >> kFractionBits) return kOverflow;
  const int digitBits = b >> 34 == 0 ? kFractionBits : 3;  // as many as the remainder has room for
  for (int done = 0; done < kFractionBits; done += digitBits) {
    remainder <<= digitBits;
    quotient = quotient << digitBits | remainder / b;
    remainder %= b;
  }
  return quotient;
}

#ifdef __SIZEOF_INT128__

constexpr std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) {
  const __uint128_t product = __uint128_t{a} * b;
  if (static_cast<std::uint64_t>(product >> 64) >> 27 != 0) [[unlikely]]
    return kOverflow;
  return static_cast<std::uint64_t>(product >> kFractionBits);
}

constexpr std::uint64_t Divide(std::uint64_t a, std::uint64_t b) {
  const __uint128_t quotient = (__uint128_t{a} << kFractionBits) / b;
  return quotient >= kOverflow ? kOverflow : static_cast<std::uint64_t>(quotient);
}

#else

constexpr std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) { return MultiplyByWords(a, b); }
constexpr std::uint64_t Divide(std::uint64_t a, std::uint64_t b) { return DivideByWords(a, b); }

#endif

}  // namespace wide
