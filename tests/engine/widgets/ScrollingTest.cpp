/*
 * Scrolls tables, scroll views, lists and pages by touch and by call, and checks offsets, row
 * positions and callbacks. The fixture is also the table's source: it gives row sizes, makes rows
 * or hands back spare ones, and notes row events in heard. A vertical offset runs from the view's
 * height less the content's, which shows the top, to 0, which shows the end. Coasting and
 * springing take time, so tests let the view come to rest before they compare where it ended.
 */
#include <gmock/gmock.h>

#include "engine/Widgets.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "tests/support/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Size kView{200, 300};

// Rows are 50 and 100 high by turns.
class ScrollingTest : public test::EngineTest, public TableSource {
 protected:
  int RowCount(TableView&) override { return rowCount; }
  Size RowSize(TableView&, int index) override { return {200, index % 2 == 0 ? 50 : 100}; }
  Ref<TableRow> MakeRow(TableView& table, int /*index*/) override {
    // A spare row still has its button and handler, so neither is added again and rowsCreated
    // counts the new rows alone.
    if (auto spare = table.TakeSpareRow()) return spare;
    ++rowsCreated;
    auto row = Create<TableRow>();
    row->Add<Panel>({.at = {150, 0}}, Size(50, 50))->SetOnClick([this] { heard.push_back("button"); });
    return row;
  }
  void OnRowPressed(TableView&, TableRow& row) override { Hear("pressed", row); }
  void OnRowReleased(TableView&, TableRow& row) override { Hear("released", row); }
  void OnRowTapped(TableView&, TableRow& row) override { Hear("tapped", row); }
  void Hear(std::string_view what, TableRow& row) { heard.push_back(fmt::format("{} {}", what, row.GetIndex())); }

  TableView* AddTable() { return Stage().Add<TableView>({.at = {100, 100}}, this, kView); }
  // Rests before letting go, so that nothing coasts.
  void DragSlowly(Vec2 from, Vec2 by) {
    Press(from);
    Move(from + by);
    RunFrames(10);
    Release();
  }

  int rowCount = 40;
  int rowsCreated = 0;
  std::vector<std::string> heard;
};

TEST_F(ScrollingTest, ATablesOffsetRunsFromViewLessContentToZeroAndRowsAreReused) {
  TableView* table = AddTable();
  // 40 rows of 50 and 100 make 3000. Row 0 lies at 350 to 400 and row 3 ends at 100, so row 4 is
  // outside the view and has no node.
  EXPECT_EQ(table->GetOffset().y, 300 - 3000);
  EXPECT_EQ(table->GetRow(1)->GetWorldBox(), Rect(100, 250, 200, 100));
  EXPECT_EQ(table->GetRow(4), nullptr);

  table->SetOffset({0, 500}, 2);
  RunSeconds(2.1f);
  EXPECT_EQ(table->GetOffset().y, 0);
  EXPECT_EQ(table->GetRow(39)->GetWorldBox(), Rect(100, 100, 200, 100));
  EXPECT_LE(rowsCreated, 6);

  table->SetOffset(table->OffsetOfRow(10));
  rowCount = 20;
  table->ReloadInPlace();
  // The content has shrunk, yet row 10 stays at the top edge of the view.
  EXPECT_EQ(table->GetRow(10)->GetWorldBox().MaxY(), 400);
  rowCount = 1;
  table->Reload();
  EXPECT_EQ(table->GetRow(0)->GetWorldBox().MaxY(), 400);
  rowCount = 0;
  table->Reload();
  Tap({150, 380});
  EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollingTest, ARowIsTappedOnlyIfTheFingerDoesNotScroll) {
  TableView* table = AddTable();
  // 4 points still count as a tap and move nothing; 60 scroll by the full 60 and take the tap
  // away, but the release is still told.
  DragSlowly({150, 300}, {0, 4});
  DragSlowly({150, 300}, {0, 60});
  EXPECT_THAT(heard, ElementsAre("pressed 1", "released 1", "tapped 1", "pressed 1", "released 1"));
  EXPECT_EQ(table->GetOffset().y, -2700 + 60);
}

TEST_F(ScrollingTest, AWidgetInARowClicksOrScrollsButIsDeadWhereItIsClipped) {
  TableView* table = AddTable();
  Tap({275, 275});
  DragSlowly({275, 275}, {0, 20});
  EXPECT_EQ(table->GetOffset().y, -2700 + 20);
  // After the scroll by 20 the button of row 0 reaches from 370 to 420, and this tap hits the part
  // above the view's edge at 400.
  Tap({275, 410});
  EXPECT_THAT(heard, ElementsAre("button"));

  // The touched row scrolls away under the finger, and the table must not stay held.
  Drag({275, 390}, {275, 630}, 4);
  RunSeconds(5);
  EXPECT_FALSE(table->IsDragging() || table->IsMoving());
}

TEST_F(ScrollingTest, AFlickCoastsAndAPullPastTheEndSpringsBack) {
  auto* view = Stage().Add<ScrollView>({.at = {100, 100}}, kView);
  view->SetInnerSize({200, 3000});
  view->Content().Add<ColorLayer>({}, color::kRed, Size(200, 3000));
  Drag({150, 150}, {150, 350});
  const float released = view->GetOffset().y;
  ASSERT_TRUE(RunUntil([&] { return !view->IsMoving(); }));
  EXPECT_GT(view->GetOffset().y, released + 200);
  EXPECT_EQ(PixelAt({150, 395}), color::kRed);
  EXPECT_EQ(PixelAt({150, 405}), color::kBlack);

  for (const bool bounces : {true, false}) {
    view->SetBounces(bounces);
    view->JumpToTop();
    Press({150, 350});
    Move({150, 250});
    // Pulled 100 past the top, the content follows by 40, or not at all without bouncing.
    EXPECT_NEAR(view->GetOffset().y, bounces ? -2740 : -2700, 0.01);
    Release();
    ASSERT_TRUE(RunUntil([&] { return !view->IsMoving(); }));
    EXPECT_EQ(view->GetOffset().y, -2700);
  }
}

TEST_F(ScrollingTest, AListFollowsTheSizesOfItsItems) {
  auto* list = Stage().Add<ListView>({.at = {100, 100}}, kView);
  auto* first = list->AddItem(Create<Panel>(Size(200, 80)));
  auto* second = list->AddItem(Create<Label>("second", TextStyle{.box = {100, 40}}));
  EXPECT_EQ(second->GetWorldBox(), Rect(100, 280, 100, 40));
  first->SetContentSize({200, 500});
  list->Refresh();
  EXPECT_EQ(first->GetWorldBox().MaxY(), 400);
  list->ScrollToShare(1);
  EXPECT_EQ(second->GetWorldBox().y, 100);
}

TEST_F(ScrollingTest, PagesTurnByASwipeOrPastTheMiddle) {
  auto* pages = Stage().Add<PageView>({.at = {300, 100}}, kView);
  for (int i = 0; i < 3; ++i) pages->AddPage();
  std::vector<int> turns;
  pages->SetOnTurned([&] { turns.push_back(pages->GetCurrentPage()); });
  DragSlowly({480, 200}, {-60, 0});
  RunSeconds(1);
  DragSlowly({480, 200}, {-130, 0});
  RunSeconds(1);
  Drag({480, 200}, {430, 200}, 3);
  RunSeconds(1);
  Drag({480, 200}, {330, 200}, 3);
  RunSeconds(1);
  pages->ScrollToPage(1);
  RunSeconds(1);
  // A slow drag of 60 falls back to page 0, one of 130 passes the middle at 100, and a quick 50 is
  // enough. The swipe on the last page stays there. Coming to rest on the same page is told too.
  EXPECT_THAT(turns, ElementsAre(0, 1, 2, 2, 1));
  EXPECT_EQ(pages->GetPage(1)->GetWorldBox(), Rect(300, 100, 200, 300));
}

}  // namespace
