// A player who is out of the knockout watches a table of the bracket and comes back to it. The profile card, which
// asks to watch, is not here yet, so the test asks in its place.
#include "app/Wiring.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/knockout/EightMatchView.h"
#include "net/room/ServerSocket.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

constexpr char kRoom[] = "knockout-macao";

class KnockoutWatchTest : public OnlineDeskTest {
 protected:
  KnockoutWatchTest() {
    LaunchSteps unused;
    WireLayers(unused);
    // The robot breaks and pots the black; the other tables play on at their usual pace.
    for (const char* control :
         {"robots on", "robot-wait 0", "robot-skill 1000", "breaker 1", "layout 0 10 8  8 26 12  9 -20 0"})
      servers_.Control(control);
  }

  static EightMatchLayer* Knockout() { return EightMatchLayer::Running(); }
  static bool ShowsBracket() { return Knockout() && Knockout()->View().IsVisible(); }

  // A user at a first-round table whose game runs, and who is not the player.
  MPMSG::UserId SomeoneToWatch() const {
    const ServerSocket* room = CurrentRoomSocket();
    for (int table = 1; room && table < 4; ++table) {
      const auto* first = room->GetUserInfoWithLoc(table, 0, GameData().GetCurTableId());
      const auto* second = room->GetUserInfoWithLoc(table, 1, GameData().GetCurTableId());
      if (first && second && first->result == second->result) return first->userId;
    }
    return 0;
  }
};

TEST_F(KnockoutWatchTest, ALoserWatchesARunningTableAndReturnsToTheBracket) {
  LogIn();
  Rooms().ConnectServerSocket(kRoom, ServerSocketType::Normal, 0);
  Await([] { return ShowsBracket(); });
  Await([] { return NetGameDesk::Running() != nullptr; });
  Await([this] { return Find(KnockoutWindow::kResultPanelName) != nullptr; });
  RunSeconds(2);
  Tap("EightBalance_View_Bt");
  Await([] { return ShowsBracket() && Knockout()->View().IsObsolete(); });

  const MPMSG::UserId watched = SomeoneToWatch();
  ASSERT_NE(watched, 0u);
  CurrentRoomSocket()->QuickObserver(watched);
  Await([] {
    const GameSocket* table = Rooms().GetLastGameSocket(kRoom);
    return NetGameDesk::Running() && table && table->IsWatching();
  });
  RunSeconds(2);
  Screenshot("knockout-watching");

  Tap("DeskBack");
  RunSeconds(1);
  Tap("Bt_Exit");
  Await([] { return ShowsBracket(); });
  EXPECT_FALSE(NetGameDesk::Running());
}

}  // namespace
}  // namespace test
