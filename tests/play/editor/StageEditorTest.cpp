// The puzzle stage editor in the real program, offline.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"

namespace test {
namespace {

constexpr char kCell[] = "BIAN JI MO SHI";

class StageEditor : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& options) {
    game_.emplace(road::WithoutNetwork(options));
    ASSERT_TRUE(road::PlayOffline(*game_));
    ASSERT_TRUE(game_->Wait(30));
    ASSERT_TRUE(game_->Tap("lb_set"));
    ASSERT_TRUE(game_->Play({"until KEY_SET_LANGUAGE", "wait 40"}));
    ASSERT_TRUE(game_->Drag(300, 170, 300, 520));
    ASSERT_TRUE(game_->Wait(40));
  }

  void OpenEditor(const std::vector<std::string>& options) {
    std::vector<std::string> all = {"--set", "app.tools=1"};
    all.insert(all.end(), options.begin(), options.end());
    Start(all);
    ASSERT_TRUE(game_->Tap(kCell));
    ASSERT_TRUE(game_->Until("PuzzleEditGameDesk"));
    ASSERT_TRUE(game_->Wait(40));
  }

  // Where the design point stands on a screen `extra` points wider than the design.
  static float X(float designX, float extra) { return designX + extra / 2; }

  std::string PositionShown() {
    const auto label = game_->Find("EditorPosition");
    return label ? label->text : "";
  }

  std::pair<int, int> Position() {
    int x = 0;
    int y = 0;
    EXPECT_EQ(std::sscanf(PositionShown().c_str(), "(%d, %d)", &x, &y), 2) << PositionShown();
    return {x, y};
  }

  std::optional<Game> game_;
};

TEST_F(StageEditor, TheCellIsThereOnlyWithTheTools) {
  Start({});
  EXPECT_TRUE(game_->Sees("KEY_SET_ABOUT"));
  EXPECT_FALSE(game_->Find(kCell));
}

// A ball taken from a role's square lands where it is dropped, and the arrows move it a point at a time.
TEST_F(StageEditor, BallsAreLaidOutByRoleAndNudged) {
  for (const auto& [language, size, extra] : {std::tuple{"en", "960x640", 0.F}, {"zh-CN", "1136x640", 176.F}}) {
    OpenEditor({"--size", size, "--set", std::string("device.language=") + language});
    game_->Screenshot(fmt::format("editor-desk-{}-{}", language, size));
    EXPECT_EQ(PositionShown(), "(0, 0)");
    ASSERT_TRUE(game_->Drag(X(702, extra), 630, X(480, extra), 320, 20));
    ASSERT_TRUE(game_->Wait(10));
    const auto [x, y] = Position();
    // A point a press, 0.7 units on this table; the label rounds.
    for (int press = 0; press < 20; ++press) ASSERT_TRUE(game_->Tap(X(934, extra), 50));
    EXPECT_NEAR(Position().first, x + 14, 1);
    EXPECT_EQ(Position().second, y);
    for (int press = 0; press < 10; ++press) ASSERT_TRUE(game_->Tap(X(900, extra), 80));
    EXPECT_NEAR(Position().second, y + 7, 1);
    game_->Screenshot(fmt::format("editor-ball-{}-{}", language, size));
    ASSERT_TRUE(game_->Tap("EditorBack"));
    EXPECT_TRUE(game_->Until("LobbyLayer"));
    game_.reset();
  }
}

}  // namespace
}  // namespace test
