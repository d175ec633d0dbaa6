// A stage made in the editor, played in champion mode as stage 33_1.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/play/editor/StageEditor.h"

namespace test {
namespace {

std::string Veteran() {
  std::string stars;
  for (int card = 31; card <= 32; ++card) {
    for (int level = 1; level <= 6; ++level) stars += fmt::format(R"(\"{}_{}\": 3, )", card, level);
  }
  stars.resize(stars.size() - 2);
  return fmt::format(
      R"({{"experience": 100, "coins": 50000, "championDocument": "{{\"revision\": 9, \"stars\": {{{}}}}}"}})", stars);
}

class ChampionTrial : public StageEditor {
 protected:
  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", Veteran());
};

TEST_F(ChampionTrial, Explore) {
  WriteFile(device_ / "editor/config.xml", kStageA);
  GameSetup setup = road::Against(servers_, {"--size", "960x640", "--set", "app.tools=1"});
  setup.userFolder = device_.Path();
  game_.emplace(setup);
  ASSERT_TRUE(road::LogIn(*game_, annie_));
  ASSERT_TRUE(game_->Wait(30));
  ASSERT_TRUE(game_->Tap("lb_set"));
  ASSERT_TRUE(game_->Play({"until KEY_SET_LANGUAGE", "wait 40"}));
  ASSERT_TRUE(game_->Drag(300, 170, 300, 520));
  ASSERT_TRUE(game_->Wait(40));
  ASSERT_TRUE(game_->Tap(kCell));
  ASSERT_TRUE(game_->Until("PuzzleEditGameDesk"));
  ASSERT_TRUE(game_->Wait(40));
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Drag(702, 630, 600, 400, 20));
  ASSERT_TRUE(game_->Drag(757, 630, 500, 200, 20));
  ASSERT_TRUE(game_->Drag(812, 630, 700, 200, 20));
  ASSERT_TRUE(game_->Drag(867, 630, 400, 450, 20));
  ASSERT_TRUE(game_->Drag(922, 630, 750, 450, 20));
  game_->Screenshot("trial-editor");
  ASSERT_TRUE(game_->Tap("生成测试"));
  EXPECT_TRUE(game_->Until("测试关卡已生成: 33_1"));
  ASSERT_TRUE(game_->Tap("EditorBack"));
  ASSERT_TRUE(game_->Until("LobbyLayer"));
  ASSERT_TRUE(game_->Wait(70));
  ASSERT_TRUE(game_->Drag(800, 300, 300, 300, 40));
  ASSERT_TRUE(game_->Tap("ModeCard_champion"));
  ASSERT_TRUE(game_->Until("Card_33"));
  ASSERT_TRUE(game_->Tap("Card_33"));
  ASSERT_TRUE(game_->Until("Stage_33_1"));
  game_->Screenshot("trial-stages");
  ASSERT_TRUE(game_->Tap("Stage_33_1"));
  ASSERT_TRUE(game_->Wait(200));
  game_->Screenshot("trial-desk");
  std::cerr << game_->Log().substr(game_->Log().size() > 4000 ? game_->Log().size() - 4000 : 0);
}

}  // namespace
}  // namespace test
