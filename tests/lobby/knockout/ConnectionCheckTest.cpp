// The bracket's ten-second look at the room connection, counted in frames. While the servers' word is on its way the
// test lets only the network's handlers run, so that no game time passes: where in the check's period the final is
// decided, and where the room is gone, is the test's choice and not the machine's speed.
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/Wiring.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/knockout/EightMatchView.h"
#include "net/room/ServerSocket.h"
#include "net/socket/NcSocketApi.h"
#include "social/challenge/ChallengeLayer.h"
#include "tests/desk/online/OnlineDeskTest.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

constexpr char kRoom[] = "knockout-macao";
constexpr char kLost[] = "The connection to the room was lost.";
constexpr char kLostTag[] = "Modal_Msg_AutoGameFail";
constexpr char kOver[] = "The knockout is over";
constexpr int kCheckFrames = 10 * engine::kFramesPerSecond;

class KnockoutConnectionCheckTest : public OnlineDeskTest {
 protected:
  KnockoutConnectionCheckTest() {
    LaunchSteps unused;
    WireLayers(unused);
    // The robot breaks and pots the black. The other tables play on slowly, so that the final waits for the test.
    for (const char* control : {"robots on", "robot-wait 0", "robot-skill 1000", "pace 1", "knockout-pace 5",
                                "breaker 1", "layout 0 10 8  8 26 12  9 -20 0"})
      servers_.Control(control);
  }

  static EightMatchLayer* Knockout() { return EightMatchLayer::Running(); }
  static bool ShowsBracket() { return Knockout() && Knockout()->View().IsVisible(); }
  // Whether the bracket shows the final's result; a bracket that has closed fails the test.
  static bool FinalShown() {
    const EightMatchLayer* knockout = Knockout();
    if (!knockout) throw std::runtime_error("the knockout's bracket closed");
    return knockout->View().IsFinalShown();
  }
  static bool RoomGone() {
    const ServerSocket* room = CurrentRoomSocket();
    return !room || !room->IsConnected();
  }

  // The network's handlers, and nothing else, until `done`. The wait on the clock only bounds a failure.
  static void PumpUntil(const std::function<bool()>& done, const char* what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error(std::string("waited in vain: ") + what);
      NCLIB::NcPumpEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // From the room to the first-round loss's result panel.
  void LoseTheFirstRound() {
    LogIn();
    Rooms().ConnectServerSocket(kRoom, ServerSocketType::Normal, 0);
    Await([] { return ShowsBracket(); });
    Await([] { return NetGameDesk::Running() != nullptr; });
    Await([this] { return Find(KnockoutWindow::kResultPanelName) != nullptr; });
    RunSeconds(2);
  }

  // Back to the bracket; the frame on which it shows is where the check's period begins.
  void ViewTheBracket() {
    Tap("EightBalance_View_Bt");
    for (int frame = 0; frame < 120 && !ShowsBracket(); ++frame) RunFrames();
    ASSERT_TRUE(ShowsBracket());
  }

  // Frames one by one, and whether the dialog that tells of the lost room opened on any of them. It drops in, so it is
  // known by its opening before its text can be seen.
  static bool LostIsOpen() { return ModalManager::getInstance()->GetModalLayer(kLostTag) != nullptr; }
  bool ToldLostWithin(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      if (LostIsOpen() || Find(kLost)) return true;
    }
    return false;
  }
};

// The room closed while the result panel was up, so the bracket hears of it only from the check.
TEST_F(KnockoutConnectionCheckTest, TellsOfARoomLostBeforeTheFinalAtTheEndOfItsPeriod) {
  LoseTheFirstRound();
  servers_.Cut(me_.id, "room");
  PumpUntil(RoomGone, "the room to close");
  ViewTheBracket();
  ASSERT_FALSE(FinalShown());
  EXPECT_FALSE(ToldLostWithin(kCheckFrames - 2));
  EXPECT_TRUE(ToldLostWithin(4));
  EXPECT_TRUE(Until(kLost));
}

// The room closes behind the decided final, two seconds before the check is due and within the final's message.
TEST_F(KnockoutConnectionCheckTest, SaysNothingOverTheFinalsMessage) {
  // The robots play the other tables on the servers' clock, so the final waits for the test, however slow the machine.
  servers_.Control("hold-finals 1");
  LoseTheFirstRound();
  ViewTheBracket();
  RunFrames(kCheckFrames - 2 * engine::kFramesPerSecond);
  ASSERT_FALSE(FinalShown());

  servers_.Control("hold-finals 0");
  servers_.Control("pace 0");
  servers_.Control("knockout-pace 0");
  PumpUntil(FinalShown, "the final's result");
  servers_.Cut(me_.id, "room");
  PumpUntil(RoomGone, "the room to close");

  EXPECT_FALSE(ToldLostWithin(engine::kFramesPerSecond));
  EXPECT_TRUE(Sees(kOver));
  EXPECT_FALSE(ToldLostWithin(kCheckFrames));
  EXPECT_TRUE(Find("LobbyLayer")) << "the final's message goes on to the lobby";
}

// The game lets the knockout's room connection go and builds a new one, as on the way back from the background. The
// old one says its farewell while the sign-up shows, whether it or the servers end it.
class KnockoutFarewellTest : public OnlineDeskTest {
 protected:
  KnockoutFarewellTest() {
    LaunchSteps unused;
    WireLayers(unused);
  }

  static bool SignUpShows() {
    const EightMatchLayer* knockout = EightMatchLayer::Running();
    const ServerSocket* room = CurrentRoomSocket();
    return knockout && knockout->FindChild(EightMatchLayer::kSignUpName) && room && room->IsConnected();
  }
};

TEST_F(KnockoutFarewellTest, ARoomLetGoClosesBehindTheKnockoutWithoutSendingItToTheLogin) {
  LogIn();
  Rooms().ConnectServerSocket(kRoom, ServerSocketType::Normal, 0);
  Await([] { return SignUpShows(); });

  const engine::Weak<ServerSocket> former = CurrentRoomSocket();
  Rooms().DisConnectServerWithName(kRoom);
  Rooms().ConnectServerSocket(kRoom, ServerSocketType::Normal, 0);
  Await([&] { return !former || !former->IsConnected(); });
  Await([] { return SignUpShows(); });
  RunSeconds(2);
  EXPECT_TRUE(SignUpShows());

  // Its own room's close still sends it back.
  servers_.Cut(me_.id, "room");
  Await([] { return !EightMatchLayer::Running(); });
}

// A friend's challenge accepted over the sign-up takes the player into a second room, while the knockout's room stays
// open behind it: that room's server has no say in the other's connections, and the knockout does not go to the login.
TEST_F(KnockoutFarewellTest, AChallengeAcceptedOverTheSignUpKeepsTheKnockoutsRoom) {
  constexpr char kRich[] = R"({"coins": 100000, "experience": 20000})";
  constexpr char kDuel[] = "duel-london";
  LogIn(kRich);
  Rooms().ConnectServerSocket(kRoom, ServerSocketType::Normal, 0);
  Await([] { return SignUpShows(); });

  Player bob(servers_, "Bob", kRich);
  bob.Send(MPMSG::MsgFFA{
      .challenge = {.challengerName = bob.info.name, .targetName = UserDoc().getuserInfo().name, .room = kDuel}});
  const auto popUp = [] { return ModalManager::getInstance()->Find<ChallengeLayer>(ChallengeLayer::kTag); };
  Await([&] { return popUp() && popUp()->CanTouch(); });
  // Bob's blocking wait would hold the answer back until the login server has had it.
  const StandIn::Mark accepted = servers_.JournalMark();
  Tap("Accept");
  PumpUntil([&] { return servers_.HasHad(JournalLine("login", MPMSG::MsgId::FFM), accepted); }, "the answer");
  const MPMSG::MsgFFM agreed = bob.Await<MPMSG::MsgFFM>();

  const StandIn::Mark mark = servers_.JournalMark();
  bob.Send(MPMSG::MsgFFS{.challenge = agreed.challenge, .targetId = me_.id});
  PumpUntil([&] { return servers_.HasHad(JournalLine("room", MPMSG::MsgId::SIT), mark); }, "the seat in the duel");
  ASSERT_NE(Rooms().GetServerWithName(kDuel), nullptr);
  EXPECT_EQ(servers_.Inject(me_.id, "room", Encode(MPMSG::MsgPropsChanged{})), 2);
  RunSeconds(2);
  EXPECT_TRUE(EightMatchLayer::Running() || NetGameDesk::Running()) << "not the login";
  const ServerSocket* knockout = Rooms().GetServerWithName(kRoom);
  EXPECT_TRUE(knockout && knockout->IsConnected());
}

}  // namespace
}  // namespace test
