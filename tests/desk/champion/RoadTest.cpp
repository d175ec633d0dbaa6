// Champion mode with its real scripts around the desk.
#include "app/Wiring.h"
#include "data/UserDocData.h"
#include "desk/champion/puzzle/MechViewInfo.h"
#include "desk/champion/puzzle/PuzzleLessons.h"
#include "desk/menu/DeskMenu.h"
#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"
#include "framework/lua/LuaManager.h"
#include "framework/ui/modal/ModalManager.h"
#include "social/share/DecodeShare.h"
#include "tests/desk/champion/ChampionTest.h"
#include "tests/support/roads/Roads.h"

namespace test {
namespace {

using engine::Vec2;

// Enters champion mode through the lobby, with the app's own layers wired in. The scripts open the
// desk here, so Begin does the work of Start without calling PlayGame, and PlayOn watches for the
// scripts' panels instead of reading results_.
class RoadTest : public ChampionTest {
 protected:
  RoadTest() {
    // WireLayers asks for launch steps, which no test here runs.
    LaunchSteps unused;
    WireLayers(unused);
    UserDoc();  // Opens the storage.
    // Comes last, when the layers are wired and the storage is open.
    LuaManager::getInstance()->entryChampionLobby(true);
  }

  // Walks through the screens by tapping each target in turn, once it has appeared and come to
  // rest. A failed assertion leaves only this helper, so the test itself goes on.
  void Choose(std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
      ASSERT_TRUE(Until(target));
      Settle();
      Tap(target);
    }
  }

  // Through the help and the opening.
  void Begin() {
    ASSERT_TRUE(Until("CpGameDesk"));
    Settle();
    Tap(Vec2(4, 4));
    ASSERT_TRUE(RunUntil([&] { return Desk().Flags().ballsShown; }));
    for (RunSeconds(1); Find("TeachBubble"); Settle()) Tap(Vec2(4, 4));
  }

  // Until the scripts show a panel.
  void PlayOn() {
    const auto isOver = [&] { return Find("CpBalance") || Find("CpRound"); };
    const auto mayShoot = [&] {
      return Desk().Flags().touchEnabled && !Desk().IsCueBallDropping() &&
             Desk().State().GetStoredState() != DeskStateType::Running;
    };
    for (int shot = 0; shot < 200 && !isOver(); ++shot) {
      // Waits at most 2000 times 20 frames for a turn, about eleven minutes at 60 frames a second,
      // so a hung table cannot block the run.
      for (int wait = 0; wait < 2000 && !mayShoot() && !isOver(); ++wait) RunFrames(20);
      // The wait may have ended because a panel came, and then there is no shot to play.
      if (!isOver()) PlayWell();
    }
    RunSeconds(2);
  }
};

TEST_F(RoadTest, AWinOpensTheNextStageForGood) {
  // The second champion is closed at first, and the tap only names the one to beat before.
  Choose({"Card_32"});
  EXPECT_TRUE(Sees(Loc("KEY_ROAD_BEAT_FIRST", Loc("KEY_CHAMPION_NAME_31"))));
  Choose({"Card_31", "Stage_31_2"});
  EXPECT_TRUE(Sees(Loc("KEY_ROAD_WIN_FIRST")));
  Choose({"Stage_31_1"});
  // Here the aim also goes through a real tap, not just the placing and the power.
  aimsByTouch_ = true;
  Begin();
  PlayOn();
  Screenshot("road-won");
  ASSERT_TRUE(Sees(Loc("KEY_ROAD_WON")));
  EXPECT_TRUE(Sees("Road_Star_On.png"));
  // Drops the leading character, so that the rest can be compared with the plain chip count after
  // the restart: "+30" would become "30".
  const std::string chips = TextOf("ChipsWon").substr(1);

  Choose({"Next"});
  RunSeconds(1);
  Begin();
  EXPECT_EQ(Desk().Stage().mode, MapMode::NewPuzzle);
  // The next stage is laid out as a puzzle, without a full rack, so the highest ball is not on the
  // table.
  EXPECT_FALSE(Rules().GetKqGameBase()->IsBallOnPool(15));

  GameSetup restart = road::WithoutNetwork();
  // A second game on the same user folder acts as a restart. Stars and chips can reach it only
  // through what was saved.
  restart.userFolder = UserFolder().Path();
  Game game(restart);
  ASSERT_TRUE(road::PlayOffline(game));
  for (const char* target : {"ModeCard_champion", "Card_31"}) ASSERT_TRUE(game.Tap(target));
  ASSERT_TRUE(game.Until("Stage_31_2"));
  EXPECT_EQ(game.Find("ChipCount")->text, chips);
  ASSERT_TRUE(game.Tap("Stage_31_2"));
  EXPECT_TRUE(game.Until("CpGameDesk"));
}

TEST_F(RoadTest, ABossGoesOnAfterARoundAndTheMenuRestartsAndLeaves) {
  // Opens the boss stage without winning the ones before it.
  LuaManager::getInstance()->Console_UnlockAllMap();
  Choose({"Card_31", "Stage_31_6"});
  Begin();
  PlayOn();
  Screenshot("road-round");
  Choose({"Continue"});
  PlayOn();
  // After two rounds the match is either decided or level, and the button to press next depends on
  // which.
  EXPECT_TRUE(Find("CpBalance") || Find("1 : 1"));
  Choose({Find("Again") ? "Again" : "Continue"});
  RunSeconds(4);

  ChooseFromMenu("Bt_Rebegin");
  RunSeconds(4);
  // Only a new rack waits for its first shot, so this shows that the restart took place.
  EXPECT_TRUE(Rules().IsFirstCue());
  ChooseFromMenu(menu_button::kExit);
  EXPECT_TRUE(Until("CpLvLayer"));
}

TEST_F(RoadTest, ALossEarnsAndOpensNothing) {
  LuaManager& scripts = *LuaManager::getInstance();
  // The archive holds the first four stages with no stars. That is enough to open the fifth, while
  // the sixth still asks for a win.
  scripts.CompareArchive(R"({"revision": 1, "stars": {"31_1": 0, "31_2": 0, "31_3": 0, "31_4": 0}})");
  Choose({"Card_31", "Stage_31_5"});
  Begin();
  PlayWell();  // The break starts the clock.
  ASSERT_TRUE(RunUntil([&] { return Find("CpBalance") != nullptr; }, 60 * 60 * 10)) << "the clock never ran out";
  Settle();
  Screenshot("road-lost");
  EXPECT_TRUE(Sees(Loc("KEY_ROAD_LOST")));
  EXPECT_FALSE(Find("Next"));
  Choose({"Leave", "Stage_31_6"});
  // The loss has opened nothing: the next stage is as closed as before.
  EXPECT_TRUE(Sees(Loc("KEY_ROAD_WIN_FIRST")));
  EXPECT_EQ(TextOf("ChipCount"), "0");

  // JSON null carries no outcome, and the scripts answer it by going back to the world map.
  scripts.endChampionGame("null");
  EXPECT_TRUE(Until("CpWorldLayer"));
}

TEST_F(RoadTest, EndlessRunsOutOfLives) {
  GameConfig::getInstance()->SetLocLanguage(Language::SimplifiedChinese);
  // The scripts have to be told of the new language separately.
  LuaManager::getInstance()->upDataAppLanguage();
  LuaManager::getInstance()->Console_UnlockAllMap();
  Choose({"Card_31", "Stage_31_3"});
  Begin();
  PlaceCueBall(Desk().TableCenter() + Vec2(-300, 0));
  // Soft shots aimed to the left of the cue ball cost the lives. The limit of 12 ends the loop
  // even if lives stop falling.
  for (int shot = 0; shot < 12 && Rules().GetLeftLife() > 0; ++shot) {
    ASSERT_TRUE(AwaitTurn());
    // After a foul the ball has to be put down before it can be struck.
    if (Rules().GetKqGameBase()->IsCueBallInHand()) PlaceCueBall(Desk().TableCenter() + Vec2(-300, 0));
    Tap(Desk().CueBallPoint() + Vec2(-100, 0));
    Strike(0.02F);
    RunSeconds(6);
  }
  EXPECT_TRUE(Until(Loc("KEY_ROAD_LOST")));
  Settle();
  Screenshot("road-lost-zh-CN");
}

TEST_F(RoadTest, APuzzlePreviewsASwitchAndTakesAScratchBack) {
  LuaManager::getInstance()->Console_UnlockAllMap();
  // Passes through the first champion's stages and back, then on to the third champion.
  Choose({"Card_31", "Back", "Card_33", "Stage_33_1"});
  ASSERT_TRUE(Until("TeachBubble"));
  for (Settle(); Find("TeachBubble"); Settle()) Tap(Vec2(4, 4));
  Press(getMechanismsPos(Rules(), HeroMechanismType::Double));
  RunSeconds(0.5F);
  EXPECT_FALSE(Desk().Puzzle().notDrawn.empty());
  Release();
  ChooseFromMenu(menu_button::kExit);

  Choose({"Back", "Card_31", "Stage_31_2"});
  Begin();
  const Vec2 start = Desk().CueBallPoint();
  Tap(Rules().GetHoleInfo(4).center);
  Strike(0.4F);
  // The offer is an open modal, which AwaitTurn reports as an interruption.
  ASSERT_FALSE(AwaitTurn());
  Settle();
  Tap(Loc("KEY_PUZZLE_ENDTIP_2"));
  Settle();
  EXPECT_EQ(Desk().CueBallPoint(), start);
}

// The result's share button opens the card on the table as the last shot left it, and its share button hands one
// picture, with the explanation and without the buttons, to the platform.
TEST_F(RoadTest, ASolvedPuzzleIsSharedWithItsTable) {
  std::vector<std::string> shares;
  // The platform's share shows up only as a log line, so the test picks those lines out of the
  // log.
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
    if (line.starts_with("share ")) shares.emplace_back(line);
  });
  LuaManager::getInstance()->Console_UnlockAllMap();
  Choose({"Card_31", "Stage_31_2"});
  Begin();
  PlayOn();
  ASSERT_TRUE(Sees(Loc("KEY_ROAD_WON")));
  Choose({"Share"});
  ASSERT_TRUE(Until(DecodeShare::kTag));
  Settle();
  Screenshot("road-puzzle-share");
  // The stage's own screenshot, cut to the table.
  auto* table = Find<engine::Sprite>("DecodeShare_Table");
  ASSERT_NE(table, nullptr);
  EXPECT_NEAR(table->GetWorldBox().width, 646, 0.5);
  auto* explanation = Stage().FindDescendant<engine::Label>("DecodeShare_Explain");
  ASSERT_NE(explanation, nullptr);
  // Both boxes are measured before the tap, because they serve to find the same spots in the
  // picture afterwards.
  const engine::Rect words = explanation->GetWorldBox();
  const engine::Rect button = Find("DecodeShare_Share")->GetWorldBox();

  Tap("DecodeShare_Share");
  RunSeconds(0.3F);
  engine::SetLogSink({});
  ASSERT_EQ(shares.size(), 1U);
  // The path follows the last separator, whose three characters are skipped: "share done: a | b |
  // | /x/p.png" gives "/x/p.png".
  const std::string path = shares.front().substr(shares.front().rfind(" | ") + 3);
  EXPECT_TRUE(path.ends_with(DecodeShare::kPicture)) << path;
  // The stage's name and the script's words go with it, as title and text.
  EXPECT_THAT(shares.front(), testing::StartsWith(fmt::format("share done: First Stars | {} |  | ",
                                                              Loc("KEY_ROAD_SHARE_STAGE", "First Stars"))));
  const auto bytes = engine::ReadWholeFile(path);
  ASSERT_TRUE(bytes);
  const auto picture = engine::Image::Decode(*bytes);
  ASSERT_TRUE(picture);
  const auto at = [&](engine::Vec2 point) {
    // Points count upward from the bottom and picture rows downward from the top. In a picture 640
    // high, y = 0 reads row 639.
    return picture->At(static_cast<int>(point.x), picture->GetHeight() - 1 - static_cast<int>(point.y));
  };
  // The green button is gone from the picture, and the white explanation shows.
  const engine::Color shown = at(button.Center() + Vec2(-50, 0));
  // Green counts as such only if it leads both red and blue by more than 60: (40, 160, 50) fails
  // and (200, 200, 200) passes.
  EXPECT_FALSE(shown.g > shown.r + 60 && shown.g > shown.b + 60) << int(shown.r) << "," << int(shown.g);
  // Counts the white pixels along the middle row of the explanation. A handful could be chance, so
  // more than ten are asked for.
  int white = 0;
  for (float x = words.x; x < words.x + words.width; ++x) {
    const engine::Color c = at({x, words.Center().y});
    white += c.r > 220 && c.g > 220 && c.b > 220;
  }
  EXPECT_GT(white, 10);
  // The explanation belongs to the picture alone and is hidden again on screen.
  EXPECT_FALSE(explanation->IsVisible());
  Tap("DecodeShare_Cancel");
  Settle();
  EXPECT_FALSE(Find(DecodeShare::kTag));
  EXPECT_TRUE(Sees("CpBalance"));
}

TEST_F(RoadTest, ChipsRaiseABonusAndLeavingFreesThePictures) {
  const auto isLoaded = [](const char* file) { return engine::TextureCache::Get().Find(file) != nullptr; };
  LuaManager::getInstance()->Console_AddChip(100);
  Choose({"OpenShop", "Raise_baseScore", "Raise_baseScore"});
  // Two taps on the raise leave 60 of the 100 chips, and the text says that these do not pay for
  // another.
  EXPECT_EQ(TextOf("ShopChips"), "60");
  EXPECT_TRUE(Sees(Loc("KEY_ROAD_TOO_FEW_CHIPS")));
  PressKey(engine::Key::Back);
  Settle();
  EXPECT_FALSE(Find("CpShop"));
  ASSERT_TRUE(Sees("CpWorldLayer"));

  // Shows that the pictures were loaded, without which their absence after leaving would prove
  // nothing.
  ASSERT_TRUE(isLoaded("lua.bundle/Road/Road.png") && isLoaded("lua.bundle/Road/Road_Bg.jpg"));
  Choose({"Back"});
  Settle();
  EXPECT_FALSE(Find("CpWorldLayer"));
  EXPECT_FALSE(isLoaded("lua.bundle/Road/Road.png") || isLoaded("lua.bundle/Road/Road_Bg.jpg"));
}

}  // namespace
}  // namespace test
