/*
 * Drives the stage rules without a scene. Stages are written to a temporary folder or opened from
 * the baked resources, and a table is attached before the logic loads one. Placings, calls and
 * hits all reach the logic as check nodes through Step, and RunShot then advances the balls until
 * the shot is judged. ApplyAction translates a robot's planned action into such a node, for the
 * stage's own robot and for Expert alike.
 */
#include "tests/support/stage/StageRig.h"

#include <fmt/core.h>

#include "engine/io/FileIo.h"
#include "framework/stage/StageFiles.h"
#include "rules/stage/rack/CHeroLightningLogic.h"

namespace test {

using namespace HERO_ZONE;

namespace {

// Bounds Finish, so a stage that does not end cannot hold a test in its loop.
constexpr int kMostShots = 200;

// Tells the planner what the rules allow on this turn. A logic other than the normal one has no
// round state to read, so the group is set only when the eight ball is alone among the numbered
// balls, with no solid left. For a normal round the group stays unset while the table is open.
PoolTurn TurnOf(const CHeroBaseLogic& logic) {
  PoolTurn turn{.anywhere = logic.IsFreeBall(true)};
  const auto* normal = dynamic_cast<const CHeroNormalLogic*>(&logic);
  if (!normal) {
    const CPoolBase& table = *logic.Table();
    if (rules::CountOnTable(table, 1, rules::kLastStripe) == 1 && table.IsBallOnPool(kEightBall)) turn.group = kSolids;
    return turn;
  }
  const HeroRoundState& round = normal->Status();
  if (!round.IsTableOpen()) turn.group = round.solidsOwner == round.turn ? kSolids : kStripes;
  turn.isBreak = round.breakPending;
  turn.specify = round.calledPocket != HeroRoundState::kNoCall;
  return turn;
}

}  // namespace

// An action that is neither a placing, a call nor a shot takes no step and counts as done.
bool ApplyAction(CHeroBaseLogic& logic, const CHeroActionElem& action, int seat) {
  using enum CHeroActionElem::Type;
  if (action.type == Place) return logic.Step(HeroCheckNode::Cue(seat, {action.x, action.y}));
  if (action.type == Call) return logic.Step(HeroCheckNode::Specify(seat, action.pocket, action.value));
  return action.type != Shot || logic.Step(HeroCheckNode::Hit(seat, {.shot = *action.GetVarParam()}));
}

std::map<std::string, MapData> ShippedStages() {
  constexpr std::uint32_t kFirstCard = 25, kLastCard = 127;
  std::map<std::string, MapData> stages;
  // On a repeated name, merge keeps the entry of the lower card.
  for (std::uint32_t card = kFirstCard; card <= kLastCard; ++card) stages.merge(StageFiles::GetMapList(card));
  return stages;
}

std::unique_ptr<CHeroBaseLogic> OpenShippedStage(const MapData& stage) {
  tinyxml2::XMLDocument list;
  list.Parse(StageFiles::DecodeMapData(StageFiles::ReadMapFile(fmt::format("{}.xml", stage.celebrityId))).c_str());
  auto logic = HeroCreateLogic(StageFiles::ModeName(stage.mode));
  logic->AttachPoolBase(GetPoolBaseObject2());
  logic->Load(HeroFindStage(list, StageFiles::MapName(stage).c_str()), "");
  return logic;
}

void StageFolder::Write(const char* name, std::string_view bytes) {
  std::filesystem::create_directories(root_ / "mapData");
  engine::WriteFileAtomically(root_ / "mapData" / name, bytes);
}

void StageFolder::WriteStage(const std::string& mode, const std::string& children) {
  // Both strings are pasted in unescaped, so they must already be valid XML. The name \"s\" is the
  // one Load looks for.
  Write("list.xml", R"(<stage name="s" mode=")" + mode + R"(">)" + children + "</stage>");
}

void StageFolder::WriteLayout(const std::vector<LayoutBall>& balls) {
  const PoolTablePtr table(GetPoolBaseObject2());
  table->InitPoolEx(kPoolType3ViewSize.length, kPoolType3ViewSize.width, kPoolType3BallRadius, 3);
  for (const LayoutBall& ball : balls) {
    table->SetBallPos(ball.number, ball.position.x, ball.position.y);
    table->SetBallStatus(ball.number, 0);
    table->SetBallStatic(ball.number, ball.fixed);
  }
  // The first call has no buffer and gives the size; the second fills the string made from it.
  std::string layout(table->SaveBalls(nullptr, 0), '\0');
  table->SaveBalls(layout.data(), static_cast<unsigned>(layout.size()));
  Write("balls", layout);
}

bool StageFolder::Load(CHeroBaseLogic& logic) const {
  if (!logic.Table()) logic.AttachPoolBase(GetPoolBaseObject2());
  tinyxml2::XMLDocument document;
  // The document must outlive the Load call, because the stage element found in it belongs to it.
  return HeroLoadXml(document, ListPath().c_str()) &&
         logic.Load(HeroFindStage(document, "s"), (root_ / "mapData").c_str());
}

int StageFolder::Check(const wire::Bytes& record) const {
  const PoolTablePtr table(GetPoolBaseObject2());
  return HeroCheckDataRt(table.get(), record.data(), static_cast<unsigned>(record.size()), ListPath().c_str());
}

bool Strike(CHeroBaseLogic& logic, VectorF2 aim, float power, int seat) {
  // The results are not looked at, so a turn on which the logic refuses these placings still goes
  // on to the hit.
  for (const float y : {0.0F, 5.0F, -5.0F}) logic.Step(HeroCheckNode::Cue(seat, {-20, y}));
  logic.MutableTable().InitCueHit();
  logic.MutableTable().SetAimerPos(aim.x, aim.y);
  logic.MutableTable().SetHitPercent(power);
  // The shot is packed from the table's state, so aim and power have to be set before this.
  return logic.Step(HeroCheckNode::Hit(seat, {.shot = rules::PackShot(*logic.Table())}));
}

HeroRunResult RunShot(CHeroBaseLogic& logic) {
  // Starting from Moving makes the loop call RunNext at least once.
  HeroRunResult result = HeroRunResult::Moving;
  while (result == HeroRunResult::Moving) result = logic.RunNext();
  return result;
}

HeroRunResult Shoot(CHeroBaseLogic& logic, VectorF2 aim, float power, int seat) {
  // Idle here means that the hit was refused, and no frame is run.
  return Strike(logic, aim, power, seat) ? RunShot(logic) : HeroRunResult::Idle;
}

HeroRunResult Tap(CHeroBaseLogic& logic, int seat) { return Shoot(logic, {0, 0.1F}, 0, seat); }

HeroRunResult PlayRobotShot(CHeroNormalLogic& logic) {
  // The robot hands out its turn one action at a time, such as a placing, a call and the shot.
  // They go to the logic in that order, and the balls run only after the last one.
  for (CHeroActionElem action; logic.GetAIAction(action);) {
    if (!ApplyAction(logic, action, kRobotSeat)) return HeroRunResult::Idle;
  }
  return RunShot(logic);
}

Expert::Expert() {
  robot_.SetAIParam({.RobotIQ = 1000, .SmartRate = 1000});
  // A fixed seed repeats the same rolls for each new Expert. One Expert keeps its dice from shot
  // to shot, so a later shot may depend on the earlier ones.
  robot_.Finder().SetDice(Dice::Seeded(7));
}

bool Expert::Strike(CHeroBaseLogic& logic) {
  const TableSize& size = logic.StageSize();
  const int seat = logic.IsUserTurn() ? kPlayerSeat : kRobotSeat;
  // Set again for each strike, since one Expert may be given stages of different sizes.
  robot_.SetPoolParam(size.length, size.width, size.ballRadius, logic.Scale());
  robot_.CreateActions(*logic.Table(), {}, TurnOf(logic));
  // GetFirst leaves the action in the queue, and PopFirst removes it once the logic has accepted
  // it.
  for (CHeroActionElem action; robot_.GetFirst(action); robot_.PopFirst()) {
    if (!ApplyAction(logic, action, seat)) return false;
  }
  return true;
}

HeroRunResult Expert::Shoot(CHeroBaseLogic& logic) { return Strike(logic) ? RunShot(logic) : HeroRunResult::Idle; }

void Expert::Finish(CHeroBaseLogic& logic, int thinkingFrames) {
  auto* lightning = dynamic_cast<CHeroLightningLogic*>(&logic);
  // The stage is checked before each shot, so one that has ended is not struck again. A refused
  // strike comes back as Idle and also ends the loop.
  for (int shot = 0; shot < kMostShots && logic.IsInGame() && Shoot(logic) != HeroRunResult::Idle; ++shot) {
    // Only a lightning stage is ticked between shots: with thinkingFrames at 60 it gets 60 ticks
    // of 1 after each shot. For other stages the pointer is null and the number has no effect.
    for (int frame = 0; lightning && frame < thinkingFrames; ++frame) lightning->UnMovingTickPass(1);
  }
}

}  // namespace test
