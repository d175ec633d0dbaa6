// The two windows under real touches, with the login server's answers posted as its connection would post them.
#include <gmock/gmock.h>

#include "data/UserDocData.h"
#include "engine/console/Targets.h"
#include "engine/scene/Director.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ports/RechargePort.h"
#include "lobby/minigames/CMinGameMao.h"
#include "lobby/minigames/SlotsMachine.h"
#include "tests/support/ui/UiTest.h"

namespace {

using namespace engine;

// Both windows take the server's answer under this name.
constexpr char kResult[] = "Notification_MiniResult";

// The fixture is itself the recharge port, so a window's request for the shop ends up in
// recharges_ and opens nothing.
class MiniGameWindows : public test::UiTest, public RechargePort {
 protected:
  MiniGameWindows() : UiTest({960, 640}) {
    Port<RechargePort>::Wire(this);
    // The sums in the tests start from these 50000 coins, such as the 49 000 left after a stake of
    // 1000.
    UserDoc().LocAddUserCoin(50000);
  }
  // The port holds a plain pointer to this fixture, which must not outlive it.
  ~MiniGameWindows() override { Port<RechargePort>::Wire(nullptr); }

  void ShowRechargeLayer(RechargeType type, bool tip) override {
    // One entry for each request, true only if it asks for coins and with the tip.
    recharges_.push_back(type == RechargeType::Coins && tip);
  }

  SlotsMachine& OpenSlots() {
    Modals().AddModalLayer(SlotsMachine::create(1000));
    Settle();
    return *Modals().Find<SlotsMachine>(SlotsMachine::kTag);
  }

  // Pulls the handle as a finger would, from 60 units on one side of its centre to 60 on the
  // other.
  void Pull() {
    const Vec2 handle = Find("Slots_HandleBg")->GetWorldBox().Center();
    Drag(handle + Vec2(0, 60), handle - Vec2(0, 60), 6);
  }

  // The coins are the whole payout and not the multiplier. Doubled braces are fmt's escape for
  // single ones, so Answer(3000) posts {"code": 0, "coin": 3000}.
  static void Answer(std::int64_t coins, int code = 0) {
    PushNotification(kResult, fmt::format(R"({{"code": {}, "coin": {}}})", code, coins));
  }

  // A reel rolls for as long as its node carries the action with this tag.
  bool Rolls(int reel) {
    return Find<Node>(fmt::format("Slots_Reel_{}", reel))->FindAction(slots::ScrollBar::kRollTag) != nullptr;
  }

  // Of the counting and all that follows.
  void UntilIdle(const SlotsMachine& machine) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !machine.IsBusy(); }));
  }

  std::vector<bool> recharges_;
};

TEST_F(MiniGameWindows, TheReelsStartToStopTwoThreeAndFourSecondsAfterTheAnswer) {
  SlotsMachine& machine = OpenSlots();
  Pull();
  EXPECT_TRUE(machine.IsBusy());
  // Half a second passes before the answer, so that stops counted from the pull would come out 30
  // frames early.
  RunSeconds(0.5f);
  Answer(3000);
  // Holds the first frame in which each reel no longer rolls. Zero means not yet, which is why the
  // frames count from 1.
  std::array<int, 3> stopped{};
  for (int frame = 1; frame <= 260; ++frame) {
    RunFrames();
    for (int reel = 0; reel < 3; ++reel) {
      if (stopped[static_cast<std::size_t>(reel)] == 0 && !Rolls(reel)) stopped[static_cast<std::size_t>(reel)] = frame;
    }
  }
  // At 60 frames a second these are 2, 3 and 4 seconds.
  EXPECT_THAT(stopped, testing::ElementsAre(120, 180, 240));
  // The reels are at rest, but the reward still has to count up, and the machine stays busy until
  // then.
  EXPECT_EQ(machine.IsBusy(), true);
  UntilIdle(machine);
  EXPECT_TRUE(Sees("3 000"));
  EXPECT_TRUE(Find("Slots_Guess")->IsShown());
}

// An answer counts only while a spin waits for it, and once.
TEST_F(MiniGameWindows, AnAnswerThatNoSpinWaitsForPlaysNothing) {
  SlotsMachine& machine = OpenSlots();
  Answer(5000);
  RunSeconds(1);
  EXPECT_FALSE(machine.IsBusy());
  EXPECT_TRUE(Rolls(0) == false);

  Pull();
  Answer(0);
  // The answer of 0 has used up the spin, so this one, worth a hundred times the stake, must leave
  // the reward at 0.
  Answer(100000);
  UntilIdle(machine);
  RunSeconds(3);
  EXPECT_FALSE(Find("JinBiBaoXiang"));
  EXPECT_EQ(Find<DigitLabel>("Reward_Label")->GetText(), "0");
}

TEST_F(MiniGameWindows, ARefusalOrSilenceEndsAsALossWithThePlayersCoins) {
  SlotsMachine& machine = OpenSlots();
  Pull();
  // The stake leaves the shown coins at the pull, before any answer; the refusal then gives it
  // back.
  EXPECT_TRUE(Sees("49 000"));
  Answer(0, 5);
  UntilIdle(machine);
  EXPECT_TRUE(Sees("50 000"));

  Pull();
  // With no answer at all the reels still roll at 11.9 seconds. The spin then ends by itself and
  // returns the stake as well.
  RunSeconds(11.9f);
  EXPECT_TRUE(Rolls(0));
  RunSeconds(0.2f);
  UntilIdle(machine);
  EXPECT_TRUE(Sees("50 000"));
  EXPECT_FALSE(Find<Widget>("Slots_Guess")->IsEnabled());
}

TEST_F(MiniGameWindows, AMultiplierWithoutAPictureStillCounts) {
  SlotsMachine& machine = OpenSlots();
  Pull();
  // 7000 is seven times the stake, for which no pattern exists. The reels show a loss, yet the
  // coins are paid and may be staked on a guess.
  Answer(7000);
  UntilIdle(machine);
  EXPECT_EQ(Find<DigitLabel>("Reward_Label")->GetText(), "7 000");
  EXPECT_TRUE(Find<Widget>("Slots_Guess")->IsEnabled());
}

TEST_F(MiniGameWindows, TooFewCoinsOpenTheRechargeWindowAndSpinNothing) {
  // Leaves 500 coins, half of the stake.
  UserDoc().LocAddUserCoin(-49500);
  SlotsMachine& machine = OpenSlots();
  Pull();
  EXPECT_THAT(recharges_, testing::ElementsAre(true));
  EXPECT_FALSE(machine.IsBusy());
  EXPECT_FALSE(Rolls(0));
  UserDoc().LocAddUserCoin(500);  // Exactly the stake.
  Pull();
  EXPECT_TRUE(machine.IsBusy());
  EXPECT_EQ(recharges_.size(), 1U);
}

TEST_F(MiniGameWindows, AShakePullsOnceASecond) {
  SlotsMachine& machine = OpenSlots();
  const auto shake = [] { Input::Get().Accelerate({2.5f, 0, 0}); };
  shake();  // Starts the clock.
  EXPECT_FALSE(machine.IsBusy());
  // Longer than the second of rest that the shake gate asks for after its first reading.
  RunSeconds(1.1f);
  shake();
  EXPECT_TRUE(machine.IsBusy());
  Answer(0);
  UntilIdle(machine);
  shake();
  EXPECT_TRUE(machine.IsBusy()) << "more than a second has passed";
  Answer(0);
  RunSeconds(0.1f);
  UntilIdle(machine);
}

// The picker swallows every touch, so a second press of the stake's button only closes it.
TEST_F(MiniGameWindows, TheStakePickerClosesOnATouchOutside) {
  SlotsMachine& machine = OpenSlots();
  // Counts the pickers among the machine's own children, so that a second one opened over the
  // first would show up as 2.
  const auto pickers = [&] {
    return std::ranges::count_if(machine.GetChildren(),
                                 [](const auto& child) { return child->GetName() == "Base_Frame"; });
  };
  Tap("Button_changebase");
  EXPECT_EQ(pickers(), 1);
  Tap(DesignCenter() + Vec2(-41, -170));
  EXPECT_EQ(pickers(), 0);
  // The back key is such a touch, and leaves the machine open.
  Tap("Button_changebase");
  PressKey(Key::Back);
  EXPECT_EQ(pickers(), 0);
  EXPECT_EQ(Modals().GetModalLayer(SlotsMachine::kTag), &machine);
  Tap("Button_changebase");
  // A choice sets the stake and closes the picker in one touch.
  Tap("Slots_Stake_50000");
  EXPECT_EQ(pickers(), 0);
  EXPECT_EQ(machine.Stake(), 50000);
  EXPECT_EQ(Find<DigitLabel>("Base_Label")->GetText(), "50 000");
}

// Plays the claw game with the same coins and the same posted answers; its opening stake is the
// multiplier times 1000.
class ClawWindow : public MiniGameWindows {
 protected:
  CMinGameMao& OpenClaw(int multiplier) {
    Modals().AddModalLayer(CMinGameMao::create(multiplier, 1000), CMinGameMao::kTag);
    Settle();
    return *Modals().Find<CMinGameMao>(CMinGameMao::kTag);
  }
  bool Enabled(std::string_view button) { return Find<MenuItem>(button)->IsEnabled(); }
};

TEST_F(ClawWindow, TenRaisesDisableTheRaiseAndACutEnablesIt) {
  CMinGameMao& claw = OpenClaw(2);
  for (int raise = 0; raise < 10; ++raise) Tap("Claw_Raise");
  EXPECT_EQ(claw.Purse().stake, 12000);
  EXPECT_FALSE(Enabled("Claw_Raise"));
  // The button is disabled by now, so an eleventh tap must not reach the purse.
  Tap("Claw_Raise");
  EXPECT_EQ(claw.Purse().stake, 12000);
  Tap("Claw_Cut");
  EXPECT_TRUE(Enabled("Claw_Raise"));
  EXPECT_EQ(claw.Purse().raises, 9);
  EXPECT_TRUE(Sees("11 000"));
}

TEST_F(ClawWindow, AWinCountsUpAndBecomesTheStake) {
  CMinGameMao& claw = OpenClaw(20);
  Tap("Claw_Solid");
  Answer(40000);
  ASSERT_TRUE(RunUntil([this] { return Find("Claw_Ball") != nullptr; }));
  // The ball's disappearance marks the end of the reveal; only then is the payout the new stake.
  ASSERT_TRUE(RunUntil([this] { return Find("Claw_Ball") == nullptr; }));
  EXPECT_EQ(claw.Purse().stake, 40000);
  EXPECT_TRUE(Sees("40 000"));
  // The 30000 coins left after the stake and the 40000 now staked, added up.
  EXPECT_TRUE(Sees("70 000"));
  EXPECT_THAT(GameConfig::getInstance()->GetGuessRecords(), testing::SizeIs(1));
  EXPECT_TRUE(GameConfig::getInstance()->GetGuessRecords()[0].won);
}

// The claw reaches the bottom after 1.7 s and checks at 3, 4.2, 5.5 and 6.7 s; at least two checks come first.
TEST_F(ClawWindow, AnEarlyAnswerShowsAtTheSecondCheckOrLater) {
  OpenClaw(3);
  Tap("Claw_Striped");
  Answer(0);
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames, Find("Claw_Ball") != nullptr; }));
  // At 60 frames a second these are the checks at 4.2, 5.5 and 6.7 seconds. Which one it is
  // depends on the drawn minimum of two, three or four checks; the check at 3 seconds would be
  // frame 180.
  EXPECT_THAT(frames, testing::AnyOf(testing::Eq(252), testing::Eq(330), testing::Eq(402)));
}

TEST_F(ClawWindow, TheRowShowsTheOldestSevenResults) {
  auto& records = GameConfig::getInstance()->GetGuessRecords();
  // Nine records, two more than the row holds. Ball 15 takes the place of the 8, which is never
  // drawn.
  for (int ball = 1; ball <= 9; ++ball) records.push_back({ball == 8 ? 15 : ball, ball % 2 == 0});
  OpenClaw(1);
  std::vector<std::pair<float, std::string>> row;
  for (const auto& sighting : VisibleNodes()) {
    const std::string_view picture = sighting.node->ShownPicture();
    // The scale tells the small balls of the row from larger pictures of the same name.
    if (picture.starts_with("BingBall_No_") && sighting.node->GetScale() < 0.6f)
      row.emplace_back(sighting.box.Center().x, std::string(picture));
  }
  // Pairs sort by their x first, which puts the row in order from left to right.
  std::ranges::sort(row);
  ASSERT_EQ(row.size(), 7U);
  EXPECT_EQ(row.front().second, "BingBall_No_07.png");  // The newest of the seven oldest comes first.
  EXPECT_EQ(row.back().second, "BingBall_No_01.png");
  EXPECT_NEAR(row[1].first - row[0].first, 52, 0.5);
}

}  // namespace
