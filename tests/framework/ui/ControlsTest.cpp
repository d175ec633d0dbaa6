/*
 * Works buttons, a switch, lists and scroll bars by simulated touches and checks what they report
 * and where their parts come to rest. The fixture is also the source of the lists' rows. Buttons,
 * pictures and row taps made with Note write to one shared log, so a test can tell which control
 * took a touch and in which order. Sizes and positions are chosen so that expected places can be
 * worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/console/Captions.h"
#include "framework/ui/controls/MenuEx.h"
#include "framework/ui/controls/UserSwitchMenu.h"
#include "framework/ui/lists/TableViews.h"
#include "framework/ui/lists/UserImage.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using State = MenuItem::State;

namespace {

// On the stage the list covers x 300 to 800 and y 100 to 430, with y growing upwards.
constexpr Size kView{500, 330};
constexpr Vec2 kCorner{300, 100};
// In the second row, while the list is at its top.
constexpr Vec2 kOnButton{730, 331};
// The picture's x is 300 + 40. Rows are 66 high, so the middle of the second one is 430 - 66 - 33
// = 331.
constexpr Vec2 kOnImage{340, 331};

// The stem selects the normal and pressed pictures; the disabled picture is the same for all
// stems.
Ref<MenuItemSpriteEx> KitButton(const std::string& stem, Size size, std::string_view caption,
                                MenuItemSpriteEx::Callback callback = {}) {
  return MenuItemSpriteEx::create("Common_Bt_" + stem + "_Normal.png", "Common_Bt_" + stem + "_Press.png",
                                  "Common_Bt_Enable.png", std::move(callback), size, caption, 24);
}

class KitControlsTest : public test::UiTest, public TableSource {
 protected:
  KitControlsTest() { Stage().Add<ColorLayer>({}, Color(36, 52, 92)); }

  int RowCount(TableView&) override { return rowCount; }
  // Five rows fill the view exactly: 5 * 66 = 330.
  Size RowSize(TableView&, int) override { return {kView.width, 66}; }
  Ref<TableRow> MakeRow(TableView& table, int index) override {
    auto row = Create<TableRow>();
    row->Add<NineSlice>({.at = {250, 33}}, "Common_Gray.png", Size(490, 60));
    row->Add<Label>({.at = {180, 33}, .color = kBodyBlue}, fmt::format("Player {}", index), LocFont(), 26);
    auto* menu = row->AddChild(MenuEx::create(KitButton("Green1", {120, 56}, "Buy", Note("button", index))));
    menu->SetPosition({430, 33});
    // Ties the buttons to the list they scroll with. A MenuEx without an event node does not react
    // to a tap, as the button named Deaf shows further down.
    menu->setEventNode(&table);
    auto* image = row->AddChild(userImage::create("Common_Coin_Icon.png"), {.at = {40, 33}});
    image->SetList(&table);
    // The list's window in stage coordinates, not the box of the picture.
    image->SetTouchRect({kCorner, kView});
    image->SetOnClick(Note("image", index));
    return row;
  }
  // Note only builds a callback, so the second pair of brackets runs it at once.
  void OnRowTapped(TableView&, TableRow& row) override { Note("row", row.GetIndex())(); }

  // The name and index are copied into the callback, which therefore outlives this call, while the
  // log is reached through the fixture. The text is put together when the callback runs, for
  // example "button 1".
  Callback Note(std::string what, int index) {
    return [=, this] { heard.push_back(fmt::format("{} {}", what, index)); };
  }
  // Returns how far the table has scrolled, and puts it back.
  float MoveThrough(TableView& table, Vec2 start, std::initializer_list<float> rises) {
    Press(start);
    // Rises count from the start, not from the previous step: {20, 40} ends 40 above it, and {3,
    // 0} returns to it.
    for (const float rise : rises) Move(start + Vec2(0, rise));
    // The finger rests for ten frames before it lifts, so the gesture is a held drag and not a
    // flick.
    RunFrames(10);
    Release();
    // The smallest offset is the top of the list, so this is 0 there and grows with upward drags.
    // Jumping back afterwards puts the same row under the finger for the next call.
    const float scrolled = table.GetOffset().y - table.GetMinOffset().y;
    table.JumpToTop();
    return scrolled;
  }

  // Tests may change this; the table takes the new count on Reload.
  int rowCount = 30;
  std::vector<std::string> heard;
};

// Of the four stems, the two ending in 1 share one grey base, while Green2 and the unnumbered Red
// share the other. The pressed colour differs for each.
TEST_F(KitControlsTest, ButtonsTakeTheirBaseAndPressedColourFromTheirNames) {
  const struct {
    std::string stem, base;
    Color pressed;
  } cases[] = {{"Yellow1", "Common_Btn_Gray1.png", {251, 254, 0}},
               {"Green2", "Common_Btn_Gray2.png", {186, 255, 0}},
               {"Blue1", "Common_Btn_Gray1.png", {24, 225, 249}},
               {"Red", "Common_Btn_Gray2.png", {249, 166, 6}}};
  auto* menu = Stage().Add<Menu>({.at = {200, 540}});
  float y = 0;
  for (const auto& c : cases) {
    auto* button = menu->AddChild(KitButton(c.stem, {160, 70}, c.stem), {.at = {0, y}});
    EXPECT_EQ(button->GetBottomImage()->ShownPicture(), c.base);
    // The caption of the selected state can be read without selecting the button.
    EXPECT_EQ(button->GetCaption(State::Selected)->GetColor(), c.pressed);
    menu->AddChild(KitButton(c.stem, {160, 70}, "Pressed"), {.at = {180, y}})->SetSelected(true);
    menu->AddChild(KitButton(c.stem, {160, 70}, "Disabled"), {.at = {360, y}})->SetEnabled(false);
    // A long word on a smaller button has to shrink, neither running over the edge nor wrapping.
    auto* narrow = menu->AddChild(KitButton(c.stem, {140, 56}, "Configurações"), {.at = {540, y}});
    EXPECT_LT(narrow->GetCaption()->GetWidth(), 140);
    EXPECT_EQ(narrow->GetCaption()->GetLineCount(), 1);
    menu->AddChild(KitButton(c.stem, {160, 70}, "再来一局"), {.at = {740, y}, .size = {200, 80}});
    y -= 110;
  }
  Screenshot("buttons");
}

// Two buttons closer than their width: each draws and takes touches only on its narrowed face, the caption in its
// middle, so a touch between the faces presses neither.
TEST_F(KitControlsTest, ANarrowedFaceLeavesItsSidesBlank) {
  auto* menu = Stage().Add<Menu>({.at = {400, 300}});
  MenuItemSpriteEx* buttons[2];
  for (int i = 0; i < 2; ++i) {
    buttons[i] = menu->AddChild(KitButton("Green1", {160, 74}, i == 0 ? "Cancel" : "Share", Note("face", i)),
                                {.at = {150.f * static_cast<float>(i), 0}});
    // At 150 apart, buttons 160 wide overlap by 10. Faces of 140 leave a gap of 150 - 140 = 10.
    buttons[i]->SetFaceWidth(140);
  }
  const Rect left = buttons[0]->GetImage()->GetWorldBox(), right = buttons[1]->GetImage()->GetWorldBox();
  EXPECT_FLOAT_EQ(left.width, 140);
  EXPECT_FLOAT_EQ(right.MinX() - left.MaxX(), 10);
  // Narrowing the face leaves the button's own width alone.
  EXPECT_FLOAT_EQ(buttons[1]->GetWidth(), 160);
  EXPECT_NEAR(buttons[1]->GetCaption()->GetWorldBox().Center().x, right.Center().x, 0.5);
  // The middle of the gap. It lies within both buttons' own widths, so only the faces can rule the
  // touch out.
  Tap(Vec2(left.MaxX() + 5, 300));
  EXPECT_THAT(heard, IsEmpty());
  Tap(Vec2(left.MaxX() - 5, 300));
  Tap(Vec2(right.MinX() + 5, 300));
  EXPECT_THAT(heard, ElementsAre("face 0", "face 1"));
  EXPECT_THAT(DescribeCrampedCaptions(), IsEmpty());
}

TEST_F(KitControlsTest, ASwitchSlidesAndReportsUnlessSetSilentlyOrDisabled) {
  auto* toggle = Stage().AddChild(UserSwitchMenu::creatwithdefault(), {.at = {300, 300}});
  std::vector<bool> states;
  // Of everything done to this switch, only the first tap is reported. The second comes during the
  // slide, setOpen is told to be silent, the drag is no tap, and the last tap meets a disabled
  // switch.
  toggle->setCallBackMethod([&](UserSwitchMenu& changed) { states.push_back(changed.IsOpen()); });
  const Node* thumb = Find("Common_Bt_Slider.png");
  Tap(toggle);
  Tap(toggle);  // While it slides.
  Settle();
  // The switch starts open, so one accepted tap closes it; 40 is the closed place of the thumb and
  // 110 the open one.
  EXPECT_EQ(thumb->GetX(), 40);
  toggle->setOpen(true, false);
  // Checked without letting time pass: the thumb must already be in place.
  EXPECT_EQ(thumb->GetX(), 110);
  Drag({300, 300}, {300, 400});
  toggle->SetEnabled(false);
  Tap(toggle);
  Settle();
  EXPECT_THAT(states, ElementsAre(false));

  Stage().AddChild(UserSwitchMenu::creatwithdefault(), {.at = {500, 300}})->setOpen(false, false);
  Stage().AddChild(UserSwitchMenu::creatwithdefault(), {.at = {700, 300}})->setSilderLabel("左手持杆方", "");
  EXPECT_EQ(Find("左手持杆方")->GetScale(), 0.5f);
  Screenshot("switches");
}

TEST_F(KitControlsTest, TenPointsPressAListButtonAndTwentyScroll) {
  auto& table = *Stage().AddChild(UserTableView::create(this, kView), {.at = kCorner});
  // The list follows by the full 20 points; nothing is lost to the distance that tells a drag from
  // a press.
  EXPECT_EQ(MoveThrough(table, kOnButton, {20}), 20);
  EXPECT_THAT(heard, IsEmpty());
  MoveThrough(table, kOnButton, {10});
  MoveThrough(table, kOnButton, {});
  // Between the picture on the left and the button, which covers x 670 to 790, so the row itself
  // takes the tap. The earlier presses on the button did not count as row taps.
  Tap({500, 331});
  EXPECT_THAT(heard, ElementsAre("button 1", "button 1", "row 1"));

  Stage().AddChild(MenuEx::create(KitButton("Red", {160, 70}, "Deaf", Note("deaf", 0))), {.at = {100, 300}});
  Tap("Deaf");
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(KitControlsTest, ARowImageClicksOnlyIfTheFingerHardlyTravels) {
  auto& table = *Stage().AddChild(UserTableView::create(this, kView), {.at = kCorner});
  // The finger ends where it began but has travelled 3 + 3 = 6 points, which is too far for a
  // click. Three points one way are still accepted below.
  MoveThrough(table, kOnImage, {3, 0});
  EXPECT_EQ(MoveThrough(table, kOnImage, {20, 40}), 40);
  // Looks only for the picture's entry, leaving open what the row itself reports.
  EXPECT_THAT(heard, testing::Not(testing::Contains("image 1")));
  MoveThrough(table, kOnImage, {3});
  EXPECT_THAT(heard, testing::Contains("image 1"));
}

TEST_F(KitControlsTest, TheWideTableKeepsARowOnEitherSide) {
  auto& table = *Stage().AddChild(UserTableView::create(this, kView), {.at = kCorner});
  const auto alive = [&] {
    std::vector<int> rows;
    for (int i = 0; i < rowCount; ++i) {
      if (table.GetRow(i)) rows.push_back(i);
    }
    return rows;
  };
  // Going to row 8 first makes rows further down, which must be dropped again on the way back to
  // row 5. What remains is the five visible rows, 5 to 9, and one spare at each end.
  table.SetOffset(table.OffsetOfRow(8));
  table.SetOffset(table.OffsetOfRow(5));
  EXPECT_THAT(alive(), ElementsAre(4, 5, 6, 7, 8, 9, 10));
}

TEST_F(KitControlsTest, ABarAndItsTableMoveEachOther) {
  auto& table = *Stage().AddChild(UserDefindTableView::create(this, kView), {.at = kCorner});
  auto* bar =
      Stage().AddChild(TableViewBar::create("Common_Gray.png", "Common_Select.png", {24, 330}, 2), {.at = {830, 265}});
  table.setProgressBar(bar);
  // The thumb's centre stays 22 from its end, and the thumb may stand out by the margin of 2. Its
  // centre therefore runs from 310 down to 20, with 165 halfway.
  EXPECT_EQ(bar->Thumb().GetY(), 330 + 2 - 22);
  table.setOffsetByPercent(0.5f);
  EXPECT_EQ(bar->Thumb().GetY(), 165);
  Screenshot("list");
  // The bar's lower end is at y 100, so the finger goes 80 points past it. The thumb must stop at
  // its limit, with the table at offset 0, its end.
  Drag({830, 265}, {830, 20});
  EXPECT_EQ(table.GetOffset().y, 0);
  EXPECT_EQ(bar->Thumb().GetY(), 22 - 2);

  // Three rows are 198 high and fit into 330, so nothing is left to scroll and the bar hides.
  rowCount = 3;
  table.Reload();
  table.upDataProgressBar();
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(KitControlsTest, ASideBarReportsDragsOfItsThumb) {
  auto* bar = Stage().AddChild(ScrollViewSideBar::create("Common_Gray.png", {20, 100}, "Common_Cell_gray.png"),
                               {.at = {500, 300}});
  // A share of 0.25 makes the thumb 100 high on a bar from y 100 to 500. It starts at the top with
  // its middle at 450 and has 300 to travel, so a drag of 75 gives 75 / 300 = 0.25 and moves its
  // upper edge to 425.
  bar->setSize({20, 400}, 0.25f);
  float percent = -1;
  bar->setPercentCallback([&](float dragged) { percent = dragged; });
  Drag({500, 450}, {500, 375});
  EXPECT_NEAR(percent, 0.25, 1e-4);
  EXPECT_NEAR(bar->Thumb().GetWorldBox().MaxY(), 425, 0.01);
}

}  // namespace
