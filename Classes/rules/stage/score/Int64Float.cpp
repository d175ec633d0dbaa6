/*
 * Converts, divides and takes roots of numbers held as whole steps of 1/65536.
 */
#include "rules/stage/score/Int64Float.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace HERO_ZONE {

Int64Float::Int64Float(float value) {
  const double scaled = static_cast<double>(value) * kOne;
  // The test is negated so that NaN, which fails every comparison, lands here too.
  if (!(std::abs(scaled) < 0x1p63)) {
    raw_ = std::numeric_limits<std::int64_t>::min();
  } else if (std::abs(scaled) >= 1) {
    raw_ = std::llround(scaled);
  }
}

double Int64Float::ToDouble() const {
  const std::uint64_t magnitude = Abs().Bits();
  // Bits beyond the 53 that a double holds are cut off, so the conversion truncates instead of
  // rounding.
  const int dropped = std::max(0, static_cast<int>(std::bit_width(magnitude)) - std::numeric_limits<double>::digits);
  const double value = static_cast<double>(magnitude >> dropped << dropped) / kOne;
  return raw_ < 0 ? -value : value;
}

// A negative number gives NaN, which the constructor turns into the most negative number.
Int64Float Int64Float::Sqrt() const {
  constexpr std::uint64_t kLowestTwoBits = 3;
  const auto coarse = std::bit_cast<double>(std::bit_cast<std::uint64_t>(ToDouble()) & ~kLowestTwoBits);
  return Int64Float(static_cast<float>(std::sqrt(coarse)));
}

Int64Float Int64Float::operator/(Int64Float other) const {
  if (other.raw_ == 0) return {};
  // Scaling first keeps the fraction: 1 / 2 is 65536 * 65536 / 131072 = 32768, or 0.5.
  const std::int64_t dividend = Signed(Bits() * kOne);
  // The one quotient that can overflow is a negation, which wraps.
  return other.raw_ == -1 ? -FromRaw(dividend) : FromRaw(dividend / other.raw_);
}

}  // namespace HERO_ZONE
