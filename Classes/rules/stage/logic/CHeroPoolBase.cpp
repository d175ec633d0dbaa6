/*
 * Moves a cue ball in hand, sizes a stage's table and computes a check number over its balls.
 */
#include "rules/stage/logic/CHeroPoolBase.h"

namespace HERO_ZONE {

bool CPoolBaseMutable::SetCueBallPosWhenInHand(float x, float y) const {
  if (!table_.IsCueBallInHand()) return false;
  table_.SetBallPos(kCueBall, x, y);
  return true;
}

void CHeroPoolBase::SetPoolType(int type) {
  stageSize_ = PoolStageSize(type);
  const TableSize view = PoolViewSize(type);
  table_->InitPoolEx(view.length, view.width, view.ballRadius, type);
}

std::uint32_t HeroGetCheckNum(const CPoolBase* table) {
  const wire::Bytes bytes = rules::PackBalls(*table);
  std::uint32_t check = 0;
  // Byte i is shifted by 8 * (i % 4) bits, so byte 5 lands in bits 8 to 15.
  for (std::size_t i = 0; i < bytes.size(); ++i) check ^= std::uint32_t{bytes[i]} << (i % sizeof check * 8);
  return check;
}

}  // namespace HERO_ZONE
