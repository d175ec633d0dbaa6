/*
 * Plays a champion desk as a person would and stands behind the two ports through which the desk
 * reports results and asks for help windows. Open starts a stage, Start goes on to the first turn,
 * and from there AwaitTurn and PlayWell alternate. Each result lands in results_, which AwaitTurn,
 * PlayToResult and AwaitResult read to learn that play has stopped.
 */
#include "tests/desk/champion/ChampionTest.h"

#include "desk/champion/ChampionEntry.h"
#include "framework/base/Port.h"
#include "rules/stage/logic/CHeroBaseLogic.h"
#include "teach/help/ModeHelp.h"
#include "teach/help/PuzzleHelp.h"

using namespace engine;
using namespace HERO_ZONE;

namespace test {
namespace {

// 36000 frames, which is ten minutes at 60 frames a second.
constexpr int kMostFrames = 60 * 60 * 10;
constexpr Vec2 kEmptyCorner{4, 4};

}  // namespace

ChampionTest::ChampionTest(const DeskDevice& device) : TableTest(device) {
  // Both sources of chance get a fixed seed, so that a run repeats the same shots.
  srand48(7);
  Port<ChampionResultPort>::Wire(this);
  Port<ChampionHelpPort>::Wire(this);
  coach_.SetAIParam({.RobotIQ = 1000, .SmartRate = 1000});
  coach_.Finder().SetDice(Dice::Seeded(7));
}

ChampionTest::~ChampionTest() {
  // The ports hold a pointer to this fixture, so they must be cleared before it goes.
  Port<ChampionResultPort>::Wire(nullptr);
  Port<ChampionHelpPort>::Wire(nullptr);
}

void ChampionTest::ShowNormalHelpLayer(Closed closed, bool boss) { NormHelpLayer::ShowNormalHelpLayer(closed, boss); }
void ChampionTest::ShowLightningHelp(Closed closed) { LightningHelp::ShowLightningHelp(closed); }
void ChampionTest::ShowEndLessHelp(Closed closed) { NewEndlessHelp::ShowEndLessHelp(closed); }
void ChampionTest::ShowDecodeHelp() { Modals().AddModalLayer(Create<DecodeHelp>()); }
void ChampionTest::ShowPuzzleGuideLayer(int step, Closed closed) {
  PuzzleGuide::ShowPuzzleGuideLayer(step, [closed](int) { closed(); });
}

std::string ChampionTest::Description(const std::string& mapName) {
  // Doubled braces print as one. The card number is what stoi reads before the underscore, so
  // "31_1" gives 31.
  return fmt::format(R"({{"cardId": {}, "mapName": "{}", "cardName": "Odile Varga", "keep": 5}})", std::stoi(mapName),
                     mapName);
}

void ChampionTest::Open(const std::string& mapName) {
  champion::PlayGame(Description(mapName));
  ASSERT_TRUE(Until("CpGameDesk"));
  Settle();
}

void ChampionTest::Start(const std::string& mapName) {
  Open(mapName);
  Tap(kEmptyCorner);
  ASSERT_TRUE(RunUntil([&] { return Desk().Flags().ballsShown; }));
  for (RunSeconds(1); Find("TeachBubble"); Settle()) Tap(kEmptyCorner);
}

bool ChampionTest::AwaitTurn() {
  // Only results that arrive from here on interrupt the wait. That of an earlier round does not.
  const std::size_t before = results_.size();
  const auto mayShoot = [&] {
    return Desk().Flags().touchEnabled && !Desk().IsCueBallDropping() &&
           Desk().State().GetStoredState() != DeskStateType::Running;
  };
  const auto interrupted = [&] { return results_.size() > before || Modals().getModalCount() > 0; };
  EXPECT_TRUE(RunUntil([&] { return mayShoot() || interrupted(); }, kMostFrames)) << "the table hangs";
  // A result or an open modal wins even if the table would also take a shot.
  return mayShoot() && !interrupted();
}

PoolTurn ChampionTest::Turn() {
  PoolTurn turn{.anywhere = Rules().bIsAllDeskFreeBall()};
  // While the table is open, or without an opponent, the group keeps its default.
  if (Desk().V_IsVsMode() && Rules().GetWhoIsSingle() != PoolBaseEx::kOpenTable)
    turn.group = Rules().GetWhoIsSingle() == kPlayerSeat ? kSolids : kStripes;
  turn.isBreak = Rules().IsFirstCue();
  turn.specify = Rules().GetSpecHole() != MPLOGIC_JKQ::kNoCallNeeded;
  return turn;
}

void ChampionTest::PlayWell() {
  CPoolBase& table = *Rules().GetKqGameBase();
  const TableSize& size = Rules().StageLogic()->StageSize();
  coach_.SetPoolParam(size.length, size.width, size.ballRadius, kViewUnitsPerStageUnit);
  coach_.CreateActions(table, {}, Turn());
  for (CHeroActionElem action; coach_.GetFirst(action); coach_.PopFirst()) {
    using enum CHeroActionElem::Type;
    if (action.type == Call) Tap(Rules().GetPocketMark(action.pocket).position);
    if (action.type == Place) PlaceCueBall(Rules().PhyPointToViewPoint(VectorF2{action.x, action.y}));
    if (action.type != Shot) continue;
    // The ball is still in hand if no Place action came before the shot.
    if (table.IsCueBallInHand()) PlaceCueBall(Desk().TableCenter() + Vec2(-300, 150));
    rules::RestoreShot(table, *action.GetVarParam());
    Rules().RefreshAimerRadians();
    // Read before AimByTouch resets the hit. A planned 0.02 is struck at 0.05.
    const float power = std::max(table.GetHitPercent(), 0.05F);
    if (aimsByTouch_) AimByTouch();
    Strike(power);
  }
}

// Turns the cue round, takes its spin off, and taps where it pointed.
void ChampionTest::AimByTouch() {
  const Vec2 ball = Rules().GetBallViewPos(kCueBall), aim = Rules().GetAimerPos(true);
  Rules().GetKqGameBase()->InitCueHit();
  // Mirrors the aim through the ball, so that the tap has to turn the cue: ball (100, 50) and aim
  // (130, 50) give (70, 50).
  Desk().I_SetAimerPos(ball * 2 - aim, true);
  Tap(aim);
}

void ChampionTest::ShootAt(Vec2 point, float power) {
  Desk().I_SetAimerPos(point, true);
  Strike(power);
}

Json::Value ChampionTest::PlayToResult() {
  for (int shot = 0; shot < 200 && AwaitTurn() && !HasFailure(); ++shot) PlayWell();
  return results_.empty() ? Json::Value() : results_.back();
}

Json::Value ChampionTest::AwaitResult() {
  // Returns at once if any result has come already, unlike PlayToResult, which first waits for a
  // turn.
  EXPECT_TRUE(RunUntil([&] { return !results_.empty(); }, kMostFrames));
  return results_.empty() ? Json::Value() : results_.back();
}

void ChampionTest::ChooseFromMenu(std::string_view row) {
  Tap("DeskBack");
  Settle();
  Tap(row);
  Settle();
}

std::string ChampionTest::TextOf(std::string_view name) {
  const Node* node = Find(name);
  // A missing node gives a text that fails a comparison readably, where a null pointer would
  // crash.
  return node ? std::string(node->ShownText()) : "(hidden)";
}

}  // namespace test
