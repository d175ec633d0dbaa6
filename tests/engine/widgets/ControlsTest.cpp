/*
 * Drives buttons, menus, check boxes, sliders, bars, edit boxes and loaded layouts by simulated
 * touches and keys, and checks pixels and callbacks. The fixture first writes flat red, green and
 * blue pictures, so a pixel's colour tells which picture is shown. Handlers append words to the
 * shared heard list, whose order tells which callbacks came and when. Positions follow from the
 * pictures: one of 100 by 40 centred on kHere spans 250 to 350 across and 280 to 320 up.
 */
#include <gmock/gmock.h>

#include "engine/Widgets.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "tests/support/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr Vec2 kHere{300, 300};
constexpr Vec2 kElsewhere{700, 100};

class ControlsTest : public test::EngineTest {
 protected:
  ControlsTest() {
    WritePicture("red.png", {100, 40}, color::kRed);
    WritePicture("green.png", {100, 40}, color::kGreen);
    WritePicture("blue.png", {20, 60}, color::kBlue);
  }

  auto Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOnItWhileEnabled) {
  auto* panel = Stage().Add<Panel>();
  auto* button = panel->Add<Button>({.at = kHere}, "red.png", "green.png", Note("click"));
  Press(kHere);
  EXPECT_EQ(PixelAt(kHere), color::kGreen);
  // Off the button the finger gives up the press: the normal picture returns and the release does
  // not click.
  Move(kElsewhere);
  EXPECT_EQ(PixelAt(kHere), color::kRed);
  Release();
  panel->SetEnabled(false);
  Tap(kHere);
  EXPECT_THAT(heard, IsEmpty());

  panel->SetEnabled(true);
  Tap(kHere);
  EXPECT_THAT(heard, ElementsAre("click"));
  button->SetEnabled(false);
  // The red picture is drawn in grey once disabled, so its red and green channels agree.
  EXPECT_EQ(PixelAt(kHere).r, PixelAt(kHere).g);
}

TEST_F(ControlsTest, AMenuActivatesTheItemTheFingerLeavesFrom) {
  auto* menu = Stage().Add<Menu>({.at = kHere});
  menu->Add<MenuItem>({}, "red.png", "green.png", Note("left"));
  auto* right = menu->Add<MenuItem>({}, "red.png", "green.png", [&] {
    heard.push_back("right");
    // The handler removes its own menu while the click is being delivered, so the delivery has to
    // survive that.
    menu->RemoveFromParent();
  });
  // Two items of 100 with a gap of 20 lie 60 to either side of the middle, at 240 and 360; a tap
  // at kHere hits the gap.
  menu->AlignHorizontally(20);
  EXPECT_EQ(right->GetPosition(), Vec2(60, 0));

  Drag({240, 300}, kElsewhere);
  Tap(kHere);
  Press({240, 300});
  Move({360, 300});
  EXPECT_EQ(PixelAt({240, 300}), color::kRed);
  EXPECT_EQ(PixelAt({360, 300}), color::kGreen);
  Release();
  EXPECT_THAT(heard, ElementsAre("right"));
}

TEST_F(ControlsTest, AMenuThatDoesNotListenCanBeFedFromOutside) {
  auto* menu = Stage().Add<Menu>();
  menu->Add<MenuItem>({.at = kHere}, "red.png", "", Note("item"));
  menu->SetListensForTouches(false);
  Tap(kHere);
  EXPECT_THAT(heard, IsEmpty());
  Stage().AddTouchListener({.began = [&](const Touch& touch) { return menu->OnTouchBegan(touch); },
                            .ended = [&](const Touch& touch) { menu->OnTouchEnded(touch); }});
  Tap(kHere);
  EXPECT_THAT(heard, ElementsAre("item"));
}

// Menus in a list let touches through to it; the one in front still keeps a press from the buttons behind.
TEST_F(ControlsTest, OfMenusThatLetTouchesThroughOnlyTheFrontOneIsPressed) {
  std::string behind;
  Stage().AddTouchListener(
      {.began = [&](const Touch&) { return true; }, .ended = [&](const Touch&) { behind += "ended"; }});
  auto* back = Stage().Add<Menu>({.z = 1});
  back->Add<MenuItem>({.at = kHere}, "red.png", "green.png", Note("back"));
  back->Add<MenuItem>({.at = kElsewhere}, "red.png", "green.png", Note("back only"));
  auto* front = Stage().Add<Menu>({.z = 2});
  // The front item spans 280 to 380 and the back one 250 to 350, so kHere lies on both and 260 on
  // the back one alone.
  front->Add<MenuItem>({.at = kHere + Vec2(30, 0)}, "red.png", "green.png", Note("front"));
  for (Menu* menu : {back, front}) menu->SetSwallowsTouches(false);

  Press(kHere);
  EXPECT_EQ(PixelAt(kHere - Vec2(40, 0)), color::kRed);  // The back button does not light up either.
  Release();
  Tap(kElsewhere);
  EXPECT_THAT(heard, ElementsAre("front", "back only"));
  EXPECT_EQ(behind, "endedended");
}

TEST_F(ControlsTest, ACheckBoxTogglesAlsoFromItsWidenedArea) {
  auto* box = Stage().Add<CheckBox>({.at = kHere}, "red.png", "blue.png",
                                    [&](CheckBox& changed) { heard.push_back(changed.IsChecked() ? "on" : "off"); });
  // The area is measured from the box's lower left corner, so it reaches from 250 to 450 and the
  // tap at 420 falls inside.
  box->SetTouchArea({0, 0, 200, 40});
  Tap(kHere + Vec2(120, 0));
  EXPECT_EQ(PixelAt(kHere), color::kBlue);
  Tap(kHere);
  EXPECT_EQ(PixelAt(kHere), color::kRed);
  EXPECT_THAT(heard, ElementsAre("on", "off"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  auto* slider = Stage().Add<Slider>({.at = kHere}, "red.png", "green.png", "blue.png");
  slider->SetRange(80, 120);
  std::vector<float> values;
  slider->SetOnChanged([&](Slider& changed) { values.push_back(changed.GetValue()); });
  Press({275, 300});
  Move({900, 100});
  Move({950, 100});
  Move(kHere);
  Release();
  // 275 is a quarter of the way from 250 to 350, so 80 + 40 / 4 = 90. Both far moves stop at 120,
  // and the second changes nothing and is not reported.
  EXPECT_THAT(values, ElementsAre(90, 120, 100));
  EXPECT_EQ(PixelAt({260, 300}), color::kGreen);
  EXPECT_EQ(PixelAt(kHere), color::kBlue);
  EXPECT_EQ(PixelAt({340, 300}), color::kRed);
}

TEST_F(ControlsTest, ALoadingBarIsCutAtItsPercentage) {
  auto* bar = Stage().Add<LoadingBar>({.at = kHere}, "green.png", 30);
  for (const bool sliced : {false, true}) {
    bar->SetNineSlice(sliced);
    // 30 percent of 100 from the left edge at 250 ends at 280.
    EXPECT_EQ(PixelAt({278, 300}), color::kGreen);
    EXPECT_EQ(PixelAt({282, 300}), color::kBlack);
  }
}

TEST_F(ControlsTest, AnEditBoxTakesChineseUpToItsLimitAndEditsAtTheCaret) {
  auto* box = Stage().Add<EditBox>({.at = kHere}, Size(300, 46), "red.png");
  box->SetPlaceholder("Name");
  box->SetMaxLength(4);
  Type("unheard");
  Tap("Name");
  Input::Get().Compose("tai");
  EXPECT_TRUE(Sees("tai"));
  PressKey(Key::Return);
  EXPECT_EQ(box->GetText(), "");
  Type("台球abc");
  EXPECT_EQ(box->GetText(), "台球ab");
  // The limit counts letters, not bytes. The caret goes back to between 球 and a, Backspace takes 球
  // and Delete takes a, so the ! lands between 台 and b.
  for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Delete}) PressKey(key);
  Type("!");
  EXPECT_EQ(box->GetText(), "台!b");
  Screenshot("edit-box");
  box->SetMasked(true);
  EXPECT_TRUE(Sees("•••"));
}

TEST_F(ControlsTest, EditingEndsBeforeTheButtonThatEndsItIsClicked) {
  auto* box = Stage().Add<EditBox>({.at = kHere}, Size(100, 46));
  box->SetOnEnded(Note("ended"));
  box->SetOnReturn(Note("return"));
  Stage().Add<Button>({.at = kElsewhere}, "red.png", "", Note("click"));
  Tap(kHere);
  PressKey(Key::Return);
  Tap(kHere);
  Type("MMMMMMMMMMMMMMMMMMMMMM");
  const Image frame = Capture();
  // The box begins at 250; the 60 points left of it must stay black though the text is longer than
  // the box.
  for (int x = 0; x < 60; ++x) EXPECT_EQ(PixelAt(frame, {190 + x, 300}), color::kBlack) << "spills over at " << x;
  Tap(kElsewhere);
  EXPECT_THAT(heard, ElementsAre("ended", "return", "ended", "click"));

  Tap(kHere);
  box->RemoveFromParent();
  EXPECT_EQ(Input::Get().GetTextFocus(), nullptr);
}

TEST_F(ControlsTest, ALayoutBuildsNamedWidgetsAndReportsItsSheets) {
  WriteFile("card.ExportJson", R"({"panel": [960, 640], "sheets": ["NormalTex.bundle/CommonRes/CommonRes_1.plist"],
    // A comment.
    "children": [{"panel": [200, 200], "at": [200, 200], "background": "#0000ff", "children": [
      {"button": ["red.png"], "name": "Go", "tag": 52, "at": [100, 100], "title": "Start", "size": [120, 80]},
      {"text": "Hello", "name": "Title", "at": [0, 200], "anchor": [0, 1], "color": "#8bbaf5"},
      {"bar": "green.png", "name": "Bar", "percent": 25, "visible": false}]},
      {"list": [100, 50], "name": "List", "children": [{"image": "red.png"}, {"image": "green.png"}]}]})");
  const Layout layout = LoadLayout("card.ExportJson");
  Stage().AddChild(layout.root);
  EXPECT_THAT(layout.sheets, ElementsAre("NormalTex.bundle/CommonRes/CommonRes_1.plist"));
  Require<Button>(*layout.root, "Go").SetOnClick([&](Widget& go) { heard.push_back(std::to_string(go.GetTag())); });
  Tap("Start");
  EXPECT_THAT(heard, ElementsAre("52"));
  // The button of 120 by 80 is centred on 300, 300, so this point is in it but would lie outside
  // the picture's own 100 by 40.
  EXPECT_EQ(PixelAt({245, 265}), color::kRed);
  EXPECT_EQ(PixelAt({390, 210}), color::kBlue);
  EXPECT_EQ(Require<Label>(*layout.root, "Title").GetColor(), Color(139, 186, 245));
  EXPECT_EQ(Require<LoadingBar>(*layout.root, "Bar").GetPercent(), 25);
  EXPECT_EQ(Require<ListView>(*layout.root, "List").GetInnerSize(), Size(100, 80));

  // A missing name is reported, and the call still gives a label to work on, which is not on the
  // stage.
  Require<Label>(*layout.root, "Absent").SetText("unseen");
  EXPECT_FALSE(Sees("unseen"));
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Absent")));
}

TEST_F(ControlsTest, ABadLayoutGivesOneReportAndAnEmptyPanel) {
  // In turn: text cut short, a root that is no object, a root that is no panel, a wrong type, an
  // unknown key, and a bad colour in a child, which empties the whole layout.
  for (const std::string json : {R"({"panel": [1, 1], "children": [{"te)", "[]", R"({"text": "root"})",
                                 R"({"panel": "wide"})", R"({"panel": [1, 1], "colour": "#ffffff"})",
                                 R"({"panel": [1, 1], "children": [{"text": "x", "color": "red"}]})"}) {
    WriteFile("bad.ExportJson", json);
    EXPECT_TRUE(LoadLayout("bad.ExportJson").root->GetChildren().empty());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("bad.ExportJson"))) << json;
  }
}

}  // namespace
