/*
 * Opens the help windows on a plain scene and checks what taps, swipes and the back key do to
 * them. Windows take time to appear and hide, so the tests settle between an action and its check.
 * The closing callbacks add to closed_, which tells a window that closed once from one that closed
 * twice or not at all.
 */
#include "teach/help/CapHelpLayer.h"
#include "teach/help/CommonHelpLayer.h"
#include "teach/help/ModeHelp.h"
#include "teach/help/PuzzleHelp.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;

namespace {

class HelpWindows : public test::UiTest {
 protected:
  void SwipeLeft() {
    Drag(DesignCenter() + Vec2(250, 0), DesignCenter() - Vec2(250, 0));
    Settle();
  }

  int closed_ = 0;
  Callback count_ = [this] { ++closed_; };
};

TEST_F(HelpWindows, TheFirstTouchClosesEachAndCallsBackOnce) {
  // Each name finds the window on the stage and also names its picture. The puzzle guide's
  // callback adds the step it is given instead of 1, so the counts below also prove that this step
  // is 1.
  const std::pair<const char*, Callback> windows[] = {
      {"NameWelcomeLayer", [&] { WelcomeLayer::ShowWelcomeLayer(count_); }},
      {"NameLightningLayer", [&] { LightningHelp::ShowLightningHelp(count_); }},
      {"NameNewEndLessLayer", [&] { NewEndlessHelp::ShowEndLessHelp(count_); }},
      {"NameNormalHelpLayer", [&] { NormHelpLayer::ShowNormalHelpLayer(count_, true); }},
      {"NamePuzzleGuideLayer", [&] { PuzzleGuide::ShowPuzzleGuideLayer(1, [&](int step) { closed_ += step; }); }},
      {"NamePuzzleHelpLayer",
       [&] {
         PuzzleHelpLayer::ShowPuzzleHelpLayer({1, 2, 3, 4, 5, 6}, [&](int) { ++closed_; });
       }},
  };
  for (const auto& [name, show] : windows) {
    closed_ = 0;
    show();
    // A second call while the window is up must not open another; one would be left on the stage
    // or add to the count.
    show();
    Settle();
    Screenshot(name);
    Tap(DesignCenter());
    // Comes before the window has had time to hide, and must not call back again.
    Tap(DesignCenter());
    Settle();
    EXPECT_EQ(closed_, 1) << name;
    EXPECT_FALSE(Stage().FindChild(name)) << name;

    // The back key is such a touch.
    show();
    Settle();
    PressKey(Key::Back);
    PressKey(Key::Back);
    Settle();
    // The count is not reset after the taps, so one more closing makes 2.
    EXPECT_EQ(closed_, 2) << name;
    EXPECT_FALSE(Stage().FindChild(name)) << name;
  }
}

TEST_F(HelpWindows, ASwipeTurnsThePageAndDoesNotClose) {
  NormHelpLayer::ShowNormalHelpLayer(count_, false);
  Settle();
  // Kept as a number, because the swipe moves the dot and the comparison needs its old place.
  const float firstDot = Find("help_page_bpoint.png")->GetX();
  SwipeLeft();
  Screenshot("NormalHelpPage2");
  EXPECT_GT(Find("help_page_bpoint.png")->GetX(), firstDot);
  EXPECT_EQ(closed_, 0);
}

TEST_F(HelpWindows, PuzzlePagesTurnAndOnlyTheButtonCloses) {
  Modals().AddModalLayer(Create<DecodeHelp>());
  Settle();
  Screenshot("DecodeHelp");
  SwipeLeft();
  Screenshot("DecodeHelpPage2");
  EXPECT_EQ(Find("pageLight.png")->GetX(), 360);
  // The same tap in the corner closes the common box and the championship help below, but must
  // leave this window open.
  Tap(Vec2(5, 5));
  EXPECT_EQ(Modals().getModalCount(), 1);
  Tap("Common_Bt_Close_Normal.png");
  EXPECT_EQ(Modals().getModalCount(), 0);
}

TEST_F(HelpWindows, TheCommonBoxFitsItsTextWithinLimits) {
  // Five letters give the lowest height, 230, and 3000 the greatest, 550, while the width stays
  // 680.
  for (const auto& [letters, height] : {std::pair(5, 230), std::pair(3000, 550)}) {
    CommonHelpLayer::showHelpLayer("Title", "[size=22]" + std::string(letters, 'a') + "[/size]", "", 520, 80);
    Settle();
    EXPECT_EQ(Find("Common_Bg_Common.png")->GetContentSize(), Size(680, height));
    Tap(Vec2(5, 5));
    Settle();
    EXPECT_FALSE(Find("common_helplayer"));
  }
}

TEST_F(HelpWindows, ChampionshipTabsShowTheirPagesAndABarOnlyForLongOnes) {
  Modals().AddModalLayer(Create<CapHelpLayer>());
  Settle();
  Screenshot("CapHelp");
  // The bar tells a page that needs scrolling: the first tab has one, and the second, known by
  // "Lives", has none.
  EXPECT_TRUE(Sees("SideBar"));
  Tap(Loc("KEY_CAPHELP_BTN2"));
  EXPECT_TRUE(Sees("Lives"));
  EXPECT_FALSE(Find("SideBar"));
  Tap(Vec2(5, 5));
  EXPECT_EQ(Modals().getModalCount(), 0);
}

}  // namespace
