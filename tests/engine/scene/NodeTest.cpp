/*
 * Checks the tree of nodes: geometry, cascading colour, the enter and exit hooks, actions and
 * timers, and who owns what. Witness nodes write each hook and their own destruction into a list
 * held by the test, so the order of events can be compared exactly. EachStep gives an action that
 * never ends by itself, which shows when actions are stepped, paused or dropped. Several tests
 * remove or replace something from inside its own callback, and the last one counts live objects
 * to find any left behind.
 */
#include <gmock/gmock.h>

#include "engine/render/TextureCache.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Events = std::vector<std::string>;
using NodeTest = test::EngineTest;

// The list is held by reference and written to even by the destructor, so it must outlive the
// node.
class Witness : public Node {
 public:
  Witness(std::string name, Events& events) : events_(events) { SetName(name); }
  ~Witness() override { Note("gone"); }

 protected:
  void OnEnter() override { Note("enter"); }
  void OnEnterFinished() override { Note("entered"); }
  void OnExitStarted() override { Note("leaving"); }
  void OnExit() override { Note("exit"); }

 private:
  void Note(const char* what) { events_.push_back(GetName() + ' ' + what); }

  Events& events_;
};

// Calls back every frame, for ever.
class EachStep : public Action {
 public:
  explicit EachStep(Callback step) : step_(std::move(step)) {}
  void Start(Node&) override {}
  void Step(float) override { step_(); }
  bool IsDone() const override { return false; }

 private:
  Callback step_;
};

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchor) {
  auto* parent = Stage().Add<Node>({.at = {100, 50}, .scale = 2});
  auto* node = parent->Add<Node>({.at = {10, 20}, .anchor = anchor::kLeft, .size = {40, 10}, .rotation = 90});
  // The anchor is the middle of the left edge, so (40, 5) is 40 to its right. A clockwise quarter
  // turn makes that 40 down: (10, 20 - 40) in the parent, doubled and moved by (100, 50) to (120,
  // 10).
  EXPECT_LT(node->ToWorld({40, 5}).DistanceTo({120, 10}), 1e-3);
  EXPECT_LT(node->ToLocal({130, 90}).DistanceTo({0, 10}), 1e-3);
  EXPECT_NEAR(node->GetBoundingBox().height, 40, 1e-3);
  // (125, 20) is (35, 7.5) inside the 40 by 10 node. (135, 20) is (35, 12.5), past its height.
  EXPECT_TRUE(node->IsHit({125, 20}));
  EXPECT_FALSE(node->IsHit({135, 20}));

  node->Place({.at = {0, 0}, .anchor = anchor::kBottomLeft, .rotation = 0});
  node->SetSkew({45, 0});
  // A skew of 45 degrees pushes the top edge right by the height, so 40 + 10 = 50.
  EXPECT_NEAR(node->GetBoundingBox().MaxX(), 50, 1e-3);
  // A scale of 0 can't be inverted to find a local point, so even the node's own origin must count
  // as a miss.
  node->SetScale(0);
  EXPECT_FALSE(node->IsHit({100, 50}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
  // The layer is 1136 by 640. Halved about its middle it moves in by a quarter of each side: 10 +
  // 284 = 294 and 160.
  EXPECT_EQ(Stage().Add<Layer>({.at = {10, 0}, .scale = 0.5})->GetBoundingBox(), Rect(294, 160, 568, 320));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereAsked) {
  auto* top = Stage().Add<Node>({.color = color::kRed, .opacity = 102});
  auto* middle = top->Add<Node>({.opacity = 51});
  auto* leaf = middle->Add<Node>();
  top->SetCascadeOpacity(true);
  // 51 * 102 / 255 = 20.4, shown as 20. The leaf stays opaque white because middle doesn't pass
  // its opacity on. Each level has to ask for itself, so red reaches the leaf only once both
  // cascade.
  EXPECT_EQ(middle->GetDisplayedColor(), Color(255, 255, 255, 20));
  EXPECT_EQ(leaf->GetDisplayedColor(), color::kWhite);
  top->SetCascadeColor(true);
  middle->SetCascadeColor(true);
  EXPECT_EQ(leaf->GetDisplayedColor(), color::kRed);
}

TEST_F(NodeTest, HooksRunAtOnceOnARunningScene) {
  Events events;
  auto parent = Create<Witness>("parent", events);
  parent->Add<Witness>({}, "child", events);
  // The exchange gives away the only reference held here, so removal destroys both nodes. Children
  // enter before their parent but leave after it. The parent's "gone" comes first because a
  // derived destructor runs before the base that holds the children.
  Stage().AddChild(std::exchange(parent, nullptr))->RemoveFromParent();
  EXPECT_THAT(events, ElementsAre("child enter", "parent enter", "child entered", "parent entered", "parent leaving",
                                  "child leaving", "parent exit", "child exit", "parent gone", "child gone"));
}

TEST_F(NodeTest, ATransitionHoldsBackEnterFinishedAndInput) {
  Events events;
  Stage().Add<Witness>({}, "old", events);
  const auto next = Create<Scene>();
  next->Add<Witness>({}, "new", events);
  next->SetBackKeyHandler([&] { events.push_back("back"); });
  events.clear();
  Director::Get().ReplaceScene(next, Transition::ZoomFlip());
  RunFrames();
  EXPECT_EQ(RunningScene(), next.Get());
  // A node added in the middle of the change enters at once, but has its "entered" held back with
  // the others.
  next->Add<Witness>({}, "late", events);
  // These make 17 frames of the change, and the next one ends it. The back key in between goes
  // unheard.
  RunFrames(16);
  PressKey(Key::Back);
  EXPECT_TRUE(Director::Get().IsChangingScene());
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("old leaving", "new enter", "late enter"));
  RunFrames();
  EXPECT_FALSE(Director::Get().IsChangingScene());
  EXPECT_THAT(events, ElementsAre("old exit", "old gone", "new entered", "late entered"));
  // The scene is still running when this test's list goes, so its witnesses are destroyed while
  // they can still write to it.
  next->RemoveAllChildren();
}

TEST_F(NodeTest, RemovalWithoutCleanupOnlyPausesActionsAndTimers) {
  int calls = 0;
  const auto node = Create<Node>();
  node->RunAction(Create<EachStep>([&] { ++calls; }));
  node->EveryFrame("count", [&] { ++calls; });
  for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes, Cleanup::No}) {
    RunFrames(5);
    Stage().AddChild(node);
    RunFrames();
    node->RemoveFromParent(cleanup);
  }
  // The first two rounds each give one action step and one timer call in their single frame on the
  // stage, 4 in all. The 5 frames off the stage add nothing, and the clean-up of the second round
  // leaves the third with nothing to run.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(node->GetActionCount(), 0);
}

TEST_F(NodeTest, AnActionMayStopItselfAndStartAnother) {
  auto* node = Stage().Add<Node>();
  int laterSteps = 0;
  const auto handOver = [&] {
    node->StopActionByTag(7);
    node->RunAction(Create<EachStep>([&] { ++laterSteps; }), 8);
  };
  node->RunAction(Create<EachStep>(handOver), 7);
  RunFrames(3);
  // The hand-over happens in the first frame, and the new action is first stepped in the second,
  // so three frames give 2 steps.
  EXPECT_EQ(laterSteps, 2);
  EXPECT_FALSE(node->FindAction(7));
  EXPECT_TRUE(node->FindAction(8));
}

TEST_F(NodeTest, ACallbackMayRemoveItsOwnWindow) {
  const Weak<Node> window = Stage().Add<Node>();
  bool aliveAfterRemoval = false;
  // The timer belongs to a child of the window. Were the window freed on removal, the callback
  // would be destroyed while it runs, so it lives until the frame is over.
  window->Add<Node>()->After(0, [&] {
    window->RemoveFromParent();
    aliveAfterRemoval = window != nullptr;
  });
  auto late = WhileAlive(window, [] { ADD_FAILURE(); });
  RunFrames();
  EXPECT_TRUE(aliveAfterRemoval);
  EXPECT_FALSE(window);
  late();
}

TEST_F(NodeTest, AThousandSceneChangesLeaveNothingBehind) {
  WritePicture("tile.png", {4, 4});
  const int objectsBefore = Object::LiveCount();
  for (int i = 0; i < 1000; ++i) {
    const auto scene = Create<Scene>();
    auto* sprite = scene->Add<Layer>()->Add<Sprite>({}, "tile.png");
    // The sprite keeps its texture, while the next round has to load the picture again. This also
    // leaves the cache empty for the count at the end.
    TextureCache::Get().Remove("tile.png");
    // Each holds its own node, which only the clean-up can undo.
    sprite->RunAction(Create<EachStep>([held = Ref<Node>(sprite)] {}));
    sprite->EveryFrame("hold", [held = Ref<Node>(sprite)] {});
    scene->ListenForTouches();
    Press({1, 1});
    Director::Get().ReplaceScene(scene, i % 2 ? Transition::ZoomFlip() : Transition());
    // More than the 18 frames a ZoomFlip takes, so each change is over before the next begins.
    RunFrames(20);
    if (i % 250 == 0) Capture();
  }
  Show(Create<Scene>());
  constexpr int kRenderersWhitePixel = 1;
  EXPECT_LE(Object::LiveCount(), objectsBefore + kRenderersWhitePixel);
  EXPECT_EQ(TextureCache::Get().GetCount(), 0u);
}

}  // namespace
}  // namespace engine
