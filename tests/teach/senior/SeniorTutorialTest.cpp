/*
 * Plays the three senior lessons, on the low cue, the high cue and the cue's angle, as a pupil
 * would. A lesson is a chain of numbered stages: a test does what the stage asks and then asserts
 * the next number, so it stops at the first stage that does not follow. SeniorTutorial runs the
 * lessons on several devices and languages, SeniorTutorialTexts measures the translated tips
 * without a lesson, and SeniorTutorialOverlay examines the talk layer with its lines, buttons and
 * traces.
 */
#include "data/UserDocData.h"
#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/HitSetLayer.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "engine/services/Settings.h"
#include "framework/config/GameConfig.h"
#include "teach/first/TeachTalkLayer.h"
#include "teach/senior/SeniorTeachDesks.h"
#include "teach/senior/SeniorTeachTalkLayer.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace {

struct Pupil {
  test::DeskDevice device;
  const char* language;

  // The language belongs in the name here, since the wide and the standard device each come twice.
  // Test names allow no hyphen, so "zh-CN" becomes "zhCN".
  friend std::ostream& operator<<(std::ostream& out, const Pupil& pupil) {
    std::string language = pupil.language;
    std::erase(language, '-');
    return out << pupil.device.name << '_' << language;
  }
};

class SeniorTutorial : public test::TableTest, public testing::WithParamInterface<Pupil> {
 protected:
  SeniorTutorial() : TableTest(GetParam().device, {{"device.language", GetParam().language}}) {}

  template <class Desk>
  Desk& Open() {
    // Besides naming the pictures, this is the name by which PickSpin finds the desk, so Open has
    // to run first.
    lesson_ = Desk::kName;
    GameConfig::getInstance()->SetFreeHit(true);
    UserDoc().EquipProp(PropItemType::Cue, prop::kStarterCue);
    Show(Desk::scene());
    Desk* desk = Stage().FindChild<Desk>(Desk::kName);
    EXPECT_TRUE(desk);
    RunSeconds(0.5F);
    return *desk;
  }

  // Waits for the buttons to wake, and presses Next.
  void BeginScript() {
    // The overlay ignores its buttons for the first 2.2 s; with the half second from Open this is
    // well past that.
    RunSeconds(2.5F);
    Snap("intro");
    Tap("KEY_BT_NEXT");
    RunSeconds(1);
  }

  void Snap(std::string_view what) {
    // Lets movements come to rest, so a test's clock runs on by 0.4 s with each picture.
    RunSeconds(0.4F);
    Screenshot(fmt::format("senior-{}-{}-{}", lesson_, testing::PrintToString(GetParam()), what));
  }

  const char* lesson_ = "";

  testing::AssertionResult AtStage(SeniorTeachDesk& desk, int stage) {
    if (desk.Stage() == stage) return testing::AssertionSuccess();
    // Without the cast a stage held in a byte would be printed as a character.
    return testing::AssertionFailure() << "at stage " << int(desk.Stage()) << ", not " << stage;
  }

  // Shoots and lets the balls stop.
  void Shoot(SeniorTeachDesk& desk, float power = 1) {
    Strike(power);
    // Right after the strike the balls still count as stopped, so waiting only for IsStopped would
    // end at once. The state has to reach Running first. A failed ASSERT leaves just this helper,
    // and the test goes on to its next check.
    ASSERT_TRUE(RunUntil([&] { return desk.State().GetStoredState() == DeskStateType::Running; }));
    ASSERT_TRUE(RunUntil([&] { return desk.Rules().GetKqGameBase()->IsStopped(); }));
    RunSeconds(1);
  }

  // One point on the cloth serves two ends: a tap that moves the script on where a stage waits for
  // one, and an attempt to aim where the table should be shut.
  void TapTheTable(SeniorTeachDesk& desk) { Tap(desk.TableCenter() + Vec2(-200, -60)); }

  // The picker's lesson: a touch on the taught spot, then the picker closes by itself.
  void PickSpin(Vec2 fromPlaneCenter) {
    ASSERT_TRUE(Until(HitSetLayer::kName));
    RunSeconds(1);
    Snap("picker");
    const Node* plane = Find("BallDeskLayer_HitPosBg.png");
    ASSERT_TRUE(plane);
    const std::uint8_t stage = Stage().FindChild<SeniorTeachDesk>(lesson_)->Stage();
    // The mirrored spot is tried first: for an offset of (0, -200) the tap lands 200 above the
    // centre and must change neither the picker nor the stage. Only then is the taught spot
    // touched.
    Tap(plane->GetWorldBox().Center() - fromPlaneCenter);
    RunSeconds(1);
    ASSERT_TRUE(Sees(HitSetLayer::kName)) << "the picker takes only the taught spot";
    EXPECT_EQ(Stage().FindChild<SeniorTeachDesk>(lesson_)->Stage(), stage);
    Tap(plane->GetWorldBox().Center() + fromPlaneCenter);
    RunSeconds(1.5F);
  }

  void PressCueButton(SeniorTeachDesk& desk) { Tap(desk.Screen().panels.hitPragma->Button()); }

  // Drags round the cue ball, a little at a time, until the stage moves on.
  testing::AssertionResult TurnAimUntil(SeniorTeachDesk& desk, int stage, float degrees, Vec2 pressAt) {
    const Vec2 ball = desk.CueBallPoint();
    const Vec2 arm = pressAt - ball;
    Press(pressAt);
    for (int step = 1; step <= 400 && desk.Stage() != stage; ++step) {
      // Each position is worked out from the first one, so rounding does not add up over the
      // moves. At 0.5 degrees a step, 400 steps end the attempt after 200 degrees.
      Move(ball + arm.Rotated(ToRadians(degrees * step)));
    }
    Release();
    RunSeconds(0.5F);
    return AtStage(desk, stage);
  }

  // Rolls the wheel beside the table a point at a time towards `goal`, until the stage moves on.
  testing::AssertionResult RollWheelUntil(SeniorTeachDesk& desk, int stage, float goal) {
    const Node* wheel = desk.Screen().panels.rightWheel;
    Vec2 finger = wheel->GetWorldBox().Center();
    Press(finger);
    // Which way the wheel turns the aim is found by trying. If a move takes the error from 5.0 to
    // 5.2, the step changes sign; past the goal it changes again, so the aim swings about the goal
    // until the stage moves on or 1200 moves are used up.
    float step = 1;
    for (int moves = 0; moves < 1200 && desk.Stage() != stage; ++moves) {
      const float before = std::abs(AimDegrees(desk) - goal);
      finger.y += step;
      Move(finger);
      if (std::abs(AimDegrees(desk) - goal) > before) step = -step;
    }
    Release();
    RunSeconds(0.5F);
    return AtStage(desk, stage);
  }

  static float AimDegrees(SeniorTeachDesk& desk) { return desk.Screen().cue.arm->GetRotation(); }
};

INSTANTIATE_TEST_SUITE_P(Teach, SeniorTutorial,
                         testing::Values(Pupil{test::kWideDevice, "en"}, Pupil{test::kStandardDevice, "zh-CN"},
                                         Pupil{test::kTallDevice, "pt"}, Pupil{test::kWideDevice, "zh-CN"},
                                         Pupil{test::kStandardDevice, "en"}),
                         testing::PrintToStringParamName());

TEST_P(SeniorTutorial, LowCueDrawsTheCueBallBack) {
  auto& desk = Open<SeniorTeachLowCueDesk>();
  EXPECT_EQ(desk.Equipment().cueId, prop::kFreeCue);
  BeginScript();
  ASSERT_TRUE(AtStage(desk, 102));
  Snap("102");
  const float aim = AimDegrees(desk);
  TapTheTable(desk);
  // Exact equality is right here, since a touch that is refused must not turn the aim at all.
  EXPECT_EQ(AimDegrees(desk), aim) << "the table is shut in the first shot";
  // Strike is used instead of Shoot because the next check needs the balls still running.
  Strike(1);
  ASSERT_TRUE(AtStage(desk, 103));
  TapTheTable(desk);
  EXPECT_TRUE(AtStage(desk, 103)) << "no touch while the balls run";
  ASSERT_TRUE(RunUntil([&] { return desk.Rules().GetKqGameBase()->IsStopped(); }));
  RunSeconds(1);
  Snap("103");
  EXPECT_GT(desk.CueBallPoint().y, desk.TableCenter().y + 800) << "the balls wait out of sight";
  TapTheTable(desk);
  ASSERT_TRUE(AtStage(desk, 104));
  Snap("104");
  TapTheTable(desk);
  ASSERT_TRUE(AtStage(desk, 106));
  // Two taps led from 104 to 106, and a tap on an open table would have aimed at the tapped point.
  EXPECT_NEAR(AimDegrees(desk), 0, 0.5) << "the taps kept the aim on ball 3";
  Snap("106");
  // At this stage a full strike must have no effect, so the balls are still at rest half a second
  // later.
  Strike(1);
  RunSeconds(0.5F);
  EXPECT_TRUE(desk.Rules().GetKqGameBase()->IsStopped()) << "the power bar waits for its stage";
  PressCueButton(desk);
  ASSERT_TRUE(AtStage(desk, 107));
  // A spot below the centre of the ball, which makes the cue ball draw back.
  PickSpin({0, -200});
  ASSERT_TRUE(AtStage(desk, 108));
  Snap("108");
  const float before = desk.CueBallPoint().x;
  Shoot(desk);
  EXPECT_LT(desk.CueBallPoint().x, before) << "the cue ball comes back";
  ASSERT_TRUE(Until("SeniorTeachTalkLayer"));
  RunSeconds(3);
  Snap("end");
  Tap("KEY_MSGBOX_OK");
  Show(EngineExtend::SceneEx::create());
  EXPECT_EQ(UserDoc().GetCurEquipProp(PropItemType::Cue), prop::kStarterCue);
}

TEST_P(SeniorTutorial, HighCueFollowsThroughAndEndsOnAGentleShot) {
  auto& desk = Open<SeniorTeachHighCueDesk>();
  BeginScript();
  ASSERT_TRUE(AtStage(desk, 202));
  Snap("202");
  // The first shot has no spin and sets the measure. The cue ball is later back on this same point
  // for a second shot of the same power, so the extra distance comes from the spin.
  const Vec2 rackedAt = desk.CueBallPoint();
  Shoot(desk);
  const float plainRun = desk.CueBallPoint().DistanceTo(rackedAt);
  ASSERT_TRUE(AtStage(desk, 203));
  Snap("203");
  TapTheTable(desk);
  ASSERT_TRUE(AtStage(desk, 204));
  TapTheTable(desk);
  ASSERT_TRUE(AtStage(desk, 206));
  Snap("206");
  PressCueButton(desk);
  ASSERT_TRUE(AtStage(desk, 207));
  PickSpin({0, 200});
  ASSERT_TRUE(AtStage(desk, 208));
  Snap("208");
  EXPECT_EQ(desk.CueBallPoint(), rackedAt);
  Shoot(desk);
  EXPECT_GT(desk.CueBallPoint().DistanceTo(rackedAt), plainRun + 50) << "topspin carries the cue ball on";
  ASSERT_TRUE(AtStage(desk, 209));
  TapTheTable(desk);
  ASSERT_TRUE(AtStage(desk, 210));
  Snap("210");
  const float degrees = AimDegrees(desk);
  // The aim that ends the stage depends on the layout, so a change to the tall table needs its own
  // goal here.
  const float goal = IsTallLayout() ? 45.7F : 92.1F;
  ASSERT_TRUE(RollWheelUntil(desk, 211, goal)) << "the aim stood at " << degrees;
  Snap("211");
  Strike(1);
  // The strike asks for full power, but the desk counts it as 0.3 in this stage.
  EXPECT_FLOAT_EQ(desk.Rules().SafeGetHitPercent(), 0.3F) << "the last shot is a gentle one";
  ASSERT_TRUE(Until("SeniorTeachTalkLayer"));
  RunSeconds(3);
  Snap("end");
}

TEST_P(SeniorTutorial, AngleRaisesTheCueOverTheBallInTheWay) {
  auto& desk = Open<SeniorTeachAngelDesk>();
  BeginScript();
  ASSERT_TRUE(AtStage(desk, 221));
  Snap("221");
  TapTheTable(desk);
  ASSERT_TRUE(AtStage(desk, 222));
  Snap("222");
  const float degrees = AimDegrees(desk);
  // The sign of the aim picks the direction: with an aim of 10 the finger goes round the ball in
  // steps of -0.5 degrees, otherwise in steps of 0.5. It starts 150 to the left of the ball.
  ASSERT_TRUE(TurnAimUntil(desk, 223, degrees > 0 ? -0.5F : 0.5F, desk.CueBallPoint() + Vec2(-150, 0)))
      << "the aim stood at " << degrees;
  Snap("223");
  const float aimed = AimDegrees(desk);
  // On an open table a long drag like this would turn the aim, so an unchanged value shows that
  // the table is shut.
  Drag(desk.TableCenter() + Vec2(-200, 100), desk.TableCenter() + Vec2(-200, -100));
  EXPECT_EQ(AimDegrees(desk), aimed) << "the table no longer aims";
  PressCueButton(desk);
  ASSERT_TRUE(AtStage(desk, 224));
  // A diagonal spot, low and to the right. It lies about 195 from the centre (138 times the root
  // of 2), close to the 200 of the other lessons.
  PickSpin({138, -138});
  ASSERT_TRUE(AtStage(desk, 225));
  PressCueButton(desk);
  ASSERT_TRUE(AtStage(desk, 226));
  ASSERT_TRUE(Until(HitSetLayer::kName));
  RunSeconds(1);
  const Node* plane = Find("BallDeskLayer_HitPosBg.png");
  ASSERT_TRUE(plane);
  // This touch, left of the plane and below its centre, takes the picker from the spin to the
  // angle: stage 227 follows, in which the dial is looked up.
  Tap(plane->GetWorldBox().Center() + Vec2(-368, -180));
  RunSeconds(1);
  ASSERT_TRUE(AtStage(desk, 227));
  Snap("227");
  const Node* dial = Find("BallDeskLayer_HitRotationBg.png");
  ASSERT_TRUE(dial);
  // The dial turns about a point 30 in from its lower left corner. The touch lies 150 from there
  // at 0.9 radians, which is about (93, 118) from the pivot.
  const Vec2 pivot = dial->GetWorldBox().At(anchor::kBottomLeft) + Vec2(30, 30);
  Tap(pivot + Vec2(std::cos(0.9F), std::sin(0.9F)) * 150);
  RunSeconds(0.5F);
  EXPECT_TRUE(AtStage(desk, 227)) << "the shot waits a moment";
  RunSeconds(1.5F);
  ASSERT_TRUE(AtStage(desk, 228));
  // The touch was at 0.9, yet the angle must be 0.62 to within 1e-4: the lesson does not take over
  // the raw angle of the finger.
  EXPECT_NEAR(desk.Rules().SafeGetUpperAngle(), 0.62F, 1e-4);
  Snap("228");
  Shoot(desk);
  ASSERT_TRUE(Until("SeniorTeachTalkLayer"));
  RunSeconds(3);
  Snap("end");
}

}  // namespace

namespace {

// Needs the table fixture only for the language and its font; no desk is opened.
class SeniorTutorialTexts : public test::TableTest, public testing::WithParamInterface<const char*> {
 protected:
  SeniorTutorialTexts() : TableTest(test::kWideDevice, {{"device.language", GetParam()}}) {}

  // Lines of the key's text at that size, wrapped at that width.
  static int Lines(const char* key, float size, float width) {
    const auto label = Create<Label>();
    // The label is never put on the stage, as the wrapping can be counted without drawing.
    label->Init(Loc(key), TextStyle{.font = LocFont(), .size = size, .maxWidth = width});
    return label->GetLineCount();
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, SeniorTutorialTexts, testing::Values("en", "zh-CN", "zh-TW", "pt"));

TEST_P(SeniorTutorialTexts, TipsTakeTwoLinesAtMostAndTalkLinesOne) {
  // The width goes with the lesson's tip bar: 510 for the low cue and the angle, 600 for the high
  // cue. A new tip is checked only once its key is listed here.
  const struct {
    std::vector<const char*> keys;
    float width;
  } tips[] = {
      {{"KEY_SENIORTEACH_LOWCUE_TIPSTR_2", "KEY_SENIORTEACH_LOWCUE_TIPSTR_4", "KEY_SENIORTEACH_LOWCUE_TIPSTR_5",
        "KEY_SENIORTEACH_LOWCUE_TIPSTR_6", "KEY_SENIORTEACH_LOWCUE_TIPSTR_7", "KEY_SENIORTEACH_LOWCUE_TIPSTR_8",
        "KEY_SENIORTEACH_ANGEL_TIPSTR_0", "KEY_SENIORTEACH_ANGEL_TIPSTR_1", "KEY_SENIORTEACH_ANGEL_TIPSTR_2",
        "KEY_SENIORTEACH_ANGEL_TIPSTR_4"},
       510},
      {{"KEY_SENIORTEACH_HIGHCUE_TIPSTR_2", "KEY_SENIORTEACH_HIGHCUE_TIPSTR_3", "KEY_SENIORTEACH_HIGHCUE_TIPSTR_4",
        "KEY_SENIORTEACH_HIGHCUE_TIPSTR_5", "KEY_SENIORTEACH_HIGHCUE_TIPSTR_6", "KEY_SENIORTEACH_HIGHCUE_TIPSTR_7"},
       600},
  };
  for (const auto& bar : tips) {
    for (const char* key : bar.keys) EXPECT_LE(Lines(key, 20, bar.width), 2) << key;
  }
  for (const char* key :
       {"KEY_TEACH_STR_1", "KEY_SENIORTEACH_LOWCUE_STR_1", "KEY_SENIORTEACH_LOWCUE_STR_2",
        "KEY_SENIORTEACH_LOWCUE_STR_3", "KEY_SENIORTEACH_HIGHCUE_STR_1", "KEY_SENIORTEACH_HIGHCUE_STR_2",
        "KEY_SENIORTEACH_ANGEL_STR_1", "KEY_SENIORTEACH_ANGEL_STR_2"}) {
    EXPECT_EQ(Lines(key, 24, 505), 1) << key;
  }
}

}  // namespace

namespace {

class SeniorTutorialOverlay : public test::TableTest {
 protected:
  // Unlike the Open of SeniorTutorial this lets no time pass, so the tests below count their
  // seconds from the moment the scene is shown.
  template <class Desk>
  Desk& Open() {
    GameConfig::getInstance()->SetFreeHit(true);
    UserDoc().EquipProp(PropItemType::Cue, prop::kStarterCue);
    Show(Desk::scene());
    return *Stage().FindChild<Desk>(Desk::kName);
  }

  // The overlay's label that shows the key's text.
  Label* LabelOf(const char* key) {
    for (const Ref<Node>& child : Find<Node>("SeniorTeachTalkLayer")->GetChildren()) {
      // Children that are no labels give null and are passed over. Null is also the answer when no
      // label has the text, which one test below expects.
      auto* label = dynamic_cast<Label*>(child.Get());
      if (label && label->GetText() == Loc(key)) return label;
    }
    return nullptr;
  }
};

TEST_F(SeniorTutorialOverlay, TypesItsLinesAndWakesItsButtonsLate) {
  auto& desk = Open<SeniorTeachAngelDesk>();
  // Early enough to catch the first line half typed: its first letter shows and its last does not.
  RunSeconds(0.75F);
  Label* first = LabelOf("KEY_TEACH_STR_1");
  Label* second = LabelOf("KEY_SENIORTEACH_ANGEL_STR_1");
  ASSERT_TRUE(first && second);
  EXPECT_GT(first->GetLetter(0)->GetOpacity(), 0);
  EXPECT_EQ(first->GetLetter(first->GetLength() - 1)->GetOpacity(), 0) << "letter by letter";
  EXPECT_EQ(second->GetLetter(0)->GetOpacity(), 0) << "the second line waits for the first";

  const Vec2 next = DesignCenter() + Vec2(360, -150);
  RunSeconds(1);
  // This tap comes at about 1.75 s, within the 2.2 s of sleep, and the check at 2.05 s finds the
  // overlay still there. The second tap comes at about 2.55 s and works, moving both the stage and
  // the gate from 220 to 221.
  Tap(next);
  RunSeconds(0.3F);
  EXPECT_TRUE(Sees("SeniorTeachTalkLayer")) << "the buttons sleep for 2.2 s";
  EXPECT_EQ(desk.State().Gates().angelGate, 220);
  RunSeconds(0.5F);
  Tap(next);
  RunSeconds(0.5F);
  EXPECT_FALSE(Find<Node>("SeniorTeachTalkLayer"));
  EXPECT_EQ(desk.Stage(), 221);
  EXPECT_EQ(desk.State().Gates().angelGate, 221);
}

TEST_F(SeniorTutorialOverlay, TipBarsFollowTheirText) {
  auto& desk = Open<SeniorTeachAngelDesk>();
  RunSeconds(2.5F);
  Tap("KEY_BT_NEXT");
  RunSeconds(1);
  const auto* bar = Find<Node>("Desk_Teatch_Bg.png");
  ASSERT_TRUE(bar);
  const auto measure = Create<Label>();
  measure->Init(Loc("KEY_SENIORTEACH_ANGEL_TIPSTR_0"), LocFont(), 20);
  const float width = measure->GetWidth();
  // The measuring label has no width limit, so it gives the text's length on one line. A text of
  // 300 makes a bar of 360, and from 450 on the bar stays at 530.
  EXPECT_FLOAT_EQ(bar->GetContentSize().width, width < 450 ? width + 60 : 530);
  EXPECT_EQ(bar->GetWorldBox().Center(), desk.TableCenter() + Vec2(0, 120));
}

// Also when the desk is left some other way than Skip or OK, as on a return to the login scene.
TEST_F(SeniorTutorialOverlay, LeavingByAnyWayGivesTheCueAndTheFreeHitBack) {
  auto& desk = Open<SeniorTeachHighCueDesk>();
  // Open turned the free hit on, so finding it off here proves that the desk changed it and that
  // there is something to give back.
  EXPECT_FALSE(GameConfig::getInstance()->IsFreeHit());
  EXPECT_EQ(desk.Equipment().cueId, prop::kFreeCue);
  RunSeconds(2.5F);
  Tap("KEY_BT_NEXT");
  RunSeconds(1);
  Show(EngineExtend::SceneEx::create());
  EXPECT_EQ(UserDoc().GetCurEquipProp(PropItemType::Cue), prop::kStarterCue);
  EXPECT_TRUE(GameConfig::getInstance()->IsFreeHit());
  // Leaving in the middle of a lesson must not mark it as done.
  EXPECT_FALSE(Settings::Get().GetBool(fmt::format("SeniorTeachTalkLayer2_{}", UserDoc().GetUserId())));
}

// No desk asks for it, but the stage exists: the overlay then shows itself without a button and goes at a touch.
TEST_F(SeniorTutorialOverlay, ShownOnlyItHasNoButtonAndLeavesAtATouch) {
  Open<SeniorTeachLowCueDesk>();
  RunSeconds(2.5F);
  auto* overlay = Find<SeniorTeachTalkLayer>("SeniorTeachTalkLayer");
  ASSERT_TRUE(overlay);
  // Set by hand after the overlay has opened normally, so the checks below also show that the
  // buttons and lines of the earlier stage are gone.
  overlay->SetTalkStage(TeachTalkStage::ShowOnly);
  RunSeconds(3);
  EXPECT_TRUE(Sees("SeniorTeachTalkLayer"));
  for (const char* button : {"KEY_BT_SKIP", "KEY_BT_NEXT", "KEY_MSGBOX_OK"}) EXPECT_FALSE(Find<Node>(button)) << button;
  EXPECT_FALSE(LabelOf("KEY_TEACH_STR_1"));
  Tap(DesignCenter());
  RunSeconds(0.2F);
  EXPECT_FALSE(Find<Node>("SeniorTeachTalkLayer"));
}

TEST_F(SeniorTutorialOverlay, SkipRecordsTheTutorialAsDone) {
  Open<SeniorTeachLowCueDesk>();
  RunSeconds(2.5F);
  Tap("KEY_BT_SKIP");
  RunSeconds(1);
  // The mark is kept for each user and lesson: 1 belongs to the low cue and 2, in the test of
  // leaving, to the high cue. Skipping sets it although no shot was played.
  EXPECT_TRUE(Settings::Get().GetBool(fmt::format("SeniorTeachTalkLayer1_{}", UserDoc().GetUserId())));
  EXPECT_EQ(UserDoc().GetCurEquipProp(PropItemType::Cue), prop::kStarterCue);
}

}  // namespace
