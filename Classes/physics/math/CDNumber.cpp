/*
 * Holds the rarer part of the fixed-point arithmetic: conversions to plain types, results that
 * involve infinities, NaN or overflow, and roots and trigonometry by way of the C library. The
 * inline operators of the header settle ordinary operands themselves and hand the others to the
 * private functions here.
 */
#include "physics/math/CDNumber.h"

#include <climits>
#include <limits>

namespace {

constexpr CDNumber kNan = CDNumber::FromBits(CDNumber::kNanBit);
constexpr double kUnitsInOne = 1 << CDNumber::kFractionBits;

bool IsInfinite(CDNumber number) { return (number.Bits() & CDNumber::kInfinityBit) != 0; }
bool IsNegative(CDNumber number) { return (number.Bits() & CDNumber::kSignBit) != 0; }
bool IsZero(CDNumber number) { return fabs(number).Bits() == 0; }

CDNumber Infinity(bool negative) {
  return CDNumber::FromBits(CDNumber::kInfinityBit | (negative ? CDNumber::kSignBit : 0));
}

// Only as many leading bits as `Real` holds, so that converting them does not round.
template <class Real>
std::int64_t LeadingBits(std::uint64_t magnitude) {
  // For a float, 2^24 + 1 units shifted right by 24 leave 1, so one bit is dropped and 2^24
  // remains. Below 2^24 nothing is lost.
  const auto dropped = std::bit_width(magnitude >> std::numeric_limits<Real>::digits);
  return static_cast<std::int64_t>(magnitude >> dropped << dropped);
}

template <class Real>
Real ToReal(CDNumber number) {
  if (!finite(number)) [[unlikely]] {
    if (number.IsNan()) return -std::numeric_limits<Real>::quiet_NaN();
    return IsNegative(number) ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
  }
  const std::int64_t units = LeadingBits<Real>(number.Magnitude());
  return static_cast<Real>(IsNegative(number) ? -units : units) / static_cast<Real>(kUnitsInOne);
}

// The float overloads of the C functions give other results, so the argument is widened first.
double Widened(CDNumber number) { return static_cast<double>(ToReal<float>(number)); }
CDNumber Narrowed(double value) { return CDNumber(static_cast<float>(value)); }

}  // namespace

int CDNumber::GetInt() const {
  if (IsNan()) return 0;
  // `Magnitude()` masks the infinity bit away, so without this test an infinity would give 0.
  if (IsInfinite(*this)) return IsNegative(*this) ? INT_MIN : INT_MAX;
  const int whole = static_cast<int>(Magnitude() >> kFractionBits);
  return IsNegative(*this) ? -whole : whole;
}

float CDNumber::GetFloat() const { return ToReal<float>(*this); }

double CDNumber::GetDouble() const { return ToReal<double>(*this); }

CDNumber CDNumber::SpecialSum(CDNumber a, CDNumber b) {
  if (a.IsNan()) return a;
  if (b.IsNan()) return kNan;
  if (IsInfinite(a)) return IsInfinite(b) && iscontrarysign(a, b) ? kNan : a;
  // Two finite operands get here when their sum overflows. That takes equal signs, so the sign of
  // `b` is the sum's too.
  return IsInfinite(b) ? b : Infinity(IsNegative(b));
}

CDNumber CDNumber::SpecialProduct(CDNumber a, CDNumber b) {
  if (a.IsNan() || b.IsNan() || IsZero(a) || IsZero(b)) return kNan;
  return Infinity(iscontrarysign(a, b));
}

// Dividends of 16 or more also come here, because shifting them by 30 bits would overflow 64. 3 /
// 0 gives infinity, 0 / 0 NaN, and 3 / infinity +0.
CDNumber CDNumber::GeneralQuotient(CDNumber a, CDNumber b) {
  if (a.IsNan() || b.IsNan()) return kNan;
  if (IsInfinite(b)) return IsInfinite(a) ? kNan : CDNumber();
  if (IsInfinite(a) || IsZero(b)) return IsZero(a) ? kNan : Infinity(iscontrarysign(a, b));
  return WithSign(wide::Divide(a.Magnitude(), b.Magnitude()), a.bits_ ^ b.bits_);
}

CDNumber sqrt(CDNumber number) {
  // The sign bit lies above the mask, so negative numbers take this path and give NaN, except -0,
  // which gives +0.
  if (number.Bits() > CDNumber::kMagnitudeMask) [[unlikely]]
    return Narrowed(std::sqrt(Widened(number)));
  // The same in units: scaling by a power of two changes no digit.
  const auto root = static_cast<float>(std::sqrt(static_cast<double>(LeadingBits<float>(number.Bits())) * kUnitsInOne));
  // For 4, which is 2^32 units, the root of 2^32 * 2^30 is 2^31 units, or 2.
  return CDNumber::FromUnits(static_cast<std::int64_t>(root));
}

CDNumber sin(CDNumber number) { return Narrowed(std::sin(Widened(number))); }

CDNumber cos(CDNumber number) { return Narrowed(std::cos(Widened(number))); }

CDNumber tan(CDNumber number) { return Narrowed(std::tan(Widened(number))); }
