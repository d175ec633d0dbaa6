/*
 * Opens the in-game menu as a modal layer and works its rows by touch. The callbacks all append to
 * one string, so a test sees both who called and in what order.
 */
#include "desk/menu/InGameFuncCenter.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;

namespace {

class InGameMenu : public test::UiTest {
 protected:
  InGameMenu() {
    const auto menu = Create<InGameFuncCenter>();
    menu->AddMenu("KEY_RETURN_RESUME", "Bt_Resume");
    menu->AddSilder("KEY_RETURN_CUE_LOC", "Bt_CueLoc", false, false, "KEY_RETURN_CUE_RIGHT", "KEY_RETURN_CUE_LEFT");
    // With the resume row, the switch and the speed row these make six, the number that the
    // frame's height is checked for.
    for (int row = 0; row < 3; ++row) menu->AddMenu("KEY_RETURN_EXIT", "Bt_Exit");
    menu->AddCueControl("KEY_RETURNCTRL_LMD", 1, [this](Node& button) { heard_ += std::to_string(button.GetTag()); });
    menu->SetButtonCallback([this](Node& row) { heard_ += row.GetName(); });
    menu->SetSwitchCallback([this](Node& toggle) { heard_ += toggle.GetParent()->GetName(); });
    Modals().AddModalLayer(menu);
    Settle();
  }

  std::string heard_;
};

TEST_F(InGameMenu, AButtonWorksOnceASecond) {
  Tap("Bt_Resume");
  Tap("Bt_Resume");
  EXPECT_EQ(heard_, "Bt_Resume");
  // Just over the second for which the button ignores further taps.
  RunSeconds(1.1f);
  Tap("Bt_Resume");
  EXPECT_EQ(heard_, "Bt_ResumeBt_Resume");
}

TEST_F(InGameMenu, ASwitchIsDeafUntilItIsEnabled) {
  Tap("SliderMenu");
  Settle();
  EXPECT_EQ(heard_, "");
  Modals().Find<InGameFuncCenter>(kInGameMenuTag)->SetSliderCorrelation("Bt_CueLoc", true);
  Tap("SliderMenu");
  Settle();
  EXPECT_EQ(heard_, "Bt_CueLoc");
}

TEST_F(InGameMenu, OnlyAnotherSpeedCanBeChosen) {
  // Scrolls up by 160 points to bring the speed row at the end into reach.
  Drag(DesignCenter() - Vec2(100, 80), DesignCenter() + Vec2(-100, 80));
  Settle();
  Screenshot("InGameMenu");
  // The menu was built with speed 1, the middle one, so the first tap is ignored. Low reports 2,
  // its repeat nothing, and high 0, which makes "20".
  for (const char* key : {"KEY_LMD_MID", "KEY_LMD_LOW", "KEY_LMD_LOW", "KEY_LMD_HIGHT"}) Tap(Loc(key));
  EXPECT_EQ(heard_, "20");
}

TEST_F(InGameMenu, TheFrameFitsSixRowsAndClosesOnTouchDown) {
  EXPECT_EQ(Find("ImageBg")->GetContentSize(), Size(516, 504));
  Press(Find("BtnClose")->GetWorldBox().Center());
  // Checked before the release, since the touch down alone must close the menu.
  EXPECT_EQ(Modals().getModalCount(), 0);
  Release();
}

}  // namespace
