#include "physics/table/Rack.h"

#include <cstdlib>
#include <utility>

#include "framework/codec/MpRand.h"

namespace KQBASE {
namespace {

using MPINTERFACE::mp_rand;

constexpr int kRowCount = 5;
constexpr CDNumber kOverlap(-1e-7F);

CDNumber GetRandomDis(int* seed) { return mp_rand(seed) % 10 * CDNumber(1e-8F); }

// 10 to 99 hundredths of a millimetre, either way.
CDNumber RandomApexShift(int* seed) {
  const int draw = mp_rand(seed) % 180;
  return (draw < 90 ? draw - 99 : draw - 80) * CDNumber(0.00001F);
}

// `offset` counts half spacings from the long axis.
CDNumber RandomSlotY(int offset, CDNumber halfSpacing, int* seed) {
  if (offset == 0) return kZero;
  const CDNumber distance = std::abs(offset) * halfSpacing + GetRandomDis(seed);
  return offset < 0 ? -distance : distance;
}

}  // namespace

RackSlots GetRandomInitBallPos(CDNumber apexX, CDNumber ballRadius, int* seed) {
  const CDNumber rowSpacing = 1.7320508F * ballRadius + kOverlap;
  RackSlots slots;
  slots[0].x = apexX + RandomApexShift(seed);
  std::size_t next = 1;
  for (int row = 1; row < kRowCount; ++row) {
    for (int offset = -row; offset <= row; offset += 2, ++next) {
      slots[next].x = slots[0].x + row * rowSpacing + GetRandomDis(seed);
      slots[next].y = RandomSlotY(offset, ballRadius + kOverlap, seed);
    }
  }
  return slots;
}

void ShuffleBalls(std::span<int> balls, int* seed) {
  for (std::size_t i = 1; i < balls.size(); ++i) {
    std::swap(balls[i], balls[static_cast<std::size_t>(mp_rand(seed)) % (i + 1)]);
  }
}

}  // namespace KQBASE
