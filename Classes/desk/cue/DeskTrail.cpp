// The particles that follow balls during a shot.
#include "data/UserDocData.h"
#include "desk/view/DeskLayer.h"
#include "desk/view/NodeMoves.h"

using namespace engine;

namespace {

constexpr int kNoTail = 0;
constexpr int kFirstTail = 426;
constexpr std::array kTails = {
    "OtherImage.bundle/Particle/CueBall_5.plist",
    "OtherImage.bundle/Particle/CueBall_4.plist",
    "OtherImage.bundle/Particle/CueBall_3.plist",
    "OtherImage.bundle/Particle/CueBall_0.plist",
};

// The length of kTails sets the upper end, so with four files the ids 426 to 429 pass. kNoTail and
// every other id fail, which makes this the guard for indexing kTails and the end test of the loop
// over ids.
bool IsTail(int id) { return id >= kFirstTail && id < kFirstTail + std::ssize(kTails); }

void Follow(ParticleEmitter* particles, const PoolBaseEx& rules, int ball) {
  if (rules.GetKqGameBase()->IsBallOnPool(ball)) {
    particles->SetPosition(rules.GetBallViewPos(ball));
  } else {
    // A ball that has left the table has no place to follow, so its particles stop instead of
    // hanging where it was last seen.
    StopAndHide(particles);
  }
}

}  // namespace

void DeskLayer::I_SetHaveTailing(int tailId) {
  // Just the id changes here. The picture for it is made by the next StartShotParticles.
  equipment_.tailId = tailId;
  if (IsTail(tailId) && effects_.tail) StopAndHide(effects_.tail);
}

void DeskLayer::I_UpdateTail() {
  I_SetHaveTailing(rules::item::kTailBase + rules_.GetCSTailing(PoolBaseEx::kSeatOnTurn));
}

void DeskLayer::I_AutoUseCueTail() {
  if (!V_IsUserOnStep()) return I_SetHaveTailing(kNoTail);
  for (int id = kFirstTail; IsTail(id); ++id) {
    // The lowest owned id wins, so owning 427 and 429 gives 427. With none owned the earlier id
    // stays.
    if (UserDoc().GetUserHaveProp(id)) return I_SetHaveTailing(id);
  }
}

void DeskLayer::StartShotParticles() {
  ShowLuckBall();
  // The pointer is cleared along with the removal, because the return below may leave without
  // making a new emitter and the other methods test it for null.
  if (effects_.tail) std::exchange(effects_.tail, nullptr)->RemoveFromParent();
  if (!IsTail(equipment_.tailId)) return;
  // Id 428 gives index 2, CueBall_3.plist. The IsTail test above keeps the index in range.
  const char* file = kTails[static_cast<std::size_t>(equipment_.tailId - kFirstTail)];
  effects_.tail = screen_.table.ballLayer->Add<ParticleEmitter>({.at = CueBallPoint()}, file);
}

void DeskLayer::MoveShotParticles(bool cueBallHasTouched) {
  if (effects_.tail) {
    Follow(effects_.tail, rules_, kCueBall);
    // This comes after Follow, so the tail ends where the cue ball is at the touch.
    if (cueBallHasTouched) StopAndHide(effects_.tail);
  }
  if (targets_.luckBall != DeskTargets::kNoLuck) Follow(screen_.luck.ballParticle, rules_, targets_.luckBall);
}

void DeskLayer::StopShotParticles() {
  if (effects_.tail) StopAndHide(effects_.tail);
  StopAndHide(screen_.luck.ballParticle);
}
