// The cue's settings and the shot.
#include <algorithm>
#include <cstdlib>

#include "data/UserDocData.h"
#include "desk/rules/PoolBaseEx.h"
#include "rules/eightball/CJkqClient.h"
#include "rules/robot/CHeroActionElem.h"
#include "rules/snooker/CSkqClient.h"
#include "rules/stage/logic/CHeroBaseLogic.h"

using engine::Vec2;
using HERO_ZONE::HeroRunResult;

namespace {

// Keeps the cue's strengths, passes the player's settings to the table and plays the shot.
// Strengths are whole numbers in which kUnitFactor stands for 1. The nominal pair and the saved
// configuration scale the power and tip offset on their way to the table, and the getters divide
// the same share out again. The shot pair goes into Strike, which serves both the aim trial and
// the real stroke. SaveLastHitNode must run before DoCueHitSp if the stage is to be told of this
// shot.
constexpr float kUnitFactor = rules::CueTable::kUnitFactor;
constexpr int kFullSpin = 100;
// The picker's unit disc over the part of the ball that the tip may strike.
constexpr float kPickerPerBallRadius = 1.7633586F;

std::uint16_t ToFactor(int percent) {
  // Rounds to the nearest step, so 50 percent becomes half of kUnitFactor.
  return static_cast<std::uint16_t>(std::lround(static_cast<float>(percent) / 100 * kUnitFactor));
}

PoolBaseEx::CueFactors ToFactors(int forcePercent, int spinPercent) {
  // Spin is capped and force is not: 120 and 120 percent give factors of 1.2 and 1.
  return {ToFactor(forcePercent), ToFactor(std::min(spinPercent, kFullSpin))};
}

PoolBaseEx::CueFactors SavedFactors(int cueId) {
  const CueAttributes saved = UserDoc().GetUserCueConfig(cueId).attributes;
  // Saved values below the least are raised to it, which also keeps a low setting from making the
  // shares tiny.
  return ToFactors(std::max(saved.force, CueSaveConfig::kLeastForce), std::max(saved.spin, CueSaveConfig::kLeastSpin));
}

}  // namespace

// The nominal pair is the divisor of both shares, so the cue's id and its nominal strengths change
// together.
void PoolBaseEx::SetCurCueProp(int cueId, int forcePercent, int spinPercent) {
  cue_.cueId = cueId;
  cue_.nominal = ToFactors(forcePercent, spinPercent);
}

void PoolBaseEx::SetCurRealCueProp(int forcePercent, int spinPercent) {
  cue_.shot = ToFactors(forcePercent, spinPercent);
}

float PoolBaseEx::SavedForceShare() const {
  // A share of 1 leaves the player's value as it is. It also covers a nominal force of 0, which
  // can't be divided by.
  if (cue_.cueId <= 0 || cue_.nominal.force == 0) return 1;
  // A saved force of 60 percent on a cue of nominal 80 gives about 0.75, so full power reaches the
  // table as 0.75.
  return static_cast<float>(SavedFactors(cue_.cueId).force) / cue_.nominal.force;
}

float PoolBaseEx::SavedSpinShare() const {
  if (cue_.cueId <= 0 || cue_.nominal.spin == 0) return 1;
  return static_cast<float>(SavedFactors(cue_.cueId).spin) / cue_.nominal.spin;
}

void PoolBaseEx::SafeSetAimerPos(float x, float y) {
  if (CPoolBase* table = GetKqGameBase()) table->SetAimerPos(x, y);
}

void PoolBaseEx::SafeInitCueHit() {
  if (CPoolBase* table = GetKqGameBase()) table->InitCueHit();
}

void PoolBaseEx::SafeSetUpperAngle(float radians) {
  if (CPoolBase* table = GetKqGameBase()) table->SetUpperAngle(radians);
}

float PoolBaseEx::SafeGetUpperAngle() const { return GetKqGameBase() ? GetKqGameBase()->GetUpperAngle() : 0; }

// Returns false and moves nothing unless the cue ball is in hand. The point is in layer points
// when isViewPoint is set, otherwise in table units.
bool PoolBaseEx::SafeSetCueBallPosWhenInHand(Vec2 point, bool isViewPoint) {
  CPoolBase* table = GetKqGameBase();
  if (!table || !table->IsCueBallInHand()) return false;
  const VectorF2 place = isViewPoint ? ViewPointToPhyPoint(point) : VectorF2{point.x, point.y};
  table->SetBallPos(kCueBall, place.x, place.y);
  return true;
}

void PoolBaseEx::SafeSetHitPercent(float power) {
  if (CPoolBase* table = GetKqGameBase()) table->SetHitPercent(power * SavedForceShare());
}

float PoolBaseEx::SafeGetHitPercent() const {
  // The inverse of SafeSetHitPercent: with a share of 0.75, a power of 0.5 is held as 0.375 and
  // read back as 0.5.
  return GetKqGameBase() ? GetKqGameBase()->GetHitPercent() / SavedForceShare() : 0;
}

void PoolBaseEx::SafeSetHitPoint(float a, float b) {
  // At a full share the picker's rim, 1, becomes about 0.567 on the ball; a share of one half
  // brings it to about 0.284.
  const Vec2 offset = Vec2(a, b) * SavedSpinShare() / kPickerPerBallRadius;
  if (CPoolBase* table = GetKqGameBase()) table->SetHitPoint(offset.x, offset.y);
}

Vec2 PoolBaseEx::SafeGetHitPoint() const {
  Vec2 offset;
  if (const CPoolBase* table = GetKqGameBase()) table->GetHitPoint(&offset.x, &offset.y);
  return offset * kPickerPerBallRadius / SavedSpinShare();
}

void PoolBaseEx::SafeGetHitPoint(float* a, float* b) const {
  const Vec2 point = SafeGetHitPoint();
  *a = point.x;
  *b = point.y;
}

HitParamSp PoolBaseEx::Strike() const {
  return {cue_.shot.force / kUnitFactor, cue_.shot.spin / kUnitFactor, GetCanJumpBall()};
}

template <class Client>
void PoolBaseEx::StrikeOnClient(Client& client, int seat) {
  CPoolBase& table = client.Table();
  // The in-hand state is ended before the stroke is played.
  if (table.IsCueBallInHand()) rules::SetCueBallInHand(table, false);
  // A negative seat keeps the strengths already in cue_.shot. Otherwise they are replaced here,
  // before Strike reads them.
  if (seat >= 0) {
    const std::uint32_t factors = client.GetCurrentCueProp(seat);
    // Force is in the low 16 bits and spin in the high 16: 0x00320064 gives force 100 and spin 50.
    cue_.shot = {static_cast<std::uint16_t>(factors), static_cast<std::uint16_t>(factors >> 16)};
  }
  const HitParamSp strike = Strike();
  table.DoCueHitSp(&strike);
  // The seat indexes an array, so it is checked against the valid seats and not just for being
  // negative.
  if (rules::IsSeat(seat)) client.Status().seats[seat].equipment.MarkCueUsed();
}

void PoolBaseEx::DoCueHitSp(int seat) {
  if (kqClient_) StrikeOnClient(*kqClient_, seat);
  if (skqClient_) StrikeOnClient(*skqClient_, seat);
  if (lastHitNode_) CpStep(*lastHitNode_);
  SetVirCueOnTable(false);
  // With no cue id both shares fall back to 1 until SetCurCueProp names a cue again.
  cue_.cueId = 0;
}

// Null means the player's own shot, packed from the table's settings as they are at this call. A
// robot's shot without parameters returns early and keeps the node saved before.
void PoolBaseEx::SaveLastHitNode(const HERO_ZONE::CHeroActionElem* robotShot) {
  const CPoolBase* table = GetKqGameBase();
  if (!table || (robotShot && !robotShot->GetVarParam())) return;
  const CueFactors factors = robotShot ? GetAiCuePargam() : cue_.shot;
  lastHitNode_ = HERO_ZONE::CHeroCheckNodeRef(HERO_ZONE::HeroCheckNode::Hit(
      robotShot ? HERO_ZONE::kRobotSeat : HERO_ZONE::kPlayerSeat,
      {factors.force, factors.spin, robotShot ? *robotShot->GetVarParam() : rules::PackShot(*table)}));
}

HeroRunResult PoolBaseEx::BallNext() {
  // A stage advances the table through its own logic, so Next is called directly only when there
  // is no stage.
  if (HasStageLogic()) return StageLogic()->RunNext();
  return GetKqGameBase() && GetKqGameBase()->Next() ? HeroRunResult::Moving : HeroRunResult::Idle;
}

std::uint32_t PoolBaseEx::GetRandomUINT() {
  const auto draw = [] { return static_cast<std::uint32_t>(lrand48()); };
  // The first two draws have their own statements to fix their order. Operands of | may be
  // evaluated in any order, and the same seed could then give different numbers.
  const std::uint32_t high = draw();
  const std::uint32_t middle = draw();
  return high << 30 | middle << 15 | draw();
}
