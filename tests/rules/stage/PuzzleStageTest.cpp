/*
 * Tests the two puzzle modes on the small four-ball layout, most of them with stars, switches and
 * moving or hidden balls. The fixture writes a stage, loads it and registers itself as listener,
 * so the events that a shot sets off can be compared in order. Frames without a shot matter too,
 * because tracks move while the balls rest. Snapshots of the whole state show whether rollback,
 * undo and aiming leave exactly what they should, and finished games are checked again from their
 * records.
 */
#include <gmock/gmock.h>

#include "rules/stage/mechanism/HeroSwitches.h"
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"
#include "rules/stage/puzzle/CHeroPuzzleLogic.h"
#include "tests/rules/stage/FourBalls.h"

namespace HERO_ZONE {
namespace {

using enum HeroRunResult;
using testing::ElementsAre;

// These are aims from the cue ball's place at the origin. With kSoft, the first two drop a ball
// from its lip while the cue ball stays on the table.
constexpr VectorF2 kUp{0, 15};
constexpr VectorF2 kDown{0, -15};
constexpr VectorF2 kRight{30, 0};
// This aim sends the cue ball itself into a corner pocket when struck hard enough, which makes it
// the scratch of these tests.
constexpr VectorF2 kIntoCorner{30.7F, 15.35F};
constexpr float kSoft = 0.095F;

// Stage files use tenths of a table unit. The first star is thus at (0, 7), on the way of kUp, and
// the second at (15, 7.5), on the way of kIntoCorner. The third moves away from both.
const std::string kStars = R"(<calc><star radius="12" pos="0,70"/><star radius="12" pos="150,75"/>
    <star radius="12" track="line" from="-250,-90" to="-100,-90" half_period="1" start_time="0.5"/></calc>)";
const std::string kCushion = R"(<switch name="a" type="boundary" index="1" middle="0" range="50"/>)";
const std::string kHideFixed = R"(<result type="show" index="3" default="ON"/>)";
// The arc begins where ball 3 lies: 40 above its centre at 90 degrees is (-200, 80), which is
// (-20, 8) on the table.
const std::string kMoveFixed =
    R"(<result type="move" index="3" track="arc" center="-200,40" range="40" from="90" to="200" half_period="2"/>)";

// Switches and results act together only inside the same event, so each call makes an independent
// group.
std::string Event(const std::string& children) { return "<event>" + children + "</event>"; }

class Puzzle : public testing::Test, protected CHeroMechanismNotify {
 protected:
  // The role attributes are counts, dealt out in order of ball number: ball 1 is the target, ball
  // 2 takes the role given here, and what is left is fixed. The result is false if the stage is
  // refused, in which case no game is started.
  bool Start(const std::string& children, const std::string& roles = R"(friend_ball="1" total_cue="3")") {
    folder_.WriteLayout(kFourBalls);
    folder_.WriteStage("new_puzzle", R"(<method path="balls" target_ball="1" foul_cue="2" )" + roles + "/>" + children);
    logic_.SetNotify(this);
    return folder_.Load(logic_) && logic_.NewGame(1);
  }

  bool Use(HeroItemType item, std::uint16_t parameter = 0) {
    return logic_.Step(HeroCheckNode::Item(kPlayerSeat, item, parameter));
  }

  // Each frame must be Idle: no ball rolls, yet stars and tracks move on.
  void Wait(int frames) {
    while (frames-- > 0) EXPECT_EQ(logic_.RunNext(), Idle);
  }

  auto Snapshot() const {
    // The first call, without a buffer, gives the size needed; the second fills it.
    wire::Bytes states(logic_.Mechanisms().SaveState(nullptr, 0));
    logic_.Mechanisms().SaveState(states.data(), static_cast<unsigned>(states.size()));
    return std::tuple(rules::PackBalls(*logic_.Table()), states, logic_.Status(), logic_.StageScore());
  }

  // What the table does within one step.
  void Trigger(std::initializer_list<std::pair<unsigned, int>> causes) {
    // Causes are all handed over before any takes effect, so several can meet in one step. A
    // mechanism's index counts the switches of all events in file order.
    for (const auto& [index, cause] : causes) logic_.Mechanisms().GetMechanismByIndex(index)->Trigger(cause);
    for (const auto& mechanism : logic_.Mechanisms()) mechanism->TryTakeEffect();
  }

  void OnEventNotify(const CHeroTriggerEventBase*, bool on) override { events_.push_back(on); }
  void OnMechanismNotify(const CHeroMechanismBase*, bool) override { ++mechanismNotices_; }
  void OnVirtualBallNotify(int, bool) override {}

  test::StageFolder folder_;
  CHeroNewPuzzleLogic logic_;
  std::vector<int> events_;
  int mechanismNotices_ = 0;
};

// A refused stage must leave no mechanisms behind. The second case has no friend ball, so ball 2
// counts as fixed but lacks the mark in the layout; with two friend balls, ball 3 has the mark but
// must not. Cases with an empty message are refused without a text, such as pocket index 6, where
// the six pockets end at 5.
TEST_F(Puzzle, FaultyStagesAreRefusedWithTheirMessage) {
  const std::string pad = R"(<switch type="push" pos="0,0" radius="9"/>)";
  const std::string sound = R"(friend_ball="1")";
  const struct {
    std::string roles, children, message;
  } cases[] = {
      {R"(enemy_ball="15")", "", "错误：配置的各种类球的个数总和过多，超过上限！"},
      {"", "", "错误：固定球没有配置固定属性！"},
      {R"(friend_ball="2")", "", "错误：非固定球配置了固定属性！"},
      {sound, Event(pad + R"(<result type="show" index="2" default="on"/>)"),
       "错误：按压开关不能用来控制默认显现的非固定球（易导致死循环）！"},
      {sound, Event(pad + R"(<result type="move" index="2" track="LINE" from="0,0" to="1,1" half_period="1"/>)"),
       "错误：运动球只能是固定球！"},
      {sound, Event(pad + kHideFixed) + Event(kCushion + kMoveFixed), "错误：一个球不能被多组机关控制"},
      {sound, Event(pad), ""},
      {sound, Event(R"(<switch type="hole" index="6"/>)" + kHideFixed), ""},
      {sound, Event(R"(<switch type="lever"/>)" + kHideFixed), ""},
      {sound, R"(<calc><star radius="0" pos="1,1"/></calc>)", ""},
      {sound, R"(<calc><star radius="9" track="line" from="0,0" to="1,1" half_period="0"/></calc>)", ""},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Start(c.children, R"(total_cue="3" )" + c.roles)) << c.children;
    EXPECT_EQ(logic_.GetLastErrorText(), c.message);
    EXPECT_EQ(logic_.Mechanisms().GetMechanismCount(), 0U);
  }
  ASSERT_TRUE(Start(""));
  // The stage file still gives roles to two balls, but the layout now has one besides the cue
  // ball.
  folder_.WriteLayout({kFourBalls[0], kFourBalls[1]});
  EXPECT_FALSE(folder_.Load(logic_));
  EXPECT_EQ(logic_.GetLastErrorText(), "错误：配置的各种类球的个数总和超过桌面上球的总数！");
}

TEST_F(Puzzle, TheRoleOfTheBallDecidesTheVerdict) {
  // All three cases pot ball 2. The shot costs one of five cues, and the foul takes two more
  // because foul_cue is 2, which leaves 2.
  const std::tuple<const char*, HeroShotResult, unsigned> cases[] = {{"friend_ball", HeroShotResult::Missed, 4},
                                                                     {"nontarget_ball", HeroShotResult::Foul, 2},
                                                                     {"enemy_ball", HeroShotResult::Failure, 4}};
  for (const auto& [role, result, cuesLeft] : cases) {
    ASSERT_TRUE(Start("", role + std::string(R"(="1" total_cue="5")")));
    EXPECT_EQ(test::Shoot(logic_, kDown, kSoft), Continue);
    EXPECT_FALSE(logic_.Table()->IsBallOnPool(2));
    EXPECT_EQ(std::pair(logic_.Status().lastResult, logic_.Status().cuesLeft), std::pair(result, cuesLeft)) << role;
  }
}

TEST_F(Puzzle, ARollbackRestoresEverythingAndTheGameStillReplays) {
  ASSERT_TRUE(Start(kStars + Event(R"(<switch type="hole" index="1"/>)" + kMoveFixed)));
  Wait(20);
  const auto before = Snapshot();
  // The cue ball collects a star on its way and then falls into the pocket that works the switch,
  // so score, event and failure are there to be taken back.
  ASSERT_EQ(test::Shoot(logic_, kIntoCorner, 0.3F), Continue);
  EXPECT_EQ(logic_.Status().state, HeroPuzzleState::Failed);
  EXPECT_EQ(logic_.GetCurrentScore(), 1);
  EXPECT_THAT(events_, ElementsAre(true));
  ASSERT_TRUE(Use(HeroItemType::Rollback));
  EXPECT_EQ(Snapshot(), before);
  // No shot has been played since the last rollback, so there is nothing to return to.
  EXPECT_FALSE(Use(HeroItemType::Rollback));
  EXPECT_FALSE(Use(HeroItemType::Rollback, kRollbackReplayed));

  Wait(13);
  ASSERT_TRUE(test::Strike(logic_, kRight, 0.5F));
  logic_.RunNext();
  ASSERT_TRUE(Use(HeroItemType::ExtraChance));
  ASSERT_TRUE(Use(HeroItemType::Rollback)) << "while the balls run";
  // Three cues and the extra one make 4: the rollback gives back the cue of the running shot but
  // keeps the item's gain.
  EXPECT_EQ(logic_.Status().cuesLeft, 4U);

  ASSERT_EQ(test::Shoot(logic_, kUp, kSoft), StageOver);
  EXPECT_EQ(logic_.GetStar(), 2);
  EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), 1);
  logic_.Record().nodes.back()->checkNumber ^= 1;
  EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), kHeroCheckTableDiffers);
}

TEST_F(Puzzle, IsLostByGivingUpOrAfterEightRollbacks) {
  ASSERT_TRUE(Start("", R"(friend_ball="1" total_cue="1")"));
  // Giving up is refused as long as the attempt has not failed.
  EXPECT_FALSE(Use(HeroItemType::Rollback, kRollbackGiveUp));
  for (int rollback = 0; rollback < 8; ++rollback) {
    // With a single cue each tap fails, but the stage goes on while a rollback is left. The ninth
    // tap finds none and ends it.
    ASSERT_EQ(test::Tap(logic_), Continue);
    EXPECT_FALSE(test::Strike(logic_, kUp, kSoft)) << "no cue left";
    ASSERT_TRUE(Use(HeroItemType::Rollback));
  }
  EXPECT_EQ(test::Tap(logic_), StageOver);
  EXPECT_EQ(logic_.GetStar(), 0);

  logic_.NewGame(2);
  test::Tap(logic_);
  EXPECT_TRUE(Use(HeroItemType::Rollback, kRollbackGiveUp));
  EXPECT_FALSE(logic_.IsInGame());
}

// The aims cross stars and the cushion switch, so a prediction that touched live mechanisms would
// show in the snapshot or the notices.
TEST_F(Puzzle, AimingChangesNothing) {
  ASSERT_TRUE(Start(kStars + Event(kCushion + kHideFixed)));
  const auto before = Snapshot();
  CPoolBase& table = *logic_.Table();
  table.SetHitPercent(0.4F);
  for (const VectorF2 aim : {kUp, kRight, kIntoCorner}) {
    table.SetAimerPos(aim.x, aim.y);
    TryCollData guide;
    void* handle = table.TryFirstColl(&guide, 1);
    table.TryNextColl(handle, &guide);
    // A search begun with TryFirstColl is closed through its handle, once for each aim.
    table.TryEndColl(handle);
    TryHitInfo prediction;
    table.TryDirectCueHit(&prediction, 1);
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(mechanismNotices_, 0);
  EXPECT_TRUE(events_.empty());
}

TEST_F(Puzzle, UndoAndRedoWalkThroughTheRecord) {
  ASSERT_TRUE(Start(kStars + Event(kCushion + kMoveFixed)));
  // Taken before the waiting, and undo must come back to it: a step of undo ends where the
  // previous shot came to rest, not at the moment before the next strike.
  const auto start = Snapshot();
  EXPECT_FALSE(logic_.Undo());
  Wait(9);
  test::Shoot(logic_, kRight, 0.11F);
  ASSERT_THAT(events_, ElementsAre(true));
  const auto afterOne = Snapshot();
  Wait(31);
  test::Tap(logic_);
  const auto afterTwo = Snapshot();

  EXPECT_TRUE(logic_.Undo() && Snapshot() == afterOne);
  EXPECT_TRUE(logic_.Undo() && Snapshot() == start);
  EXPECT_TRUE(logic_.Redo() && Snapshot() == afterOne);
  EXPECT_TRUE(logic_.Redo() && Snapshot() == afterTwo);
  EXPECT_FALSE(logic_.Redo());
}

TEST_F(Puzzle, AnEventNeedsAllItsSwitches) {
  ASSERT_TRUE(Start(
      Event(R"(<switch name="a" type="push" pos="0,0" radius="5"/><switch type="hole" index="3"/>)" + kHideFixed) +
      Event(kCushion + R"(<result type="teleport" index="2" a="0,-150" b="100,100"/>)")));
  const CHeroMechanisms& set = logic_.Mechanisms();
  // Two switches share the name, and the second argument counts them from 0; past the last there
  // is nothing.
  EXPECT_EQ(set.GetMechanismByName("a", 1), set.GetMechanismByIndex(2));
  EXPECT_EQ(set.GetMechanismByName("a", 2), nullptr);
  EXPECT_TRUE(set.GetMechanismByIndex(0)->IsTurnOn()) << "the cue ball starts on the pad";
  EXPECT_TRUE(logic_.Table()->IsBallOnPool(3));
  // The cue ball already holds the pad down, so the pocket switch is the one that was missing.
  // Ball 3 gives way to its virtual ball.
  Trigger({{1, 1}});
  EXPECT_FALSE(logic_.Table()->IsBallOnPool(3));
  EXPECT_TRUE(logic_.IsVirualOnPool(3));
  // The cushion teleports ball 2 to b, where 100 in the file is 10 on the table. The next cushion
  // hit turns this event off, hence the closing false.
  Trigger({{1, 1}, {2, -1}});
  EXPECT_NEAR(logic_.Table()->BallPoint(2).x, 10, 1e-3);
  Trigger({{2, -1}});
  EXPECT_THAT(events_, ElementsAre(true, true, false));

  test::Shoot(logic_, kDown, kSoft);
  EXPECT_TRUE(logic_.Table()->IsBallOnPool(3)) << "the cue ball has left the pad";
  EXPECT_FALSE(set.GetMechanismByIndex(2)->IsValid()) << "its ball is pocketed";
}

TEST_F(Puzzle, TwoHitsInOneStepPulseACushionSwitch) {
  ASSERT_TRUE(Start(Event(kCushion + kHideFixed)));
  // Hits must not cancel out or merge: the first turns the event on and the second turns it off
  // again.
  Trigger({{0, -1}, {0, -1}});
  EXPECT_THAT(events_, ElementsAre(true, false));
}

TEST_F(Puzzle, APairedPadHoldsWhileBothOrNeitherHalfIsTaken) {
  ASSERT_TRUE(
      Start(Event(R"(<switch type="double" a="99,0" ra="9" b="199,0" rb="9" hb="true" color="2"/>)" + kHideFixed)));
  const auto& second = dynamic_cast<CHeroMechanismDouble&>(*logic_.Mechanisms().GetMechanismByIndex(1));
  EXPECT_TRUE(second.GetPropInfo()->secondHidden && second.GetColor() == 2);
  // Columns are half, taken or left, and whether the event is on. Taking just the first half turns
  // it on, and just the second turns it off. In the fifth step the first half is left while the
  // second is still held, so the event goes off; the sixth leaves neither and changes nothing.
  for (const auto& [half, cause, on] :
       {std::tuple{0U, 1, true}, {0, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, false}, {1, 0, false}}) {
    Trigger({{half, cause}});
    EXPECT_EQ(logic_.Table()->IsBallOnPool(3), !on);
    EXPECT_EQ(second.IsThisTurnOn(), !on);
  }
}

TEST_F(Puzzle, AMovingStarIsCollectedByARestingBallAndStops) {
  // The track passes through the origin, where the cue ball rests, so the star is collected
  // without a shot.
  ASSERT_TRUE(Start(R"(<calc><star radius="12" track="line" from="-100,0" to="100,0" half_period="1"/></calc>)"));
  Wait(60);
  EXPECT_EQ(logic_.GetCurrentScore(), 1);
  EXPECT_FALSE(logic_.Mechanisms().IsAnyTrackTurnOn());
  ASSERT_EQ(test::Shoot(logic_, kUp, kSoft), StageOver);
  EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), 1);
}

TEST(OldPuzzle, AScratchIsAFoulAndSavedCuesScore) {
  test::StageFolder folder;
  CHeroPuzzleLogic logic;
  folder.WriteLayout(kFourBalls);
  folder.WriteStage("puzzle", R"(<method path="balls" total_cue="5" target_ball="1" enemy_ball="1"/>
                                 <calc star2="600" star3="661" every_cue="100"/>)");
  ASSERT_TRUE(folder.Load(logic) && logic.NewGame(1));
  // Here the shot pots the enemy ball, which loses the stage at once.
  EXPECT_EQ(test::Shoot(logic, kDown, kSoft), StageOver);
  EXPECT_EQ(logic.GetStar(), 0);

  logic.NewGame(1);
  ASSERT_EQ(test::Shoot(logic, kIntoCorner, 0.3F), Continue);
  EXPECT_EQ(logic.StageScore(), -10);
  // After a scratch the cue ball has to be placed before the next shot.
  ASSERT_TRUE(logic.Step(HeroCheckNode::Cue(kPlayerSeat, {0, 0})));
  test::Tap(logic);
  ASSERT_TRUE(logic.Step(HeroCheckNode::Item(kPlayerSeat, HeroItemType::Rollback)));
  ASSERT_EQ(test::Shoot(logic, kUp, kSoft), StageOver);
  // The tap was rolled back, so scratch and pot use two of five cues and three are left. The sum
  // is 660, one short of the third star, which is why Check gives 1.
  EXPECT_EQ(logic.StageScore(), -10 + 10 + 2 * 110 * 3);
  EXPECT_EQ(folder.Check(logic.SaveRecordToMemory()), 1);
  logic.Record().nodes.back()->checkNumber ^= 1;
  EXPECT_EQ(folder.Check(logic.SaveRecordToMemory()), kHeroCheckTableDiffers);
}

}  // namespace
}  // namespace HERO_ZONE
