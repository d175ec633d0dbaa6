/*
 * Checks puzzle stages: the teaching bubbles, the preview of a held switch, taking shots back, and
 * the report and sharing of a solved stage. Most tests go through Start to the first turn, act by
 * touches, and then compare what is on screen with the rules. Scratch brings about the roll-back
 * offer or the loss, and StageState freezes mechanisms and balls into bytes so that two moments
 * can be compared. The last test needs no desk and calls the choice of lessons directly.
 */
#include "desk/champion/ChampionEntry.h"
#include "desk/champion/puzzle/MechViewInfo.h"
#include "desk/champion/puzzle/PuzzleLessons.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "rules/stage/mechanism/CHeroMechanisms.h"
#include "tests/desk/champion/ChampionTest.h"

using namespace engine;
using testing::ElementsAre;

namespace test {
namespace {

constexpr char kOffer[] = "MODEAL_TAG_TIPPUZZLEROLL";

class PuzzleTest : public ChampionTest {
 protected:
  // Balls and mechanisms as one run of bytes. The first SaveState call, without a buffer, gives
  // the size, and the second fills it.
  wire::Bytes StageState() {
    wire::Bytes state(Rules().GetHeroMechanisms()->SaveState(nullptr, 0));
    Rules().GetHeroMechanisms()->SaveState(state.data(), static_cast<unsigned>(state.size()));
    wire::AppendBytes(state, rules::PackBalls(*Rules().GetKqGameBase()));
    return state;
  }
  // Sends the cue ball at a pocket. No turn may follow, because either the roll-back offer or a
  // result has to come.
  void Scratch() {
    ShootAt(Rules().GetHoleInfo(4).center, 0.4F);
    ASSERT_FALSE(AwaitTurn());
    Settle();
  }
  // Takes tenths of a stage unit, so -198 means -19.8.
  Vec2 At(int stageX, int stageY) { return Rules().PhyPointToViewPoint(VectorF2{stageX / 10.0F, stageY / 10.0F}); }
};

TEST_F(PuzzleTest, BubblesExplainEachPartOnce) {
  GameConfig::getInstance()->SetLocLanguage(Language::Portuguese);  // the longest texts
  Open("33_1");
  ASSERT_TRUE(Until("TeachBubble"));
  EXPECT_TRUE(Sees(Loc("KEY_CHANPIONTEACH_DLG0", 6, 2)));
  // The steps in the order in which taps bring them up, after step 0 above. Each tap closes one
  // bubble and the next must appear.
  for (const int step : {7, 11, 5, 1}) {
    Settle();
    Screenshot(fmt::format("bubble-before-{}", step));
    Tap(Vec2(4, 4));
    ASSERT_TRUE(Until(Loc(fmt::format("KEY_CHANPIONTEACH_DLG{}", step))));
    const Rect box = Find("OtherImage.bundle/OtherImg/Champion_Teach_dlg.png")->GetWorldBox();
    // The intersection equals the box only if the whole bubble lies on the screen.
    EXPECT_EQ(box.Intersection({{}, DesignSize()}), box);
  }
  EXPECT_LT(Find("NameTeachRound")->GetWorldBox().Center().DistanceTo(Rules().GetBallViewPos(1)), 1);
  Settle();
  Tap(Vec2(4, 4));
  Settle();
  EXPECT_FALSE(Find("TeachBubble"));
  // The same stage once more: its opening runs, but no bubble comes back.
  champion::PlayGame(Description("33_1"));
  RunSeconds(0.7F);
  Screenshot("opening");
  RunSeconds(2);
  EXPECT_FALSE(Find("TeachBubble"));
}

TEST_F(PuzzleTest, HoldingAnySwitchPreviewsItAndChangesNothing) {
  for (const std::string stage : {"31_4", "32_2", "32_4", "33_1", "33_4", "34_2", "34_4", "35_2", "35_4"}) {
    Start(stage);
    for (const auto& mechanism : *Rules().GetHeroMechanisms()) {
      const MechViewInfo view = GetMechViewInfo(Rules(), *mechanism);
      if (mechanism->GetType() == HeroMechanismType::Star || view.hidden) continue;
      // With a track turned on the stage may change by itself during the hold, so the bytes are
      // compared only if none was on beforehand.
      const bool still = !Rules().GetHeroMechanisms()->IsAnyTrackTurnOn();
      const wire::Bytes before = StageState();
      const float aim = Rules().aimerRadians();
      Press(view.position);
      RunSeconds(0.9F);
      // While the switch is held, the preview keeps a list of what the desk must leave undrawn. It
      // has to be empty again after the release.
      EXPECT_FALSE(Desk().Puzzle().notDrawn.empty()) << stage;
      Screenshot("preview-" + stage);
      Release();
      EXPECT_TRUE(Find("Preview")->GetChildren().empty());
      EXPECT_TRUE(Desk().Puzzle().notDrawn.empty());
      EXPECT_EQ(Rules().aimerRadians(), aim);
      EXPECT_TRUE(!still || StageState() == before) << stage;
    }
  }
}

TEST_F(PuzzleTest, TheSwitchCushionShowsBesideTheWheelWhileAiming) {
  Start("31_4");
  Settle();
  const Node* wheel = Find("RightWheel");
  const Node* cushion = Find("Cp_Boundry_On.png");
  ASSERT_TRUE(wheel && cushion);
  Screenshot("switch-cushion");
  EXPECT_FALSE(wheel->GetWorldBox().Intersects(cushion->GetWorldBox()));
}

TEST_F(PuzzleTest, ACancelledOrSecondTouchEndsThePreview) {
  Start("33_1");
  // The touch goes straight to the desk, so that the test can cancel it instead of lifting it.
  const Touch hold{.id = 1, .location = getMechanismsPos(Rules(), HeroMechanismType::Double)};
  Desk().OnTouchBegan(hold);
  ASSERT_FALSE(Desk().Puzzle().notDrawn.empty());
  Desk().OnTouchCancelled(hold);
  EXPECT_TRUE(Desk().Puzzle().notDrawn.empty());
  Desk().OnTouchBegan(hold);
  // The first finger is still down here. A second one ends the preview just as the cancel did.
  Press(Desk().TableCenter());
  EXPECT_TRUE(Desk().Puzzle().notDrawn.empty());
}

TEST_F(PuzzleTest, AScratchCanBeTakenBackThreeTimes) {
  Start("31_2");
  const Vec2 start = Desk().CueBallPoint();
  // The count left after each roll-back: three are granted, and each returns the cue ball to its
  // first place with the desk aiming again.
  for (const char* left : {"2", "1", "0"}) {
    Scratch();
    Screenshot("offer");
    Tap(Loc("KEY_PUZZLE_ENDTIP_2"));
    Settle();
    EXPECT_EQ(Desk().CueBallPoint(), start);
    EXPECT_EQ(Desk().State().GetStoredState(), DeskStateType::Aiming);
    EXPECT_EQ(TextOf("RollBacksLeft"), left);
    EXPECT_TRUE(Sees("Unique_Last_Tip.png"));
  }
  // With none left, the fourth scratch brings the loss without an offer.
  Scratch();
  EXPECT_FALSE(Modals().GetModalLayer(kOffer));
  EXPECT_EQ(AwaitResult()["result"], 0);
  EXPECT_EQ(results_[0]["iStar"], 0);
}

TEST_F(PuzzleTest, AnOfferThatRunsOutLosesTheStage) {
  Start("31_2");
  Scratch();
  // Each second from 5 down to 0 has to appear in turn, so a countdown that skips a number fails.
  for (int seconds = 5; seconds >= 0; --seconds) ASSERT_TRUE(Until(Loc("KEY_PUZZLE_ENDTIP_1", seconds)));
  EXPECT_EQ(AwaitResult()["result"], 0);
  EXPECT_FALSE(Modals().GetModalLayer(kOffer));
}

TEST_F(PuzzleTest, TheButtonTakesBackAShotWithItsStar) {
  Start("31_2");
  ShootAt(At(-198, 50), 0.1F);
  ASSERT_TRUE(Until("Cp_Star.png"));
  ASSERT_TRUE(AwaitTurn());
  EXPECT_EQ(TextOf("ShotsLeft"), fmt::format("x{}", Rules().GetLeftCue()));
  Tap("RollBack");
  EXPECT_FALSE(Find("Cp_Star.png"));
  // The roll-back returns the shot along with the star.
  EXPECT_EQ(TextOf("ShotsLeft"), "x5");
}

TEST_F(PuzzleTest, AWonPuzzleReportsItsStarsAndCanBeShared) {
  Start("31_2");
  const Json::Value result = PlayToResult();
  EXPECT_EQ(result["result"], 1);
  EXPECT_EQ(result["iStar"], Rules().GetCurStar());
  EXPECT_EQ(result["gameMode"], "new_puzzle");

  struct Sharing : PuzzleSharePort {
    void ShowDecodeShare(const PuzzleShareCard& shown) override { card = shown; }
    PuzzleShareCard card;
  } sharing;
  // The port points at a local object, so it is wired for this one call only.
  Port<PuzzleSharePort>::Wire(&sharing);
  champion::SharePuzzleResult(true, "title", "text", "link");
  Port<PuzzleSharePort>::Wire(nullptr);
  EXPECT_EQ(sharing.card.table, Rect(82, 100.5, 972, 539));
  EXPECT_EQ(sharing.card.shotsLeft, 5);
  // file_size throws if the picture was never written, so this also proves that the file exists.
  EXPECT_GT(std::filesystem::file_size(sharing.card.screenshotPath), 10'000U);
}

TEST(PuzzleLessons, SkipWhatTheSavedTextHolds) {
  MapData stage{.target_ball = 2};
  const PuzzleLessons first = ChoosePuzzleLessons(stage, false, "");
  // An empty text means nothing was seen. The steps are given in showing order, while the text to
  // save lists them in another order, each number followed by a comma.
  EXPECT_THAT(first.steps, ElementsAre(0, 7, 1));
  EXPECT_EQ(first.shown, "7,1,0,");
  stage.events = {{.switches = {{.type = MapSwitchType::Hole}, {.type = MapSwitchType::Push}, {}}}};
  // Steps 0, 7 and 1 are in the saved text and drop out. Steps 6 and 5 come only with the flag
  // set: the calls below pass false and get neither, though their texts lack both.
  EXPECT_THAT(ChoosePuzzleLessons(stage, true, first.shown).steps, ElementsAre(10, 8, 6, 5));
  // A step is seen when the text lists its number, not a longer one that holds its digits.
  EXPECT_THAT(ChoosePuzzleLessons(stage, false, "0,7,8,10,").steps, ElementsAre(1));
  EXPECT_THAT(ChoosePuzzleLessons(stage, false, "10,1,0,7,8,").steps, ElementsAre());
}

}  // namespace
}  // namespace test
