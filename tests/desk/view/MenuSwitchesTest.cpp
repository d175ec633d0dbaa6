// What the switches of the in-game menu do to the settings and to the table behind it.
#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/menu/DeskMenu.h"
#include "framework/config/GameConfig.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace {

class MenuSwitches : public test::DeskTest {
 protected:
  void OpenMenu(const DeskMenuRows& rows) {
    Open();
    desk_->LayOut({{kCueBall, {-100, 0}}, {1, {0, 0}}});
    ShowDeskMenu(*desk_, rows, [](Node&) {});
    Settle();
  }
  // An unknown row ends Flip alone, not the calling test, since ASSERT returns from the function
  // it stands in.
  void Flip(std::string_view row) {
    const Node* shown = Find(row);
    ASSERT_TRUE(shown) << row;
    Tap(shown->FindChild("SliderMenu"));
    Settle();
  }
  static GameConfig& Config() { return *GameConfig::getInstance(); }
};

TEST_F(MenuSwitches, EachTurnsItsOwnSettingOverAndBack) {
  OpenMenu({.chat = true});
  const auto settings = [] {
    return std::array{Config().HasTalk(), Config().getbHaveEffect(), Config().HasCueEffect()};
  };
  const auto before = settings();
  std::size_t setting = 0;
  for (const char* row : {"Bt_Talk", "Bt_Sound", "Bt_CueEffect"}) {
    auto flipped = before;
    // The position in the array follows the order of the rows, so Bt_Talk turns over entry 0.
    // Comparing the whole array also catches a switch that touches a neighbour's setting.
    flipped[setting++] ^= true;
    Flip(row);
    EXPECT_EQ(settings(), flipped) << row;
    Flip(row);
    EXPECT_EQ(settings(), before) << row;
  }
}

TEST_F(MenuSwitches, FreeHitTakesTheBarAwayAndLocksItsSide) {
  OpenMenu({.cueControls = true});
  const DeskScreen::Panels& panels = desk_->Screen().panels;
  Flip("Bt_HitType");
  EXPECT_FALSE(panels.powerBar->IsVisible());
  EXPECT_TRUE(panels.leftWheel->IsVisible() && panels.rightWheel->IsVisible());
  // With the bar hidden, its side cannot be changed, so this flip must leave the setting as it
  // was.
  Flip("Bt_CueLoc");
  EXPECT_FALSE(Config().IsHandleLeft());

  Flip("Bt_HitType");
  // Now that the bar is back, the same switch works: the bar goes to the right and takes the place
  // of the right wheel.
  Flip("Bt_CueLoc");
  ASSERT_TRUE(panels.powerBar->IsVisible());
  EXPECT_GT(Find("PowerBar")->GetX(), Center().x);
  EXPECT_TRUE(panels.leftWheel->IsVisible() && !panels.rightWheel->IsVisible());
}

TEST_F(MenuSwitches, TheSlowCueHalvesAWheelsTurn) {
  OpenMenu({});
  Tap(Loc("KEY_LMD_LOW"));
  // Closes the menu, so that the drag reaches the wheel behind it.
  PressKey(Key::Back);
  Settle();
  const float before = desk_->Rules().aimerRadians();
  const Vec2 wheel = Find("RightWheel")->GetWorldBox().Center();
  Drag(wheel - Vec2(0, 50), wheel + Vec2(0, 50));
  // A drag of 100 units at the slow setting turns the aim by one degree, which is 0.01745 radians.
  EXPECT_NEAR(desk_->Rules().aimerRadians() - before, 0.01745, 0.0003);
}

}  // namespace
