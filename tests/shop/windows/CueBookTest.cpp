/*
 * Opens the cue book for a player who has one of its four cues, then walks through the pages of
 * single cues to the last one and back out. The book lists the cues, and a touch on one opens the
 * page window above it. The single test is one continuous walk, so each step relies on the page
 * the step before has left open.
 */
#include "engine/widgets/ListView.h"
#include "framework/tool/JxTool.h"
#include "shop/book/CueBook.h"
#include "shop/effects/CueEffect.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

// The top cues in book order are 70, 72, 73 and 74; the player has had only 72.
constexpr int kHad = 72;

class CueBookTest : public ShopWindowTest {
 protected:
  CueBookTest() {
    LogIn(R"({"coins": 1000, "experience": 100, "bag": {"72": {"count": 1, "rentEnd": 4102444800}}})");
    ModalManager::getInstance()->AddModalLayer(engine::Create<CueBook>());
    RunSeconds(1);
  }
  CueBook& Book() { return *Modals().Find<CueBook>(CueBook::kName); }
  // Null while no page window is open, which the test uses to see it open and close.
  ShowCueLayer* Pages() { return Modals().Find<ShowCueLayer>(ShowCueLayer::kName); }
  // Counts the effects below a page at any depth. An effect counts once however many parts of it
  // are running, and not at all when none is.
  static int Effects(const engine::Node& page) {
    int running = 0;
    std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
      if (const auto* effect = dynamic_cast<const CueEffect*>(&node)) running += effect->GetRunningCount() > 0;
      for (const auto& child : node.GetChildren()) count(*child);
    };
    count(page);
    return running;
  }
};

TEST_P(CueBookTest, ShowsTheCollectedCuesFirstAndPagesToTheEnd) {
  Shot("cue-book");
  // The cue the player has moves to the front; the rest keep their book order.
  EXPECT_THAT(Book().GetCues(), testing::ElementsAre(kHad, 70, 73, 74));
  EXPECT_EQ(Book().GetCollectedCount(), 1);
  const auto opacity = [this](int cue) {
    return Find<engine::MenuItem>(FormatText("CueBook_Cue_%d", cue))->GetImage()->GetOpacity();
  };
  EXPECT_EQ(opacity(kHad), 255);
  EXPECT_EQ(opacity(73), 128);

  Tap(FormatText("CueBook_Cue_%d", kHad));
  RunSeconds(1);
  ASSERT_TRUE(Pages());
  // The first page and its neighbour, no more.
  EXPECT_EQ(Pages()->GetBuiltCount(), 2);
  EXPECT_FALSE(Find<engine::MenuItem>("ShowCueLayer_Previous")->IsEnabled());
  EXPECT_EQ(TextOf("ShowCueLayer_Name"), JxTool::GetPropShowName(kHad));
  RunFrames(5);
  Shot("cue-book-page");
  // All three looks of a cue the player has are alive, against one on the page of a cue not had.
  EXPECT_EQ(Effects(*Pages()->Pages().GetPage(0)), 3);

  for (int page = 1; page <= 3; ++page) {
    Tap("ShowCueLayer_Next");
    RunSeconds(1);
    ASSERT_EQ(Pages()->Pages().GetCurrentPage(), page);
    // Pages are built one ahead and kept: 3 after the first step, then 4, where the number of cues
    // caps it.
    EXPECT_EQ(Pages()->GetBuiltCount(), std::min(page + 2, 4));
  }
  EXPECT_FALSE(Find<engine::MenuItem>("ShowCueLayer_Next")->IsEnabled());
  EXPECT_TRUE(Find<engine::MenuItem>("ShowCueLayer_Previous")->IsEnabled());
  EXPECT_EQ(TextOf("ShowCueLayer_Name"), JxTool::GetPropShowName(74));
  Shot("cue-book-last");

  // A cue not had: its own look in colour with its effect, its risen looks grey and plain.
  const engine::Node& uncollected = *Pages()->Pages().GetPage(1);
  // Page 1 shows cue 70, the second in the list above; 103 is what it rises into.
  EXPECT_EQ(Effects(uncollected), 1);
  EXPECT_FALSE(uncollected.FindDescendant<engine::Node>("ShowCueLayer_Cue_70_0")->IsGrey());
  EXPECT_TRUE(uncollected.FindDescendant<engine::Node>("ShowCueLayer_Cue_103_1")->IsGrey());

  Tap("Common_Help");
  RunSeconds(1);
  EXPECT_TRUE(Stage().FindChild("common_helplayer"));
  Shot("cue-book-help");
  // The help hangs on the stage and not on the modal stack, so the test removes it before going on
  // to the close button.
  Stage().RemoveChildByName("common_helplayer");

  Tap("Common_Bt_Close");
  RunSeconds(1);
  // Closing the pages must leave the book beneath them open.
  EXPECT_FALSE(Pages());
  EXPECT_TRUE(Modals().GetModalLayer(CueBook::kName));
}

INSTANTIATE_TEST_SUITE_P(Screens, CueBookTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
