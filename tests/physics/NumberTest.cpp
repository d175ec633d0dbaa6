/*
 * Fixes the fixed-point arithmetic to the bit, since equal shots must give equal results
 * everywhere. Special cases are compared with literal bits, while the random tests use a slower,
 * simpler calculation as the reference: wide integers for the word arithmetic and the full matrix
 * product for turning a ball. The vector tests cover the thresholds below which lengths count as
 * zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>

#include "physics/math/Distance.h"
#include "physics/math/Matrix16.h"

namespace KQBASE {
namespace {

using N = CDNumber;

// Bit 62 is the sign, bit 61 marks infinity and bit 63 marks NaN. One is 1 << 30, so a finite
// magnitude stays below 2^61 units, which is the value 2^31.
constexpr std::uint64_t kMinusZero = 0x4000000000000000;
constexpr std::uint64_t kPlusInfinity = 0x2000000000000000;
constexpr std::uint64_t kMinusInfinity = 0x6000000000000000;
constexpr std::uint64_t kNanBits = 0x8000000000000000;
constexpr N kInf = N::FromBits(kPlusInfinity);
constexpr N kNan = N::FromBits(kNanBits);

TEST(Number, GivesTheAgreedBits) {
  // One third is 2^30 / 3 = 357913941.3, cut to 357913941. 46340 squared is 2147395600 and still
  // fits below 2^31 = 2147483648, but 46341 squared is 2147488281 and overflows. The root of 2 has
  // just the 24 significant bits of a float: 11863283 * 128 = 1518500224.
  const struct {
    N result;
    std::uint64_t bits;
  } cases[] = {
      // Conversions truncate, keep the sign of a zero and saturate.
      {N(0.017F), 18253612},
      {N(2.54F), 2727304192},
      {N(-1e-10F), kMinusZero},
      {N(-0.0), kMinusZero},
      {N(INT_MIN), kMinusInfinity},
      {N(INT_MAX), 0x1FFFFFFFC0000000},
      {N(2147483648.0F), kPlusInfinity},
      {N(2147483520.0F), 0x1FFFFFE000000000},
      {N(1ULL << 31), kPlusInfinity},
      {N(LLONG_MIN), kMinusInfinity},
      {N(NAN), kNanBits},
      {N(-HUGE_VAL), kMinusInfinity},
      // A sum that cancels takes the right operand's sign.
      {5 - N(5), kMinusZero},
      {-5 - N(-5), 0},
      {0 + N(-0.0F), kMinusZero},
      {-0.0F - kZero, 0},
      {-N(-0.0F), 0},
      {-3 * kZero, 0},
      {-1e-9F * N(1e-9F), 0},
      {1 / N(3), 357913941},
      // Overflow and the special values.
      {INT_MAX + kOne, kPlusInfinity},
      {46340 * N(46340), 2147395600ULL << 30},
      {-46341 * N(46341), kMinusInfinity},
      {4 / N::FromBits(1), kPlusInfinity},
      {1 / N(-0.0F), kMinusInfinity},
      {0 / kZero, kNanBits},
      {-5 / kInf, 0},
      {kInf / N(-5), kMinusInfinity},
      {kInf / kInf, kNanBits},
      {kInf - kInf, kNanBits},
      {5 - kInf, kMinusInfinity},
      {kInf * kZero, kNanBits},
      {-kInf * -kInf, kPlusInfinity},
      {1 - kNan, kNanBits},
      // Shifts and roots.
      {kOne << 30, 1ULL << 60},
      {kOne << 31, kPlusInfinity},
      {kOne << -1, kPlusInfinity},
      {kZero << 100, 0},
      {N(-1) >> 40, kMinusZero},
      {sqrt(N(2)), 1518500224},
      {sqrt(N(-1)), kNanBits},
      {sqrt(N(-0.0F)), 0},
      {sqrt(kInf), kPlusInfinity},
      {cos(kZero), 1 << 30},
      {tan(kZero), 0},
  };
  // Compares bits, because == takes both zeros for equal and is false for NaN.
  for (const auto& c : cases) EXPECT_EQ(c.result.Bits(), c.bits) << "case " << &c - cases;
}

TEST(Number, LeavesTruncated) {
  // Rounding to nearest would end in AB; truncation gives AA.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GetFloat(1 / N(3))), 0x3EAAAAAA);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GetFloat(N(-0.0F))), 0);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GetFloat(kNan)), 0xFFC00000);
  EXPECT_EQ(GetDouble(N::FromBits(N::kMagnitudeMask)), std::nextafter(2147483648.0, 0.0));
  EXPECT_EQ(GetInt(N(-2.7F)), -2);
  EXPECT_EQ(GetInt(-kInf), INT_MIN);
  EXPECT_EQ(GetInt(kNan), 0);
}

TEST(Number, OrdersEverythingButNan) {
  const N rising[] = {-kInf, N(-2), N(-1), kZero, N::FromBits(1), N(INT_MAX), kInf};
  for (const N& a : rising) {
    for (const N& b : rising) {
      // The array is sorted, so comparing the addresses of two elements gives the expected answer
      // for their values.
      EXPECT_EQ((std::array{a<b, a <= b, a == b, a != b, a >= b, a> b}),
                (std::array{&a<&b, &a <= &b, &a == &b, &a != &b, &a >= &b, &a> & b}));
    }
    // With NaN even != is false, unlike in floating point.
    EXPECT_FALSE(a < kNan || a <= kNan || a == kNan || a != kNan || kNan >= a || kNan > a || 1 != kNan);
  }
  EXPECT_TRUE(kZero == N(-0.0F) && !(N(-0.0F) < kZero) && iscontrarysign(kZero, N(-0.0F)));
}

TEST(Number, WordStepsAgreeWithWideIntegers) {
  std::mt19937_64 random(1);
  const auto magnitude = [&] {
    // Dropping 3 to 63 bits leaves magnitudes of at most 61 bits, the range of a finite number,
    // with short ones as likely as long ones.
    const auto dropped = 3 + random() % 61;
    return random() >> dropped;
  };
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t a = magnitude(), b = magnitude();
    ASSERT_EQ(wide::MultiplyByWords(a, b), wide::Multiply(a, b)) << a << " * " << b;
    // Setting the lowest bit keeps the divisor from being zero.
    ASSERT_EQ(wide::DivideByWords(a, b | 1), wide::Divide(a, b | 1)) << a << " / " << b;
  }
}

TEST(Vector, TreatsTheTinyAsZero) {
  // 2^-24 normalizes to zero and 2^-20 still to a full unit. IsNonZero is far coarser and already
  // rejects 2^-12.
  EXPECT_EQ(JoinedBits(Normalized(Vector3{kOne >> 24, kZero, kZero})), 0);
  EXPECT_TRUE(Normalized(Vector3{kOne >> 20, kZero, kZero}).x == kOne);
  EXPECT_FALSE((Vector3{kOne >> 12, kZero, kZero}.IsNonZero()));
}

TEST(Vector, MeasuresToASegmentOnlyFromBesideIt) {
  const Vector2 end{kTwo, kZero};
  EXPECT_EQ(GetFloat(dist({kOne, kOne}, {}, end)), 1);
  // The result -1 says that the foot of the perpendicular is off the segment, or that the segment
  // has no length.
  EXPECT_EQ(GetFloat(dist({N(3), kOne}, {}, end)), -1);
  EXPECT_EQ(GetFloat(dist({kOne, kOne}, end, end)), -1);
}

TEST(Matrix, TurningABallIsTheFullProductToTheBit) {
  std::mt19937 random(2);
  // These starting values make the matrix something other than a rotation, so the quick way may
  // not rely on unit length or on finite numbers.
  for (const N start : {kOne, N(1.99F), N(3), N(-0.0F), kInf}) {
    Matrix16 quick = Matrix16::Identity();
    quick.At(1, 1) = start;
    Matrix16 full = quick;
    for (int i = 0; i < 2000; ++i) {
      // The shift by up to 33 spreads the components from about 8 down to single units, where
      // truncation matters most.
      const auto component = [&] { return N::FromUnits(static_cast<std::int32_t>(random()) * 4LL >> i % 34); };
      const Vector3 rotation{component(), i % 3 == 0 ? kZero : component(), component()};
      Matrix16 turn;
      MatrixRotationAxis(&turn, &rotation, rotation.abs());
      full *= turn;
      quick.Rotate(rotation);
      // memcmp also catches a zero with the wrong sign, which == would let pass.
      ASSERT_EQ(std::memcmp(&quick, &full, sizeof full), 0) << "turn " << i;
    }
  }
}

}  // namespace
}  // namespace KQBASE
