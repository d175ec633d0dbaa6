// The lobby under real touches, with recorders in place of the room servers and the shop.
#include <gmock/gmock.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/base/TickCount.h"
#include "framework/config/GameConfig.h"
#include "framework/ports/RechargePort.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/rooms/RoomRules.h"
#include "tests/support/ui/UiTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Both ports write into one list, so a test can check at once which calls came, in what order, and
// that no others did. An entry reads like "enter room0 2", the last number being the fee in gems.
struct Recorder final : RoomsPort, RechargePort {
  void ConnectServerSocket(const std::string& room, ServerSocketType, const Value& fee) override {
    calls.push_back(fmt::format("enter {} {}", room, fee.AsInt()));
  }
  void ShowRechargeLayer(RechargeType type, bool tip) override {
    calls.push_back(fmt::format("recharge {} {}", type == RechargeType::Coins ? "coins" : "gems", tip));
  }
  // The remaining answers are those of a player without any room connection.
  void DisConnectAllServer() override {}
  TableConnection* GetLastGameSocket(const std::string&) override { return nullptr; }
  bool bHaveSocketConnect() override { return false; }
  bool bIsLoginInGame() override { return false; }

  std::vector<std::string> calls;
};

class Lobby : public test::UiTest, public testing::WithParamInterface<Size> {
 protected:
  static constexpr float kCardY = 250;
  static constexpr float kModeStripRest = 197;  // The x of the mode cards' strip, on every screen.

  Lobby() : UiTest(GetParam()) {
    Port<RoomsPort>::Wire(&recorder_);
    Port<RechargePort>::Wire(&recorder_);
    // Ticks follow the director's time in milliseconds, so RunSeconds(19) also moves tick-based
    // waits by 19000, however fast the machine is.
    NCLIB::NcSetTickSource([] { return static_cast<std::uint32_t>(Director::Get().GetTime() * 1000); });
    // The tests lean on these numbers: room0 needs 100 coins or a fee of 2 gems, room1 carries the
    // special rules, and room2 asks for experience that the player lacks.
    ListPoolRooms({"level=0,money=100,win=200,diamond=2", "level=1,money=500,line=0,eight=2", "level=2,exp=1098"});
  }

  // One in each of the first cities, named "room0" and so on.
  static void ListPoolRooms(const std::vector<std::string>& texts) {
    std::vector<MPMSG::ServerInfo> rooms;
    std::vector<MPMSG::RoomSettings> settings;
    for (const std::string& text : texts) {
      // The size before the push serves as index: the first text gets city 0 and the name "room0".
      // Room and settings are two records that share only the name, so both must use the same one.
      const auto city = static_cast<RoomCity>(rooms.size());
      const std::string name = fmt::format("room{}", rooms.size());
      rooms.push_back({.name = name, .type = RoomTypeOf(RoomMode::Pool), .state = 2});
      settings.push_back({.name = name, .city = city, .settings = text});
    }
    GameData().SetServerRooms(rooms);
    GameData().SetRoomSettings(settings);
  }

  // Each call builds a new lobby scene, so a second Arrive in a test shows what outlives the
  // first.
  void Arrive() {
    Show(LobbyLayer::scene(true, false));
    RunSeconds(1.5f);
  }

  void TapAndSettle(std::string_view target) {
    Tap(target);
    RunSeconds(1.2f);
  }

  void OpenPoolRooms() {
    Arrive();
    TapAndSettle("ModeCard_1v1");
  }

  // A negative distance moves the strip to the left, towards later rooms.
  void Swipe(float by) {
    Drag({Middle(), kCardY}, {Middle() + by, kCardY});
    Settle();
  }

  float StripX() { return Find("ModeCard_snook")->GetParent()->GetParent()->GetParent()->GetX(); }
  // The button's tag is the selected room's place in the list. Call this only while a card is
  // showing, since the result of Find is used unchecked.
  int SelectedRoom() { return Find("btncard")->GetTag(); }
  static float Middle() { return DesignCenter().x; }

  Recorder recorder_;
};

TEST_P(Lobby, SixteenPointsOfMovementMakeADragAndFifteenATap) {
  Arrive();
  Drag({200, kCardY}, {184, kCardY}, 16);
  RunSeconds(1);
  EXPECT_FALSE(Find("btncard"));
  EXPECT_LT(StripX(), kModeStripRest);

  // One point less is still a tap on the card under the finger, which opens the mode's rooms.
  Drag({200, kCardY}, {185, kCardY}, 15);
  RunSeconds(1);
  EXPECT_TRUE(Sees("btncard"));
}

TEST_P(Lobby, TheStripGivesALittleAtItsEndAndFliesOnOnlyAfterAFlick) {
  Arrive();
  Press({100, kCardY});
  // The first move, of 20 points, only turns the touch into a drag; the strip follows from there.
  Move({120, kCardY});
  Move({220, kCardY});
  // Past its end the strip follows at a fifth of the finger's way: 100 points from 120 to 220 give
  // 20. At 900 a fifth would be 156, but the give stops at 50.
  EXPECT_FLOAT_EQ(StripX(), kModeStripRest + 20);
  Move({900, kCardY});
  EXPECT_FLOAT_EQ(StripX(), kModeStripRest + 50);
  Release();
  Settle();
  EXPECT_NEAR(StripX(), kModeStripRest, 0.01);

  const auto dragAndHold = [this](float seconds) {
    const float start = StripX();
    Press({500, kCardY});
    Move({480, kCardY});
    Move({400, kCardY});
    RunSeconds(seconds);
    Release();
    Settle();
    return start - StripX();
  };
  EXPECT_NEAR(dragAndHold(1.7f), 80, 0.01);
  // A short hold leaves speed in the strip: 100 points from press to release in about half a
  // second is 200 a second, and 0.2 seconds of that add 40 to the 80 already dragged. After the
  // hold of 1.7 seconds nothing is added.
  EXPECT_NEAR(dragAndHold(0.45f), 80 + 100 / 0.5 * 0.2, 2);
}

TEST_P(Lobby, RoomsSnapToACardWhoseRulesShowAndWhichIsRemembered) {
  OpenPoolRooms();
  Swipe(-70);
  // A swipe of 70 falls back to the same card, while one of 110 goes on to the next.
  EXPECT_EQ(SelectedRoom(), 0);
  EXPECT_FALSE(Find("No aiming line"));
  Swipe(-110);
  EXPECT_EQ(SelectedRoom(), 1);
  EXPECT_NEAR(Find("btncard")->GetWorldBox().Center().x, Middle(), 0.01);
  EXPECT_TRUE(Sees("No aiming line"));
  EXPECT_TRUE(Sees("Call the pocket on every shot"));

  // A tap on a card beside the middle one must not enter its room.
  Tap(Vec2(Middle() - 320, kCardY));
  EXPECT_THAT(recorder_.calls, IsEmpty());

  Swipe(-450);
  Swipe(-450);
  EXPECT_EQ(SelectedRoom(), 2);
  TapAndSettle("lb_back");
  EXPECT_FALSE(Find("lb_back"));
  TapAndSettle("ModeCard_1v1");
  EXPECT_EQ(SelectedRoom(), 2);

  // The remembered place, 2, no longer exists in a list of two, so the last room is selected. The
  // new lobby also opens straight on the rooms, with no mode card tapped.
  ListPoolRooms({"level=0", "level=1"});
  Arrive();
  EXPECT_EQ(SelectedRoom(), 1);
}

TEST_P(Lobby, WithoutRoomsTheStripIsEmptyAndHarmless) {
  ListPoolRooms({});
  OpenPoolRooms();
  Swipe(-300);
  EXPECT_FALSE(Find("btncard"));
  EXPECT_FALSE(Find("text"));
  TapAndSettle("lb_back");
  EXPECT_TRUE(Sees("ModeCard_1v1"));
}

TEST_P(Lobby, TooFewCoinsAndGemsLeadToTheRechargeWindowAndNoRoom) {
  // One coin short of room0's 100. Two gems equal the fee, and that is not enough for the offer,
  // which needs more than the fee.
  UserDoc().LocAddUserCoin(99);
  UserDoc().LocAddUserProp(prop::kGems, 2);
  OpenPoolRooms();
  TapAndSettle("btncard");
  EXPECT_THAT(recorder_.calls, ElementsAre("recharge coins true"));
  EXPECT_EQ(Modals().getModalCount(), 0);
}

TEST_P(Lobby, TheGemOfferOutlivesANewRoomListButNotTheGems) {
  UserDoc().LocAddUserProp(prop::kGems, 3);
  OpenPoolRooms();
  TapAndSettle("btncard");
  TapAndSettle("Cancel");
  TapAndSettle("btncard");
  // The third gem goes while the offer is open, so OK must look at the gems again: two no longer
  // do, and no room is entered.
  UserDoc().LocAddUserProp(prop::kGems, -1);
  TapAndSettle("OK");
  EXPECT_THAT(recorder_.calls, IsEmpty());

  UserDoc().LocAddUserProp(prop::kGems, 1);
  TapAndSettle("btncard");
  // The new list has no fee for room0, yet the entry below still carries 2, the fee that the open
  // offer named.
  ListPoolRooms({"level=0"});
  TapAndSettle("OK");
  EXPECT_THAT(recorder_.calls, ElementsAre("enter room0 2"));
}

TEST_P(Lobby, ALockedRoomNamesItsLevelAndASilentOneTimesOut) {
  UserDoc().LocAddUserCoin(100);
  OpenPoolRooms();
  Tap("btncard");
  // The recorder never answers the entry, so the loading window stays until its own time limit,
  // which lies beyond 19 seconds.
  RunSeconds(19);
  EXPECT_TRUE(Sees("load_entercity"));
  EXPECT_TRUE(Until("MODEAL_TAG_TIP_REGINVALID"));
  RunSeconds(3);
  EXPECT_EQ(Modals().getModalCount(), 0);

  Swipe(-450);
  Swipe(-450);
  Tap("btncard");
  EXPECT_TRUE(Until("MODEAL_TAG_TIP_ENTERROOMFAILED"));
  // The single entry is room0's, with fee 0 because 100 coins were enough. The locked room was
  // refused without a call.
  EXPECT_THAT(recorder_.calls, ElementsAre("enter room0 0"));
}

TEST_P(Lobby, TheRatingIsAskedAfterAWinOnceADayUntilItIsAnswered) {
  const auto asks = [this] {
    Arrive();
    return Find("MODEAL_TAG_EVALUATIONFRAME") != nullptr;
  };
  // Clearing the saved setting stands for a new day. It brings the question back after "Maybe
  // later" but not after "No, thanks".
  const auto nextDay = [] { Settings::Get().Save("bShowEvaluation", 0); };
  EXPECT_FALSE(asks());
  GameConfig::getInstance()->setbLastWin(true);
  ASSERT_TRUE(asks());
  Screenshot("rating");
  TapAndSettle("Maybe later");
  EXPECT_FALSE(asks());
  nextDay();
  ASSERT_TRUE(asks());
  TapAndSettle("No, thanks");
  nextDay();
  EXPECT_FALSE(asks());
}

TEST_P(Lobby, TheSurveyOpensByItselfOnceAfterARoom) {
  GameConfig::getInstance()->setbHaveAnsition(true);
  OpenPoolRooms();
  // The flag alone opens nothing on the first visit, which ends in the pool rooms. The next
  // arrival shows the survey, the one after does not, and the button still opens it at will.
  EXPECT_FALSE(Find("FeedBackLayer"));
  Arrive();
  EXPECT_TRUE(Sees("FeedBackLayer"));
  Arrive();
  EXPECT_FALSE(Find("FeedBackLayer"));
  TapAndSettle("lb_qus");
  EXPECT_TRUE(Sees("FeedBackLayer"));
}

TEST_P(Lobby, TheFreeCoinsCountDownToNothing) {
  const std::int64_t now = GameConfig::getInstance()->GetServerTime();
  // The half hour is made to have begun so long ago that 65 seconds are left. Arrive uses up 1.5
  // of them, and the label then reads 01:04.
  GameData().SetSubsidy(fmt::format("{},500,1000", now - 30 * 60 + 65), 0);
  Arrive();
  EXPECT_TRUE(Sees("01:04"));
  RunSeconds(65);
  EXPECT_TRUE(Sees("lb_free_coins"));
  EXPECT_FALSE(Find("lb_countdown"));
}

TEST_P(Lobby, TheBackKeyAsksAndThenNeedsTwoQuickPressesToExit) {
  Arrive();
  // The first press opens the question. The others come 2.5 seconds apart, too slow to count as a
  // pair, so the game goes on.
  for (int press = 0; press < 3; ++press) {
    PressKey(Key::Back);
    RunSeconds(2.5f);
  }
  EXPECT_TRUE(Sees("MODEAL_TAG_GAMEEXICT"));
  EXPECT_FALSE(Director::Get().HasEnded());
  PressKey(Key::Back);
  PressKey(Key::Back);
  EXPECT_TRUE(RunUntil([] { return Director::Get().HasEnded(); }));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lobby, testing::Values(Size(960, 640), Size(1136, 640)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
