#pragma once

#include <bit>
#include <cmath>  // before the overloads below, or the compiler no longer knows its built-in square root
#include <concepts>
#include <cstdint>

#include "physics/math/WideArithmetic.h"

/// The types a `CDNumber` is made from.
template <class T>
concept PlainNumber = std::same_as<T, int> || std::same_as<T, long long> || std::same_as<T, unsigned long long> ||
    std::same_as<T, float> || std::same_as<T, double>;

/// The fixed-point number of the physics: a sign and a 61-bit magnitude with 30 fraction bits, or an infinity, or NaN.
///
/// Every result is truncated towards zero, and overflow gives an infinity. Peers compare raw bits, so the sign of a
/// zero is part of the contract: a sum that cancels has the sign of its right operand, a product or quotient is never
/// -0, and neither is a negation. Every comparison with NaN is false, `!=` too, so `!(a < b)` is not `a >= b`.
class CDNumber {
 public:
  static constexpr int kFractionBits = wide::kFractionBits;
  static constexpr std::uint64_t kInfinityBit = wide::kOverflow;
  static constexpr std::uint64_t kSignBit = kInfinityBit << 1;
  static constexpr std::uint64_t kNanBit = kInfinityBit << 2;
  static constexpr std::uint64_t kMagnitudeMask = kInfinityBit - 1;

  constexpr CDNumber() = default;
  constexpr explicit CDNumber(int value) : CDNumber(static_cast<long long>(value)) {}
  constexpr explicit CDNumber(unsigned long long value)
      : bits_(value >> 31 != 0 ? kInfinityBit : value << kFractionBits) {}
  constexpr explicit CDNumber(long long value)
      : CDNumber(value < 0 ? 0 - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value)) {
    if (value < 0) bits_ |= kSignBit;
  }
  constexpr explicit CDNumber(float value)
      : bits_(value != value ? kNanBit : BitsOfDouble(static_cast<double>(value))) {}
  constexpr explicit CDNumber(double value) : bits_(BitsOfDouble(value)) {}

  constexpr CDNumber& operator=(PlainNumber auto value) { return *this = CDNumber(value); }

  static constexpr CDNumber FromBits(std::uint64_t bits) { return std::bit_cast<CDNumber>(bits); }
  static constexpr void Fields(auto& io, auto& self) { io(self.bits_); }

  constexpr std::uint64_t Bits() const { return bits_; }
  constexpr std::uint64_t Magnitude() const { return bits_ & kMagnitudeMask; }
  constexpr bool IsNan() const { return (bits_ & kNanBit) != 0; }

  /// The value in units of 2^-30, with the infinities beyond every finite value. Not for NaN.
  constexpr std::int64_t Units() const {
    return NegateIf(static_cast<std::int64_t>(bits_ & (kSignBit - 1)), SignMask(bits_));
  }
  /// The finite number of so many units; 0 gives +0.
  static constexpr CDNumber FromUnits(std::int64_t units) {
    const std::int64_t negative = units >> 63;
    return FromBits(static_cast<std::uint64_t>(NegateIf(units, negative)) |
                    (static_cast<std::uint64_t>(negative) & kSignBit));
  }

  /// Truncated and saturated; NaN gives 0.
  int GetInt() const;
  /// Truncated, not rounded. Both zeros give +0.
  float GetFloat() const;
  double GetDouble() const;

  constexpr CDNumber operator-() const { return IsNan() ? *this : Flipped(); }

  constexpr CDNumber operator+(CDNumber other) const {
    const std::int64_t sum = static_cast<std::int64_t>(other.Magnitude()) +
                             NegateIf(static_cast<std::int64_t>(Magnitude()), SignMask(bits_ ^ other.bits_));
    const std::int64_t outweighed = sum >> 63;
    const auto magnitude = static_cast<std::uint64_t>(NegateIf(sum, outweighed));
    if (IsSpecial(bits_ | other.bits_ | magnitude)) [[unlikely]]
      return SpecialSum(*this, other);
    return FromBits(magnitude | ((other.bits_ ^ static_cast<std::uint64_t>(outweighed)) & kSignBit));
  }

  constexpr CDNumber operator-(CDNumber other) const { return *this + other.Flipped(); }

  constexpr CDNumber operator*(CDNumber other) const {
    if (IsSpecial(bits_ | other.bits_)) [[unlikely]]
      return SpecialProduct(*this, other);
    return WithSign(wide::Multiply(Magnitude(), other.Magnitude()), bits_ ^ other.bits_);
  }

  constexpr CDNumber operator/(CDNumber other) const {
    const bool fitsOneWord = (bits_ & ~kSignBit) >> (64 - kFractionBits) == 0;
    if (!fitsOneWord || IsSpecial(other.bits_) || other.Magnitude() == 0) return GeneralQuotient(*this, other);
    const std::uint64_t quotient = (Magnitude() << kFractionBits) / other.Magnitude();
    return WithSign(quotient < kInfinityBit ? quotient : kInfinityBit, bits_ ^ other.bits_);
  }

  constexpr CDNumber operator<<(int count) const {
    const bool isPlain = count >= 0 && count <= 60 && (bits_ & ~kSignBit) < kInfinityBit >> count;
    if (isPlain) [[likely]]
      return FromBits(Magnitude() << count | (bits_ & kSignBit));
    return IsSpecial(bits_) || Magnitude() == 0 ? *this : FromBits(kInfinityBit | (bits_ & kSignBit));
  }

  /// `count` is 0 to 63.
  constexpr CDNumber operator>>(int count) const {
    return IsSpecial(bits_) ? *this : FromBits(Magnitude() >> count | (bits_ & kSignBit));
  }

  constexpr CDNumber& operator+=(CDNumber other) { return *this = *this + other; }
  constexpr CDNumber& operator-=(CDNumber other) { return *this = *this - other; }
  constexpr CDNumber& operator*=(CDNumber other) { return *this = *this * other; }
  constexpr CDNumber& operator/=(CDNumber other) { return *this = *this / other; }
  constexpr CDNumber& operator<<=(int count) { return *this = *this << count; }
  constexpr CDNumber& operator>>=(int count) { return *this = *this >> count; }

  constexpr bool operator<(CDNumber other) const { return IsOrderedWith(other) && Units() < other.Units(); }
  constexpr bool operator>(CDNumber other) const { return IsOrderedWith(other) && Units() > other.Units(); }
  constexpr bool operator<=(CDNumber other) const { return IsOrderedWith(other) && Units() <= other.Units(); }
  constexpr bool operator>=(CDNumber other) const { return IsOrderedWith(other) && Units() >= other.Units(); }
  constexpr bool operator==(CDNumber other) const { return IsOrderedWith(other) && Units() == other.Units(); }
  constexpr bool operator!=(CDNumber other) const { return IsOrderedWith(other) && Units() != other.Units(); }

  /// Whether the bits of a number, or of several joined by `|`, hold an infinity or NaN.
  static constexpr bool IsSpecial(std::uint64_t bits) { return (bits & (kNanBit | kInfinityBit)) != 0; }

 private:
  // Signs are handled with masks of all ones or all zeros: a branch on them would be mispredicted half of the time.
  static constexpr std::int64_t SignMask(std::uint64_t bits) { return static_cast<std::int64_t>(bits << 1) >> 63; }
  static constexpr std::int64_t NegateIf(std::int64_t value, std::int64_t mask) { return (value ^ mask) - mask; }

  static constexpr CDNumber WithSign(std::uint64_t magnitude, std::uint64_t signBits) {
    return FromBits(magnitude | (signBits & kSignBit & (0 - magnitude)));
  }

  static constexpr std::uint64_t BitsOfDouble(double value) {
    const auto raw = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t sign = raw >> 63 != 0 ? kSignBit : 0;
    const int exponent = static_cast<int>(raw >> 52 & 0x7FF);
    if (exponent == 0x7FF && (raw >> 32 & 0xFFFFF) != 0) return kNanBit;
    const std::uint64_t significand = (raw & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = exponent - 1045;
    if (shift > 8) return sign | kInfinityBit;
    if (shift < -52) return sign;
    return sign | (shift >= 0 ? significand << shift : significand >> -shift);
  }

  constexpr CDNumber Flipped() const { return FromBits((bits_ & ~kSignBit) == 0 ? 0 : bits_ ^ kSignBit); }
  constexpr bool IsOrderedWith(CDNumber other) const { return ((bits_ | other.bits_) & kNanBit) == 0; }

  [[gnu::cold, gnu::const]] static CDNumber SpecialSum(CDNumber a, CDNumber b);
  [[gnu::cold, gnu::const]] static CDNumber SpecialProduct(CDNumber a, CDNumber b);
  [[gnu::const]] static CDNumber GeneralQuotient(CDNumber a, CDNumber b);

  std::uint64_t bits_ = 0;
};

constexpr CDNumber operator+(PlainNumber auto a, CDNumber b) { return CDNumber(a) + b; }
constexpr CDNumber operator-(PlainNumber auto a, CDNumber b) { return CDNumber(a) - b; }
constexpr CDNumber operator*(PlainNumber auto a, CDNumber b) { return CDNumber(a) * b; }
constexpr CDNumber operator/(PlainNumber auto a, CDNumber b) { return CDNumber(a) / b; }
constexpr bool operator<(PlainNumber auto a, CDNumber b) { return CDNumber(a) < b; }
constexpr bool operator>(PlainNumber auto a, CDNumber b) { return CDNumber(a) > b; }
constexpr bool operator<=(PlainNumber auto a, CDNumber b) { return CDNumber(a) <= b; }
constexpr bool operator>=(PlainNumber auto a, CDNumber b) { return CDNumber(a) >= b; }
constexpr bool operator==(PlainNumber auto a, CDNumber b) { return CDNumber(a) == b; }
constexpr bool operator!=(PlainNumber auto a, CDNumber b) { return CDNumber(a) != b; }

inline int GetInt(CDNumber number) { return number.GetInt(); }
inline float GetFloat(CDNumber number) { return number.GetFloat(); }
inline double GetDouble(CDNumber number) { return number.GetDouble(); }

constexpr void SelfLeftMoveAsInt(CDNumber& number, int count) { number <<= count; }
constexpr void SelfRightMoveAsInt(CDNumber& number, int count) { number >>= count; }
constexpr CDNumber LeftMoveAsInt(CDNumber number, int count) { return number << count; }
constexpr CDNumber RightMoveAsInt(CDNumber number, int count) { return number >> count; }

constexpr bool finite(CDNumber number) { return !CDNumber::IsSpecial(number.Bits()); }
/// Compares the sign flags, so -0 is contrary to +0.
constexpr bool iscontrarysign(CDNumber a, CDNumber b) { return ((a.Bits() ^ b.Bits()) & CDNumber::kSignBit) != 0; }
constexpr CDNumber fabs(CDNumber number) { return CDNumber::FromBits(number.Bits() & ~CDNumber::kSignBit); }
constexpr CDNumber sqr(CDNumber number) { return number * number; }

/// The C library's double function of `GetFloat(number)`, rounded to a float.
[[gnu::const]] CDNumber sqrt(CDNumber number);
[[gnu::const]] CDNumber sin(CDNumber number);
[[gnu::const]] CDNumber cos(CDNumber number);
[[gnu::const]] CDNumber tan(CDNumber number);

namespace KQBASE {

inline constexpr CDNumber kZero;
inline constexpr CDNumber kOne(1);
inline constexpr CDNumber kTwo(2);
inline constexpr CDNumber kHalf(0.5F);
inline constexpr CDNumber kQuarter(0.25F);
/// 2^-23: anything shorter or slower counts as nothing.
inline constexpr CDNumber kSmall = CDNumber::FromBits(128);

}  // namespace KQBASE
