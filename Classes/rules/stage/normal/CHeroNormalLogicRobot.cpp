// The robot's turns, and the items with which the player meddles in them.

#include "rules/common/TableAccess.h"
#include "rules/stage/logic/HeroDraw.h"
#include "rules/stage/normal/CHeroNormalLogic.h"

namespace HERO_ZONE {

namespace {

// The thread started by PrepareAIAction and the direct path in PlanRobotTurn both plan through
// here, which keeps their plans the same. A blind robot gets only the placing and calling flags;
// strike, group and combo do not reach it.
void PlanTurn(CHeroRobot& robot, CPoolBase& table, const RobotTurn& turn) {
  if (turn.blind) return robot.CreateBlindActions(table, turn.pool.anywhere, turn.pool.specify);
  robot.CreateActions(table, turn.strike, turn.pool);
}

// The balls at rest and the turn, in bytes. The cue is not part of it: the search sets every field of the cue before
// it reads any.
wire::Bytes KeyOf(const CPoolBase& table, const RobotTurn& turn) {
  // Whatever PlanTurn reads from the turn must go into this key, or a plan made ahead for a
  // different turn could pass as current.
  wire::Bytes key = rules::PackBalls(table);
  const PoolTurn& pool = turn.pool;
  for (const float number : {turn.strike.powerFactor, turn.strike.spinFactor}) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&number);
    key.insert(key.end(), bytes, bytes + sizeof number);
  }
  for (const unsigned word :
       {static_cast<unsigned>(pool.group), unsigned{pool.anywhere}, unsigned{pool.isBreak}, pool.combo,
        unsigned{pool.specify}, unsigned{turn.blind}, unsigned{turn.strike.flatLaunch}}) {
    // Low byte first, four bytes a word: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<std::uint8_t>(word >> shift));
  }
  return key;
}

}  // namespace

bool CHeroNormalLogic::GetAIAction(CHeroActionElem& action) {
  if (!IsRobotTurn()) return false;
  // Only an empty queue triggers planning, so later calls hand out the rest of the same plan one
  // act at a time.
  if (ai_.robot.ActionCount() == 0) PlanRobotTurn();
  const bool given = ai_.robot.GetFirst(action);
  ai_.robot.PopFirst();
  return given;
}

void CHeroNormalLogic::PrepareAIAction() {
  if (!IsRobotTurn() || ai_.robot.ActionCount() > 0 || ahead_.IsStarted()) return;
  const RobotTurn turn = CurrentRobotTurn();
  // The turn is captured by value because the lambda can run after this method has returned.
  ahead_.Start(ai_.robot, *table_, KeyOf(*table_, turn),
               [turn](CHeroRobot& robot, CPoolBase& table) { PlanTurn(robot, table, turn); });
}

void CHeroNormalLogic::PlanRobotTurn() {
  const RobotTurn turn = CurrentRobotTurn();
  // When Finish yields no plan for this key, the turn is planned here on the calling thread.
  if (!ahead_.Finish(ai_.robot, *table_, KeyOf(*table_, turn))) PlanTurn(ai_.robot, *table_, turn);
}

RobotTurn CHeroNormalLogic::CurrentRobotTurn() const {
  RobotTurn turn{.pool = {.anywhere = OnIsFreeBall(true),
                          .isBreak = status_.breakPending,
                          .specify = status_.calledPocket != HeroRoundState::kNoCall},
                 .blind = data_.round.modifier == HeroRobotModifier::Blind};
  if (turn.blind) return turn;
  const bool helps = data_.round.modifier == HeroRobotModifier::PlaysForPlayer;
  // A helping robot aims at the player's group: if the player owns solids it gets kSolids,
  // otherwise kStripes. The robot's own combo is then left out.
  const int groupSeat = helps ? kPlayerSeat : kRobotSeat;
  if (!status_.IsTableOpen()) turn.pool.group = status_.solidsOwner == groupSeat ? kSolids : kStripes;
  if (!helps) turn.pool.combo = status_.seats[kRobotSeat].combo;
  turn.strike = StrikeOf(ai_.cuePower, ai_.cueSpin);
  return turn;
}

bool CHeroNormalLogic::IsCanUseItem(int seat, const HeroCheckItemNode& item) const {
  const auto index = static_cast<std::size_t>(item.type);
  const auto& uses = data_.game.itemUses;
  // One use of each item until itemUses is cleared. The index test must precede the array access.
  if (seat != kPlayerSeat || item.parameter != 0 || index >= uses.size() || uses[index] > 0) return false;
  if (item.type == HeroItemType::ExtraShot) return IsPlaying() && status_.turn == kPlayerSeat;
  if (!IsRobotTurn()) return false;
  if (item.type == HeroItemType::BallBack) return !status_.IsTableOpen() && !RobotBallsOffTable().empty();
  if (data_.round.modifier != HeroRobotModifier::None) return false;
  if (item.type == HeroItemType::BlindRobot) return true;
  // Left for RobotHelps: the groups must be decided, and with both seats on the black, changing
  // sides would not change the ball to play.
  return !status_.IsTableOpen() && !(status_.IsOnBlack(kPlayerSeat) && status_.IsOnBlack(kRobotSeat));
}

bool CHeroNormalLogic::OnUseItem(const HeroCheckNode& node) {
  using enum HeroItemType;
  const HeroItemType type = node.item.type;
  ++data_.game.itemUses[static_cast<std::size_t>(type)];
  RecordAside(node);
  if (type == ExtraShot) {
    // With shotsLeft raised from 1 to 2, a miss lowers it to 1 and the turn stays.
    ++status_.shotsLeft;
    return true;
  }
  if (type != BlindRobot) TryGetCueInHand();
  pendingCall_.Release();
  // GetAIAction plans only when the queue is empty, so acts left here would be played as if the
  // item had not been used.
  ai_.robot.CleanAllActions();
  ahead_.Cancel();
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
  // The list must not be empty, which IsCanUseItem checks beforehand. Ball 3 gives the mask 8.
  table_->GetBallOut(OutBallInfo::OfBalls(1U << DrawOne(RobotBallsOffTable(), &seed_)));
  // Going from 7 balls down to 6 takes the robot off the black, so the call has to be worked out
  // again afterwards.
  --status_.seats[kRobotSeat].ownBallsDown;
  UpdateCall();
}

}  // namespace HERO_ZONE
