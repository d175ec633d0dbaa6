// The aim point, and the trial shot behind the aim guide.
#include <algorithm>

#include "desk/rules/PoolBaseEx.h"

using engine::Vec2;

namespace {

// Turns a point the player aims at into the table's aim and works out the guide lines drawn from
// it. SetAimerPos hands the point to the table, then RunAimTrial puts a plain full-power stroke in
// place of the player's settings, traces the cue ball's path and restores them. The trace fills
// aim_ with path points in layer points, while the table works in its own units, so values are
// converted on each crossing. The player's settings must be read before the trial overwrites them.
constexpr std::size_t kMostPathPoints = 3;
// A line after the contact is as long as the ball's speed over this, in the table's units, within these bounds.
constexpr float kSpeedPerLineUnit = 38;
struct LineBounds {
  float least, most;
};
// In table units. A ball at speed 76 gives 76 / 38 = 2, which pool keeps and snooker raises to its
// least, 14.
constexpr LineBounds kPoolLine{1.4F, 3};
constexpr LineBounds kSnookerLine{14, 30};

VectorF2 PlaceOf(const TryBallInfo& ball) { return {ball.x, ball.y}; }
VectorF2 PlaceAfterASecond(const TryBallInfo& ball) { return {ball.x + ball.vx, ball.y + ball.vy}; }

// Too near for the direction to be trusted.
bool IsAimOnCueBall(const CPoolBase& table) {
  CPoolBase::ViewPosition aim;
  table.GetAimerPos(&aim);
  const VectorF2 cueBall = table.BallPoint(kCueBall);
  // The test is a square, not a circle: an aim 0.9 off on both axes still counts as on the ball,
  // though it is about 1.27 away.
  return std::abs(aim[0] - cueBall.x) < 1 && std::abs(aim[1] - cueBall.y) < 1;
}

}  // namespace

// With false this is the front of the last traced path, already in layer points. With true it is
// the aim the table holds now, converted; without a table that is the table's origin.
Vec2 PoolBaseEx::GetAimerPos(bool fromTable) const {
  if (!fromTable) return aim_.aimPoint;
  CPoolBase::ViewPosition aim = {};
  if (const CPoolBase* table = GetKqGameBase()) table->GetAimerPos(&aim);
  return PhyPointToViewPoint(aim);
}

void PoolBaseEx::RefreshAimerRadians() { aimerRadians_ = (GetAimerPos(true) - GetBallViewPos(kCueBall)).Angle(); }

void PoolBaseEx::SetAimerPos(Vec2 point, bool runTrial) {
  CPoolBase* table = GetKqGameBase();
  // An unchanged point leaves the previous guide as it stands, struck ball included.
  if (!table || point == GetAimerPos(true)) return;
  aim_.hitBallIndex = kNoBall;
  const VectorF2 wanted = ViewPointToPhyPoint(point);
  table->SetAimerPos(wanted.x, wanted.y);
  if (!runTrial || table->IsGameEnd()) return;

  // Read back before the trial, because RunAimTrial may move the table's aim to the first contact.
  // If that contact lies on the cue ball, this earlier aim is put back.
  CPoolBase::ViewPosition accepted;
  table->GetAimerPos(&accepted);
  RunAimTrial();
  if (IsAimOnCueBall(*table)) table->SetAimerPos(accepted[0], accepted[1]);
}

// The guide shows a plain stroke at full power, whatever the player has set.
void PoolBaseEx::RunAimTrial() {
  const float power = SafeGetHitPercent();
  const float elevation = SafeGetUpperAngle();
  const Vec2 hitPoint = SafeGetHitPoint();
  SafeSetHitPoint(0, 0);
  SafeSetUpperAngle(0);
  SafeSetHitPercent(1);

  const bool pocketed = TraceAimPath();
  if (!aim_.aimPath.empty()) {
    aim_.aimPoint = aim_.aimPath.front();
    const VectorF2 firstContact = ViewPointToPhyPoint(aim_.aimPoint);
    // A path that ends in a pocket leaves the table's aim where it was.
    if (!pocketed) SafeSetAimerPos(firstContact.x, firstContact.y);
  }
  RefreshAimerRadians();

  // These setters undo the scaling of the getters used above, so the player's values return to the
  // table unchanged as long as the cue's shares stay the same.
  SafeSetHitPoint(hitPoint.x, hitPoint.y);
  SafeSetUpperAngle(elevation);
  SafeSetHitPercent(power);
}

// Returns whether the path ends in a pocket.
bool PoolBaseEx::TraceAimPath() {
  // The table must exist; SetAimerPos checks that before the trial.
  const CPoolBase& table = *GetKqGameBase();
  const HitParamSp strike = Strike();
  TryCollData leg;
  void* const guide = table.TryFirstCollSp(&leg, &strike);
  aim_.aimPath.clear();
  // Each further leg starts from a cleared record, so a ball or cushion from the leg before can't
  // be taken for a new one.
  for (bool more = guide != nullptr; more; more = table.TryNextColl(guide, &(leg = {}))) {
    const bool over = leg.finished || leg.cuePocket != kNoPocket;
    if (over || leg.firstCushion >= 0) aim_.aimPath.push_back(PhyPointToViewPoint(PlaceOf(leg.end)));
    // Without the cushion guide a single leg is traced, whatever it meets. With it, two cushions
    // and then a ball give a path of three points.
    if (over || (leg.firstCushion >= 0 && !cushionGuide_)) break;
    if (leg.hitBall != kNoBall) NoteBallContact(leg);
    if (leg.hitBall != kNoBall || !cushionGuide_ || aim_.aimPath.size() >= kMostPathPoints) break;
  }
  // The loop is left by break, never by return, so that the trial is ended on each way out.
  table.TryEndColl(guide);
  return leg.cuePocket != kNoPocket;
}

void PoolBaseEx::NoteBallContact(const TryCollData& contact) {
  aim_.hitBallIndex = contact.hitBall;
  aim_.aimPath.push_back(PhyPointToViewPoint(PlaceOf(contact.cueContact)));
  aim_.cueLineEnd = PhyPointToViewPoint(PlaceAfterASecond(contact.cueContact));
  // A direct hit leaves one point in the path and gets a shortened line. After a cushion the line
  // keeps its full one-second length.
  if (aim_.aimPath.size() == 1) aim_.cueLineEnd = CutAimerLine(aim_.aimPath.front(), aim_.cueLineEnd);
  aim_.targetLineEnd =
      CutAimerLine(GetBallViewPos(contact.hitBall), PhyPointToViewPoint(PlaceAfterASecond(contact.hitContact)));
}

Vec2 PoolBaseEx::CutAimerLine(Vec2 start, Vec2 end) const {
  const LineBounds bounds = skqClient_ ? kSnookerLine : kPoolLine;
  // Dividing by the view scale brings layer points back to table units, so the bounds hold on any
  // screen layout.
  const float units = std::clamp(start.DistanceTo(end) / kSpeedPerLineUnit / viewScale(), bounds.least, bounds.most);
  return start + (end - start).Normalized() * PhyFloatToViewFloat(units);
}
