#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using namespace engine;
using MPLOGIC_SKQ::SkqStepKind;

// Only the dearest room plays by the full rules.
constexpr char kHighRoller[] = R"({"coins": 30000, "experience": 20000})";
constexpr char kQuestion[] = "MODEAL_TAG_SNOOKERREQUEST";

// The cue ball lies behind the blue, with the one red far beyond it. The rival starts.
class OnlineSnooker : public OnlineDeskTest {
 protected:
  OnlineSnooker() {
    servers_.Control("layout 0 -100 0  1 200 0  16 -273 -76  17 -273 76  18 -273 0  19 0 0  20 171 150  21 380 0");
    servers_.Control("breaker 1");
    LogIn(kHighRoller);
    Sit("snooker-birmingham");
    Admit(rival_);
  }

  void RivalFouls() {
    rival_.Shoot({0, 0}, 0.02f);
    rival_.UntilJudged();
    AwaitVerdict();
    Settle();
  }

  SnookerClient rival_{servers_, "Bobby", "snooker-birmingham", kHighRoller};
};

TEST_F(OnlineSnooker, AFoulIsExplainedAndCanBePassedBack) {
  const wire::Bytes before = rules::PackBalls(Table());
  RivalFouls();
  EXPECT_TRUE(Sees("Foul! Annie gets 4 points"));
  EXPECT_TRUE(Sees("Free ball for Annie"));
  EXPECT_TRUE(Sees("Desk_Aims_Free.png"));
  EXPECT_EQ(Find<Label>("LeftPoints")->GetText(), "4");
  Screenshot("snooker-foul");

  Tap("Pass back");
  EXPECT_TRUE(Until("RightTurnRing"));
  EXPECT_EQ(rules::PackBalls(Table()), before);
  EXPECT_FALSE(desk_->Flags().touchEnabled);
}

// After the foul the player is on turn, so the rival's answer is that of the other seat.
TEST_F(OnlineSnooker, TheQuestionEndsTheFrameOnceBothAgree) {
  servers_.Control("question");
  RivalFouls();
  Screenshot("snooker-question");
  rival_.Send({.kind = SkqStepKind::Answer, .value = 1});
  Await([&] { return desk_->Rules().GetSnRequestFlag() == 1; });
  ASSERT_TRUE(Sees(kQuestion));

  // Silence is consent.
  desk_->Clocks().m_fTurnTimeLeft = 1.5f;
  Await([&] { return !desk_->V_IsVsMode(); });
  EXPECT_EQ(rival_.Next<MsgGDF>().results.at(0).outcome, GameEndUserInfo::Outcome::Draw);
  EXPECT_FALSE(Modals().GetModalLayer(kQuestion));
}

TEST_F(OnlineSnooker, ANoLetsTheFrameGoOn) {
  servers_.Control("question");
  RivalFouls();
  Tap("Play on");
  Await([&] { return desk_->Rules().GetSnRequestFlag() == 0; });
  Settle();
  EXPECT_FALSE(Find(kQuestion));
  Tap(BallAt(16));
  Strike(0.2f);
  AwaitVerdict();
  rival_.UntilJudged();
  EXPECT_EQ(rival_.corrections, 0);
  EXPECT_EQ(rules::PackBalls(Table()), rules::PackBalls(rival_.game.Table()));
}

TEST_F(OnlineSnooker, ThePlayerMayLeaveOnlyOnTheirOwnTurn) {
  desk_->ExitGame();
  EXPECT_TRUE(Until("You can only leave on your own turn"));
  EXPECT_EQ(Modals().getModalCount(), 0);
  RivalFouls();
  desk_->ExitGame();
  EXPECT_TRUE(Until("Keep playing"));
}

}  // namespace
}  // namespace test
