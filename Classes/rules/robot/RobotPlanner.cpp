/*
 * Plans a robot's turn by choosing a shot on the live table and queuing pointer moves, a placement
 * where needed, a pocket call where needed and the packed shot. The turns from the table and from
 * hand both go from the best idea to the plainest: an attempt that fails returns false before it
 * has queued its part, so the next one starts without clearing anything. The table is shared
 * state, and its cue settings and aim must be set before a shot is packed. The owner reads the
 * front of the queue and removes it in two separate calls.
 */
#include "rules/robot/RobotPlanner.h"

namespace HERO_ZONE {
namespace {

using Type = CHeroActionElem::Type;

// Takes the packed record only if the table can restore it. Power and hit point must be set
// beforehand, since just the aim is set here.
std::optional<AimedShot> TryAim(CPoolBase& table, const HEROVECTOR3& aim) {
  table.SetAimerPos(aim.x, aim.y);
  AimedShot shot{aim, rules::PackShot(table)};
  return rules::RestoreShot(table, shot.record) ? std::optional(std::move(shot)) : std::nullopt;
}

}  // namespace

bool RobotPlanner::GetFirst(CHeroActionElem& action) const {
  if (actions_.empty()) return false;
  action = actions_.front();
  return true;
}

void RobotPlanner::PopFirst() {
  if (!actions_.empty()) actions_.pop_front();
}

std::optional<tacticResult> RobotPlanner::FindShot(const ShotContext& shot, unsigned combo) {
  return Finder().GetAIAimerPos(shot, combo);
}

float RobotPlanner::DrawPower() { return GetDice().Between(0, 40) / 100 + 0.6f; }

float RobotPlanner::DrawGentlePower() { return GetDice().Between(0, 10) / 100 + 0.4f; }

void RobotPlanner::PlanFromTable(CPoolBase& table, const HitParamSp& strike, int group, unsigned combo, bool specify) {
  // One power is drawn for the turn, so the random fallback uses the same strength as the search
  // that failed.
  const ShotContext shot{table, strike, group, DrawPower()};
  if (CreateAimerActions(shot, combo, specify)) return;
  TryAddRandomSpecifyAction(specify);
  CreateRandomActions(table, shot.power);
}

void RobotPlanner::PlanFromHand(CPoolBase& table, const HitParamSp& strike, int group, bool anywhere, bool specify) {
  const CuePlacement placement = Finder().GetAIPutPos(table, group, anywhere);
  CreatePlaceActions({placement.spot.x, placement.spot.y});
  // GetAIPutPos has left the cue ball on the chosen spot. The in-hand state is lifted while the
  // shot is sought and packed, and set again at the end, because the placement itself is still
  // only a queued action.
  rules::SetCueBallInHand(table, false);
  const ShotContext shot{table, strike, group, DrawPower()};
  // Only a spot with a positive target can succeed in the first attempt. A safety or random spot
  // goes on to the general search, which starts with a count of 0 pots in a row.
  if (!CreateTipActions(shot, placement, specify) && !CreateAimerActions(shot, 0, specify)) {
    CreatePlainActions(shot, placement);
    TryAddSpecifyAction(specify, placement.spot.pocket);
  }
  rules::SetCueBallInHand(table, true);
}

void RobotPlanner::CreatePlainActions(const ShotContext& shot, const CuePlacement& placement) {
  // With a random shot allowed this call always queues a shot, so its result needs no check.
  CreateSpecifiedActions(shot.table, {shot.power}, placement.targetPosition, true);
}

void RobotPlanner::CreateMoveActions(const HEROVECTOR3& to) {
  const HEROVECTOR3 from = PointerStart();
  // There are two or three legs, and the start is queued as well. From x = 0 to x = 100, two legs
  // give 0, 50 and 100.
  const int legs = 2 + GetDice().Below(2);
  for (int leg = 0; leg < legs; ++leg) {
    const float share = static_cast<float>(leg) / static_cast<float>(legs);
    AddPoint(Type::Move, {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
  }
  AddPoint(Type::Move, to);
}

void RobotPlanner::CreatePlaceActions(const HEROVECTOR3& spot) {
  CreateMoveActions(spot);
  AddPoint(Type::Place, spot);
}

void RobotPlanner::CreateFullPowerActions(CPoolBase& table, const HEROVECTOR3& aim) {
  CreateMoveActions(aim);
  table.InitCueHit();
  table.SetHitPercent(1);
  table.SetAimerPos(aim.x, aim.y);
  AddShot(rules::PackShot(table));
}

bool RobotPlanner::CreateSpecifiedActions(CPoolBase& table, const tacticHitParam& hit, const HEROVECTOR3& aim,
                                          bool allowRandom) {
  table.InitCueHit();
  table.SetHitPercent(hit.power);
  table.SetHitPoint(hit.hitX, hit.hitY);
  std::optional<AimedShot> shot = TryAim(table, aim);
  // An aim too far out is refused; a point close to the cue ball gives the same direction.
  const HEROVECTOR3 cue = BallPosition(table, kCueBall);
  // The negative distance puts the point on the side of the aim: with a radius of 10, the cue ball
  // at x = 0 and the aim at x = 100, it lies at x = 4. An aim on the cue ball itself gives no
  // direction, so it skips this retry.
  if (!shot && !Finder().IsSamePoint(aim, cue))
    shot = TryAim(table, PointBehind(cue, aim, -0.4f * Pool().BallRadius()));
  if (!shot && allowRandom) shot = GetRandomAimerPos(Pool(), table, GetDice());
  if (!shot) return false;
  CreateMoveActions(shot->aim);
  AddShot(std::move(shot->record));
  return true;
}

AimedShot RobotPlanner::RandomShot(CPoolBase& table, float power) {
  table.InitCueHit();
  table.SetHitPercent(power);
  return GetRandomAimerPos(Pool(), table, GetDice());
}

void RobotPlanner::CreateRandomActions(CPoolBase& table, float power) {
  AimedShot shot = RandomShot(table, power);
  CreateMoveActions(shot.aim);
  AddShot(std::move(shot.record));
}

bool RobotPlanner::CreatePotActions(const ShotContext& shot, const tacticNodeLite& pot, bool specify) {
  const auto hit = Finder().TryTestHitAdjust(shot, pot, prefer40_ ? DrawGentlePower() : shot.power);
  if (!hit || !CreateSpecifiedActions(shot.table, *hit, {pot.x, pot.y}, false)) return false;
  // The call names the pocket predicted for the adjusted shot, which need not be the planned one.
  TryAddSpecifyAction(specify, hit->info.pocket);
  return true;
}

bool RobotPlanner::CreateGentleActions(const ShotContext& shot, const tacticResult& found, bool specify) {
  if (!prefer40_ || found.target == kNone) return false;
  const ShotContext gentle{shot.table, shot.strike, shot.group, DrawGentlePower()};
  // A weaker strike may no longer reach the target, so the aim is predicted again at the new
  // power. On false the caller still plays it at the turn's own power.
  if (!Finder().TryTestColl(gentle, found.aim, found.target, false)) return false;
  if (!CreateSpecifiedActions(shot.table, {gentle.power}, found.aim, false)) return false;
  TryAddSpecifyAction(specify, found.pocket);
  return true;
}

bool RobotPlanner::CreateTipActions(const ShotContext& shot, const CuePlacement& placement, bool specify) {
  const auto& [target, pocket, x, y] = placement.spot;
  if (target <= 0) return false;
  const auto aim = Finder().AdjustAimerPos(shot, target, pocket, placement.targetPosition);
  if (!aim) return false;
  if (CreatePotActions(shot, {target, pocket, aim->x, aim->y}, specify)) return true;
  // The adjusted aim is still good when no tuned power and spin can be played, so it is used as it
  // is.
  if (!CreateSpecifiedActions(shot.table, {shot.power}, *aim, false)) return false;
  TryAddSpecifyAction(specify, pocket);
  return true;
}

bool RobotPlanner::CreateAimerActions(const ShotContext& shot, unsigned combo, bool specify) {
  const std::optional<tacticResult> found = FindShot(shot, combo);
  if (!found) return false;
  const tacticNodeLite pot{found->target, found->pocket, found->aim.x, found->aim.y};
  // Fool and safety shots get only the gentle variant, since tuning power and spin serves a pot.
  // Banks skip both and are played as found.
  const bool onlyHits = found->fool || found->safety;
  if (!found->bank && (onlyHits ? CreateGentleActions(shot, *found, specify) : CreatePotActions(shot, pot, specify)))
    return true;

  if (!CreateSpecifiedActions(shot.table, {shot.power}, found->aim, false)) return false;
  tacticHitInfo called{found->target, found->pocket};
  // A lucky find may drop a ball elsewhere than the node says, so one more prediction fills in the
  // pocket to call. Other finds call the planned pocket.
  const bool isLucky = found->kind == TacticKind::OtherPocket || found->kind == TacticKind::OtherBall;
  if (specify && isLucky) Finder().TryTestHit(shot, pot, &called);
  TryAddSpecifyAction(specify, called.pocket);
  return true;
}

void RobotPlanner::AddPoint(Type type, const HEROVECTOR3& point) {
  actions_.push_back({.type = type, .x = point.x, .y = point.y});
}

void RobotPlanner::AddShot(wire::Bytes record) { actions_.emplace_back().CreateVarParam(0) = std::move(record); }

void RobotPlanner::AddSpecifyAction(int pocket, int value) {
  // Pushing to the front lets a plan add the call once its shot is certain: Move, Move, shot
  // becomes Call, Move, Move, shot.
  actions_.push_front({.type = Type::Call, .pocket = pocket, .value = value});
}

void RobotPlanner::AddSpecifyActionEx(int pocket) {
  AddSpecifyAction(IsPocket(pocket) ? pocket : Finder().GetPlaceDice().Below(kPocketCount), -1);
}

void RobotPlanner::TryAddSpecifyAction(bool specify, int pocket) {
  if (specify) AddSpecifyActionEx(pocket);
}

}  // namespace HERO_ZONE
