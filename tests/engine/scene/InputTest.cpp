/*
 * Checks who hears touches, keys, text and acceleration, and in what order. Most tests build a
 * small tree of listening nodes that write into one shared string, send input through the fixture,
 * and compare the string with the exact sequence expected. Since the string gathers everything, a
 * test with several stages empties it between them. The last test asks instead which nodes can be
 * found and hit on the screen.
 */
#include <gmock/gmock.h>

#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

class InputTest : public test::EngineTest {
 protected:
  // Notes its name as a touch begins, and a sign for each later event.
  Node* Listen(Node& parent, const std::string& name, int z, bool claims, bool swallows = true) {
    // The node has no size, so where the touch falls plays no part: it is the result of began that
    // claims it. After the name, '~' stands for a move, '.' for an end and '!' for a cancel.
    auto* node = parent.Add<Node>({.z = z});
    const auto note = [this, name](char sign) { return [=, this](const Touch&) { heard_ += name + sign; }; };
    const auto began = [=, this](const Touch&) {
      heard_ += name;
      return claims;
    };
    node->AddTouchListener({began, note('~'), note('.'), note('!'), swallows});
    return node;
  }

  std::string HeardOfATap() {
    // Reading also empties the string, so the next stage starts afresh.
    Tap({1, 1});
    return std::exchange(heard_, {});
  }

  std::string heard_;
};

TEST_F(InputTest, TouchesGoAgainstTheDrawingOrderAndFollowAChangeOfZAtOnce) {
  Node* a = Listen(Stage(), "a", 0, false);
  Listen(*a, "b", -1, false);
  Listen(*a, "c", 9, false);
  Listen(Stage(), "d", 0, false);
  // Drawn from back to front the order is b (z -1, under its parent), a, c, d, and touches go the
  // other way. With a at z 1 its whole subtree comes after d, giving d, b, a, c. No frame runs
  // between SetZ and Press, so the new order can't wait for one.
  EXPECT_EQ(HeardOfATap(), "dcab");
  a->SetZ(1);
  Input::Get().Press({1, 1});
  EXPECT_EQ(heard_, "cabd");
}

TEST_F(InputTest, OnlyClaimersHearTheRestAndASwallowerHidesWhatIsBehind) {
  Listen(Stage(), "a", 0, true);
  Node* b = Listen(Stage(), "b", 1, true);
  Listen(Stage(), "c", 2, true, false);
  Listen(Stage(), "d", 3, false);
  Drag({1, 1}, {2, 2}, 1);
  // d hears the start but doesn't claim, so it gets no more. c claims and lets the touch through,
  // b claims and swallows it, and a hears nothing. Once b is paused the touch reaches a.
  EXPECT_EQ(std::exchange(heard_, {}), "dcbc~b~c.b.");
  b->SetPaused(true);
  EXPECT_EQ(HeardOfATap(), "dcac.a.");
}

TEST_F(InputTest, ATouchEndsSilentlyForARemovedNodeAndIsCancelledByASceneChange) {
  Listen(Stage(), "a", 0, true);
  Node* b = Listen(Stage(), "b", 1, true, false);
  Press({1, 1});
  // b had claimed the touch, yet gets neither a cancel nor the move. a is still there when the
  // scene changes, so it gets a cancel, and the later Release reaches nobody.
  b->RemoveFromParent();
  Move({2, 2});
  Show(Create<Scene>());
  Release();
  EXPECT_EQ(heard_, "baa~a!");
}

// A window on its way out: nothing inside it answers, a drag begun before ends inside it as a cancel, and the window
// itself still takes and swallows every touch.
TEST_F(InputTest, AHolderKeepsTouchesFromItsSubtreeButNotFromItself) {
  Listen(Stage(), "u", 0, true);
  Node* window = Listen(Stage(), "w", 1, true);
  Node* panel = Listen(*window, "p", 1, true, false);
  Listen(*panel, "b", 1, true, false);
  Press({1, 1});
  EXPECT_EQ(std::exchange(heard_, {}), "bpw");
  window->HoldTouches(true);
  Move({2, 2});
  Release();
  // The move is heard by w alone. b and p get '!' where their '.' would have been, ahead of w's
  // own end as in an ordinary release. u stays silent throughout, hidden by w.
  EXPECT_EQ(std::exchange(heard_, {}), "w~b!p!w.");
  EXPECT_EQ(HeardOfATap(), "ww.");
  window->HoldTouches(false);
  EXPECT_EQ(HeardOfATap(), "bpwb.p.w.");
}

TEST_F(InputTest, ATouchKnowsWhereItWasAndFingersAreApart) {
  Touch last;
  Stage().AddTouchListener(
      {.began = [](const Touch&) { return true; }, .moved = [&](const Touch& touch) { last = touch; }});
  Press({10, 10});
  Move({20, 10});
  // A second finger, with number 1, lands between two moves of the first. Delta is still counted
  // from the first finger's last place: (25, 12) less (20, 10) is (5, 2).
  Input::Get().Press({500, 500}, 1);
  Move({25, 12});
  EXPECT_EQ(last.start, Vec2(10, 10));
  EXPECT_EQ(last.Delta(), Vec2(5, 2));
}

TEST_F(InputTest, TheBackKeyGoesFrontToBackUntilConsumed) {
  for (const char name : {'a', 'b', 'c'}) {
    Stage().Add<Node>()->SetBackKeyHandler([this, name] {
      heard_ += name;
      if (name == 'b') Input::Get().ConsumeKey();
    });
  }
  Stage().SetAccelerationHandler([this](const Acceleration& by) { heard_ += std::to_string(static_cast<int>(by.y)); });
  // Return must not reach the back key handlers, or letters would be heard twice. Back goes to c,
  // then b, which consumes it before a.
  PressKey(Key::Return);
  PressKey(Key::Back);
  Input::Get().Accelerate({0, 2, 0});
  EXPECT_EQ(heard_, "cb2");
}

TEST_F(InputTest, TheTextFocusTakesTheKeyboardUntilATouchElsewhere) {
  struct Field final : TextReceiver {
    void OnText(std::string_view text) override { typed += text; }
    void OnComposition(std::string_view) override {}
    void OnKey(Key) override { typed += "<key>"; }
    void OnFocusLost() override { typed += "<lost>"; }
    std::string typed;
  } field;
  Stage().SetBackKeyHandler([] { ADD_FAILURE(); });
  // The rectangle is the field's own area: the tap at (10, 10) is inside and keeps the focus, the
  // one at (60, 10) is outside and ends it. Until then the back key goes to the field and not to
  // the stage's handler, which would fail the test.
  Input::Get().SetTextFocus(field, {0, 0, 50, 50});
  Tap({10, 10});
  Execute("type two words");
  Execute("key back");
  Tap({60, 10});
  Type("ignored");
  EXPECT_EQ(field.typed, "two words<key><lost>");
}

TEST_F(InputTest, TargetsAreOnlyWhatCanBeSeen) {
  WritePicture("folder/coin.png", {10, 10});
  auto* window = Stage().Add<Node>({.at = {100, 100}, .size = {50, 50}});
  window->SetClipsToBounds(true);
  auto* coin = window->Add<Sprite>({.at = {50, 25}}, "folder/coin.png");
  // The coin spans x from 145 to 155, but the window clips at 150, so 5 of its 10 units are left.
  // The point tested below, x = 152, is on the coin but outside the window.
  EXPECT_EQ(Execute("tree").output, "    picture=\"folder/coin.png\" box=145,120,5,10\n");
  EXPECT_EQ(Find("coin.png"), coin);
  EXPECT_FALSE(coin->IsHit({152, 125}));
  for (const Placement& hidden : {Placement{.at = {56, 25}}, Placement{.opacity = 0}, Placement{.visible = false}}) {
    // Undoes the round before, so that a single cause hides the coin each time. At x = 56 its left
    // edge is at 51, just past the window's 50.
    coin->Place({.at = {25, 25}, .opacity = kOpaque, .visible = true});
    coin->Place(hidden);
    EXPECT_FALSE(Sees("coin.png"));
  }
  // The layer is as tall as the stage, 640, so at -640 it only touches the lower edge.
  Stage().Add<Layer>({.at = {0, -640}, .name = "Parked"});
  EXPECT_FALSE(Sees("Parked"));
}

}  // namespace
}  // namespace engine
