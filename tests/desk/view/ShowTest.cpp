// What the table shows and says about a shot, and about the cue.
#include <gmock/gmock.h>

#include "Tool/AnimatePacker.h"
#include "desk/aim/AimRules.h"
#include "desk/cue/CueValues.h"
#include "desk/feats/SnookerShow.h"
#include "desk/state/ShotReports.h"
#include "desk/view/DeskSounds.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using DeskShow = test::DeskTest;

TEST(DeskRules, ThresholdsFallOnTheStatedSide) {
  // A speed of exactly 150 still gets the lower gain, 0.9; the full gain starts above it.
  for (const auto& [speed, gain] : {std::pair{150.5F, 1.0F}, {150, 0.9F}, {108, 0.6F}, {20, 0.3F}, {5, 0.05F}}) {
    EXPECT_EQ(desk_sound::BallContactGain(speed), gain) << speed;
  }
  // The figures fit 360 a second: 200 takes 0.556, and 400 would take 1.11 but is held at 1. A
  // difference of 3 is too small to take any time.
  EXPECT_NEAR(ArmTurnSeconds(-100, 100), 0.556, 0.001);
  EXPECT_EQ(ArmTurnSeconds(0, 400), 1);
  EXPECT_EQ(ArmTurnSeconds(0, 3), 0);
  EXPECT_EQ(DampAimLength(600), 540U);
  // Both codes have two bits set and still give a single key, so one reason is named for a shot
  // with several.
  EXPECT_STREQ(FoulReasonKey(0x06), "KEY_GAME_FOUL_STR3");
  EXPECT_STREQ(FoulReasonKey(0x60), "KEY_GAME_FOUL_STR7");
}

TEST(DeskRules, FeatsComeInTheirOrder) {
  using enum DeskActionType;
  HERO_ZONE::HeroNormalShotRecord normal{.clearance = true, .pots = {.multi = 3, .luckyHoles = 1}};
  // Slot 1 comes out as a number run of 3. The expected order is run, multiple balls, luck,
  // clearance, whatever the order of the record's fields.
  normal.runsReached[1] = 1;
  EXPECT_THAT(FeatsOf(normal), ElementsAre(DeskAction{NumberRun, 3}, DeskAction{MultiBall, 3}, DeskAction{LuckHole},
                                           DeskAction{Clearance}));
  const HERO_ZONE::HeroShotRecord rack{.firstRunLength = 3, .runBits = 0b11011, .pots = {}};
  EXPECT_THAT(FeatsOf(rack), ElementsAre(DeskAction{NumberRun, 2}, DeskAction{NumberRun, 3}, DeskAction{NumberRun, 4}));
}

TEST(DeskRules, ACueFollowsItsLevelAndThePlayersAim) {
  PropTypeInfoEX cue;
  cue.displayGrade = 6;
  // The third maximum is the base for the player's own aim: 150 against 100 makes 300 into 450.
  // Without an aim the 300 stays. Level 3 has parameters but no maximum, and level 10 has neither,
  // so it falls back to 100, 100 and 0.
  cue.maxima[2] = {110, 90, 100};
  cue.tableParameters[2] = {105, 80, 300};
  cue.tableParameters[3] = {105, 80, 320};
  EXPECT_EQ(ValuesOf(&cue, 2, 150).real, (CueAttributes{105, 80, 450}));
  EXPECT_EQ(ValuesOf(&cue, 2, {}).real.aimLine, 300);
  EXPECT_EQ(ValuesOf(&cue, 3, 150).real.aimLine, 320) << "no base to scale by";
  EXPECT_EQ(ValuesOf(&cue, 10, 150).real, (CueAttributes{100, 100, 0}));
}

TEST_F(DeskShow, FeatsPlayOneAfterAnother) {
  Open(kPoolTable, GameRealMode::ChampionNormal);
  desk_->addListFile("NormalTex.bundle/AnimationRes/GameClear.plist");
  AnimatePacker::getInstance()->loadAnimations("GameClear.xml");
  desk_->I_AddDeskAction({DeskActionType::Score, 0, -30});
  desk_->I_AddDeskAction({DeskActionType::Combo, 12, 800});
  desk_->I_AddDeskAction({DeskActionType::Clearance, 0, 5000});
  RunSeconds(0.3F);
  // Only the first feat may be up at this point. Its score of -30 is shown with the digits 30, and
  // the stick belongs to the combo still waiting.
  EXPECT_TRUE(Sees("/30"));
  EXPECT_FALSE(Find("Desk_Stick.png"));
  EXPECT_TRUE(Speaker().Played().empty());

  ASSERT_TRUE(Until("Desk_Stick.png"));
  RunSeconds(0.4F);
  EXPECT_TRUE(Sees("/800"));
  const auto& digits = desk_->Screen().feats.digits;
  // The digits are stored from the units up, so 12 has its 2 in slot 0 and its 1 in slot 1, and
  // the third slot stays hidden.
  EXPECT_EQ(digits[1]->GetText() + digits[0]->GetText(), "12");
  EXPECT_FALSE(digits[2]->IsVisible());
  Screenshot("combo");

  ASSERT_TRUE(Until("/5000"));
  RunSeconds(0.6F);
  Screenshot("clearance");
  EXPECT_TRUE(RunUntil([&] { return desk_->Feats().idle; }, 120));
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/Cp_BigScore.mp3"), 2);
}

TEST_F(DeskShow, LuckGoesWithItsBallAndTheTailWithTheFirstContact) {
  Open();
  for (const char* name : {"CpBallLuck", "CpHoleLuck"}) {
    desk_->addListFile(fmt::format("NormalTex.bundle/AnimationRes/{}.plist", name));
    AnimatePacker::getInstance()->loadAnimations(fmt::format("{}.xml", name));
  }
  LineUpPot(4, {{5, {-300, 100}}});
  // Ball 4 is the lucky ball and pocket 3 the lucky pocket. Potting the ball ends its own luck,
  // while the pocket keeps its mark.
  desk_->I_SetLuckIndex(4, 3);
  desk_->I_SetHaveTailing(427);
  Settle();
  Strike(0.3F);
  ASSERT_TRUE(Until("OtherImage.bundle/Particle/CueBall_4.plist"));
  RunFrames(12);
  Screenshot("luck");
  // The sound of the first contact marks the moment at which the tail must be gone.
  ASSERT_TRUE(RunUntil([&] { return Speaker().TimesPlayed(desk_sound::kBall) > 0; }));
  EXPECT_FALSE(Find("OtherImage.bundle/Particle/CueBall_4.plist"));
  ASSERT_TRUE(RunUntil([&] { return !desk_->Table().IsBallOnPool(4); }));
  EXPECT_EQ(desk_->Targets().luckBall, DeskTargets::kNoLuck);
  EXPECT_EQ(desk_->Targets().luckPocket, 3);
  // Ball 4 is down, which leaves 5 as the next ball to highlight.
  desk_->I_ComNextBallIndex(true);
  EXPECT_EQ(desk_->Targets().highlighted, 5);
}

TEST_F(DeskShow, SnookerMilestonesAreCelebratedAndClearedAway) {
  Open(kSnookerTable);
  desk_->Snooker().foulPoints = 4;
  desk_->I_ShowSnookerDeskTip(true, {"KEY_GAME_FOUL_STR2"}, "Alex");
  desk_->ShowBriefTip("KEY_DESK_ISSELF_TURN");
  Settle();
  Screenshot("referee");
  RunSeconds(4);

  auto* show = desk_->Add<SnookerShow>({.z = 1000});
  // The break goes from 45 to 101 and passes both 50 and 100 at once. Only the higher milestone
  // may sound.
  show->ShowBreak(45, 101, Center() + Vec2(340, 40));
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/SnSocre100.mp3"), 1);
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/SnSocre50.mp3"), 0);
  RunSeconds(0.75F);
  Screenshot("century");
  show->ShowMaximumBreak();
  RunSeconds(7);
  Screenshot("maximum");
  RunSeconds(6);
  // The show must remove what it added by itself; a child left here would stay on the desk after
  // the celebration.
  EXPECT_THAT(show->GetChildren(), testing::IsEmpty());
}

}  // namespace
