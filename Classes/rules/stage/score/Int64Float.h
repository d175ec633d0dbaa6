#pragma once

#include <compare>
#include <cstdint>

namespace HERO_ZONE {

// A fixed-point number with 16 fraction bits, so that draws that depend on geometry agree on every device. Arithmetic
// wraps and truncates towards zero.
class Int64Float {
 public:
  constexpr Int64Float() = default;
  constexpr explicit Int64Float(int value) : raw_(std::int64_t{value} * kOne) {}
  // Rounds to the nearest step. What is too large, infinite or NaN becomes the most negative number.
  explicit Int64Float(float value);

  static constexpr Int64Float FromRaw(std::int64_t raw) {
    Int64Float number;
    number.raw_ = raw;
    return number;
  }

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  Int64Float Sqrt() const;
  Int64Float Abs() const { return raw_ < 0 ? -*this : *this; }

  Int64Float operator-() const { return Int64Float() - *this; }
  Int64Float operator+(Int64Float other) const { return FromRaw(Signed(Bits() + other.Bits())); }
  Int64Float operator-(Int64Float other) const { return FromRaw(Signed(Bits() - other.Bits())); }
  Int64Float operator*(Int64Float other) const { return FromRaw(Signed(Bits() * other.Bits()) / kOne); }
  // Division by zero gives zero.
  Int64Float operator/(Int64Float other) const;
  auto operator<=>(const Int64Float&) const = default;

 private:
  static constexpr std::int64_t kOne = 65536;

  static constexpr std::int64_t Signed(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }
  constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(raw_); }

  std::int64_t raw_ = 0;
};

}  // namespace HERO_ZONE
