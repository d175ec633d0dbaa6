// The robot's turns, and the items with which the player meddles in them.

#include "rules/stage/logic/HeroDraw.h"
#include "rules/stage/normal/CHeroNormalLogic.h"

namespace HERO_ZONE {

bool CHeroNormalLogic::GetAIAction(CHeroActionElem& action) {
  if (!IsRobotTurn()) return false;
  if (ai_.robot.ActionCount() == 0) PlanRobotTurn();
  const bool given = ai_.robot.GetFirst(action);
  ai_.robot.PopFirst();
  return given;
}

void CHeroNormalLogic::PlanRobotTurn() {
  PoolTurn turn{.anywhere = OnIsFreeBall(true),
                .isBreak = status_.breakPending,
                .specify = status_.calledPocket != HeroRoundState::kNoCall};
  if (data_.round.modifier == HeroRobotModifier::Blind) {
    ai_.robot.CreateBlindActions(*table_, turn.anywhere, turn.specify);
    return;
  }
  const bool helps = data_.round.modifier == HeroRobotModifier::PlaysForPlayer;
  const int groupSeat = helps ? kPlayerSeat : kRobotSeat;
  if (!status_.IsTableOpen()) turn.group = status_.solidsOwner == groupSeat ? kSolids : kStripes;
  if (!helps) turn.combo = status_.seats[kRobotSeat].combo;
  ai_.robot.CreateActions(*table_, StrikeOf(ai_.cuePower, ai_.cueSpin), turn);
}

bool CHeroNormalLogic::IsCanUseItem(int seat, const HeroCheckItemNode& item) const {
  const auto index = static_cast<std::size_t>(item.type);
  const auto& uses = data_.game.itemUses;
  if (seat != kPlayerSeat || item.parameter != 0 || index >= uses.size() || uses[index] > 0) return false;
  if (item.type == HeroItemType::ExtraShot) return IsPlaying() && status_.turn == kPlayerSeat;
  if (!IsRobotTurn()) return false;
  if (item.type == HeroItemType::BallBack) return !status_.IsTableOpen() && !RobotBallsOffTable().empty();
  if (data_.round.modifier != HeroRobotModifier::None) return false;
  if (item.type == HeroItemType::BlindRobot) return true;
  return !status_.IsTableOpen() && !(status_.IsOnBlack(kPlayerSeat) && status_.IsOnBlack(kRobotSeat));
}

bool CHeroNormalLogic::OnUseItem(const HeroCheckNode& node) {
  using enum HeroItemType;
  const HeroItemType type = node.item.type;
  ++data_.game.itemUses[static_cast<std::size_t>(type)];
  RecordAside(node);
  if (type == ExtraShot) {
    ++status_.shotsLeft;
    return true;
  }
  if (type != BlindRobot) TryGetCueInHand();
  pendingCall_.Release();
  ai_.robot.CleanAllActions();
  if (type == BallBack) ReturnRobotBall();
  if (type == BlindRobot) data_.round.modifier = HeroRobotModifier::Blind;
  if (type == RobotHelps) data_.round.modifier = HeroRobotModifier::PlaysForPlayer;
  return true;
}

HeroBallList CHeroNormalLogic::RobotBallsOffTable() const {
  HeroBallList balls;
  for (int ball = 1; ball < kPoolBallCount; ++ball) {
    if (status_.IsGroupBall(kRobotSeat, ball) && !table_->IsBallOnPool(ball)) balls.push_back(ball);
  }
  return balls;
}

void CHeroNormalLogic::ReturnRobotBall() {
  table_->GetBallOut(OutBallInfo::OfBalls(1U << DrawOne(RobotBallsOffTable(), &seed_)));
  --status_.seats[kRobotSeat].ownBallsDown;
  UpdateCall();
}

}  // namespace HERO_ZONE
