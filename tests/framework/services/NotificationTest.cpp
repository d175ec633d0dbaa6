/*
 * Proves who hears a posted notification and in what order, and that a Singleton starts its object
 * once. Handlers append what they hear to heard_, so one string shows both the receivers and their
 * order.
 */
#include "framework/core/Notification.h"
#include "framework/core/Singleton.h"
#include "tests/support/engine/EngineTest.h"

namespace {

constexpr char kName[] = "Notification_Test";

struct Listener : Notification {
  explicit Listener(std::function<void(const engine::Value&)> handler) : handle(std::move(handler)) {
    AddObNotification(kName);
  }
  void OnNotification(const std::string&, const engine::Value& value) override { handle(value); }

  std::function<void(const engine::Value&)> handle;
};

// Listening takes both halves: the node can be on the stage, and the Listener half registers in
// its constructor.
struct Observer : engine::Node, Listener {
  using Listener::Listener;
};

class NotificationTest : public test::EngineTest {
 protected:
  auto Note(std::string who) {
    return [this, who](const engine::Value& value) { heard_ += who + value.AsString() + " "; };
  }

  std::string heard_;
};

TEST_F(NotificationTest, ReachesListeningNodesOnStageInOrderOfConstruction) {
  const auto first = engine::Create<Observer>(Note("first"));
  const auto offStage = engine::Create<Observer>(Note("off stage"));
  const Listener notANode(Note("no node"));
  Stage().Add<Observer>({}, Note("second"));
  // first goes on stage after second but was built before it, and so it hears first.
  Stage().AddChild(first);
  auto* deaf = Stage().Add<Observer>({}, Note("deaf"));
  deaf->AddObNotification(kName);
  // The constructor had registered it already, yet one removal undoes both registrations.
  deaf->RemoveObNotification(kName);

  PushNotification("Notification_Other");
  PushNotification(kName, 7);
  EXPECT_EQ(heard_, "first7 second7 ");
}

TEST_F(NotificationTest, AHandlerMayDestroyCreateAndPost) {
  Stage()
      .Add<Observer>({},
                     [&](const engine::Value&) {
                       // The handler removes the victim and itself while Outer is still on its
                       // way, so neither hears anything more. The new node hears Inner, posted
                       // after it was made, but not Outer; last hears Inner first because it is
                       // posted from within.
                       Stage().RemoveChildByName("victim");
                       Stage().RemoveChildByName("handler");
                       Stage().Add<Observer>({}, Note("new"));
                       PushNotification(kName, "Inner");
                     })
      ->SetName("handler");
  Stage().Add<Observer>({}, Note("victim"))->SetName("victim");
  Stage().Add<Observer>({}, Note("last"));

  PushNotification(kName, "Outer");
  EXPECT_EQ(heard_, "lastInner newInner lastOuter ");
}

TEST(Singleton, InitDataRunsOnceAndMayAskForTheInstance) {
  struct Service : Singleton<Service> {
    // Asking for the instance from within InitData() must find it already in place, or it would
    // start again without end.
    void InitData() override { ++getInstance()->starts; }
    int starts = 0;
  };
  Service::getInstance();
  EXPECT_EQ(Service::getInstance()->starts, 1);
}

}  // namespace
