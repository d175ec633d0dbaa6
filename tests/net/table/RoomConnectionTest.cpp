/*
 * Plays the server's side to room connections by hand and checks what they send back, what they
 * announce and whom the registry still knows. Open makes most of them: it stops after the player's
 * data arrived and before the room accepts, so a test can choose what comes next. A connection
 * made that way stands outside the registry; the test of a lost seat goes through Rooms() instead,
 * because there the registering and the delayed deletion are the subject.
 */
#include "engine/core/OutsideWork.h"
#include "tests/net/table/Scripted.h"
#include "tests/support/data/DataTest.h"

namespace test {
namespace {

using namespace MPMSG;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr UserId kMe = 7;
constexpr MsgSeatResult kSeated{4, RoomSeatState::Seated};

class RoomConnectionTest : public DataTest {
 protected:
  RoomConnectionTest() {
    ListRooms();
    UserDoc().UpUserInfo(UserInfo{.userId = kMe});
  }

  void Open(const std::string& name, ServerSocketType mode = ServerSocketType::Normal, const engine::Value& value = 0) {
    room_ = engine::Create<Tapped<ServerSocket>>();
    room_->ConnectServer(name);
    room_->StartEnter(mode, value);
    room_->Receive(MsgUIF{{.userId = kMe}});
  }

  UserId PlayerOf(int game, int side, std::uint16_t match) {
    const MatchProgressElem* place = room_->GetUserInfoWithLoc(game, side, match);
    return place ? place->userId : 0;
  }

  engine::Ref<Tapped<ServerSocket>> room_;
};

TEST_F(RoomConnectionTest, ARequestIsWorkedOnceWhenTheRoomAccepts) {
  const wire::Bytes login = Encode(MsgLGN{});
  const struct {
    const char* room;
    ServerSocketType mode;
    int value;
    std::vector<wire::Bytes> sent;
  } cases[] = {
      {"pool", ServerSocketType::Normal, 5, {login, Encode(MsgSIT{.payWithGems = 1})}},
      {"snooker", ServerSocketType::Reenter, 0, {login, Encode(MsgRLG{})}},
      {"knockout", ServerSocketType::Normal, 0, {login, Encode(MsgMCERequest{.signUp = 1}), Encode(MsgSIT{})}},
      {"pool", ServerSocketType::Watch, 9, {}},
  };
  // The second acceptance must add nothing to what was sent. A non-zero value for a normal entry
  // shows up as payWithGems = 1, a knockout signs up before it asks for a seat, and a watcher
  // sends not even a login.
  for (const auto& c : cases) {
    Open(c.room, c.mode, c.value);
    room_->Receive(MsgRoomAccepted{});
    room_->Receive(MsgRoomAccepted{});
    EXPECT_EQ(room_->sent, c.sent) << c.room;
  }
}

// A scripted run waits for the answer to a request, not for whatever the room sends first.
TEST_F(RoomConnectionTest, TheWaitForARequestEndsWithItsAnswerItsRefusalOrTheClose) {
  // Asks about the whole process, not this connection, so a wait left over from one case would
  // show in the next.
  const auto waits = [] { return engine::OutsideWork::Any(engine::OutsideWork::Kind::Awaited); };
  const struct {
    std::vector<wire::Bytes> afterTheSeatIsAskedFor;
    bool waits;
  } cases[] = {
      {{Encode(MsgMatchUserCount{}), Encode(MsgRoomFlags{}), Encode(MsgRER{MsgId::RLG, 1})}, true},
      {{Encode(MsgMatchUserCount{}), Encode(kSeated)}, false},
      {{Encode(MsgRER{MsgId::SIT, 1})}, false},
  };
  for (const auto& c : cases) {
    room_ = engine::Create<Tapped<ServerSocket>>();
    room_->ConnectServer("pool");
    room_->OnConnect();
    room_->StartEnter(ServerSocketType::Normal, 0);
    ASSERT_FALSE(waits());
    room_->Receive(MsgUIF{{.userId = kMe}});
    room_->Receive(MsgRoomFlags{});
    ASSERT_TRUE(waits()) << "for the room's acceptance";
    room_->Receive(MsgRoomAccepted{});
    ASSERT_THAT(room_->sent, ElementsAre(Encode(MsgLGN{}), Encode(MsgSIT{})));
    ASSERT_TRUE(waits()) << "for the seat";
    // A refusal ends the wait only if it names the request: RER for RLG leaves the seat awaited,
    // RER for SIT does not.
    for (const wire::Bytes& message : c.afterTheSeatIsAskedFor) Feed(*room_, message);
    EXPECT_EQ(waits(), c.waits);
    room_->OnClose();
    EXPECT_FALSE(waits());
  }
}

TEST_F(RoomConnectionTest, TheEntryIsReportedOnceInEitherSeatingButNotForAChallenge) {
  auto& entries = Heard("Notification_RoomEnterResult");
  for (const bool freeSeating : {true, false}) {
    GameConfig::getInstance()->setbFreeSitMode(freeSeating);
    Open("pool");
    room_->Receive(MsgRoomEntered{});
    // With free seating it is the seat that completes the entry; with fixed seating MsgRoomEntered
    // does, and the seat that follows adds no second report.
    EXPECT_EQ(entries.size(), freeSeating ? 0u : 1u);
    room_->Receive(kSeated);
    EXPECT_EQ(std::exchange(entries, {}).size(), 1u);

    Open("pool", ServerSocketType::Challenge, R"({"fromId": 0, "toId": 7, "deskId": 12})");
    room_->Receive(MsgRoomEntered{});
    room_->Receive(kSeated);
    EXPECT_EQ(room_->sent.back(), Encode(MsgSTB::ForDesk(12)));
    EXPECT_THAT(entries, IsEmpty());
  }
}

TEST_F(RoomConnectionTest, ALostSeatUnregistersTheRoomAtOnceAndDeletesItLater) {
  const auto& leaves = Heard("ServerSocket_LeaveMatch");
  Rooms().ConnectServerSocket("pool", ServerSocketType::Normal, 0);
  const engine::Weak<ServerSocket> room = Rooms().GetServerWithName("pool");
  Feed(*room, Encode(kSeated));
  const engine::Weak<GameSocket> table = Rooms().GetLastGameSocket("pool");
  EXPECT_TRUE(UserDoc().GetUnfinishedRooms().contains("pool"));
  EXPECT_FALSE(Rooms().GetActiveGameSocket("pool"));

  Feed(*room, Encode(MsgSeatResult{}));
  EXPECT_EQ(leaves.size(), 1u);
  EXPECT_THAT(UserDoc().GetUnfinishedRooms(), IsEmpty());
  EXPECT_FALSE(Rooms().GetServerWithName("pool"));
  // The room has left the registry, yet both objects live on until the timer that RunSeconds
  // drives below.
  ASSERT_TRUE(room && table);

  // What the old connection still hears must not end its successor.
  Rooms().ConnectServerSocket("pool", ServerSocketType::Normal, 0);
  Feed(*room, Encode(MsgRER{MsgId::STD, 0}));
  RunSeconds(1.1f);
  EXPECT_FALSE(room || table);
  EXPECT_TRUE(Rooms().GetServerWithName("pool"));
}

TEST_F(RoomConnectionTest, TheSignUpStaysWithinItsEightPlaces) {
  using enum MsgMCE::SignUpChange;
  Open("knockout");
  // Of nine places eight are kept, index 8 is ignored, index 3 gets user 3, and of the cleared
  // indexes only 0 exists, which leaves 7. Index 3 is game 1, side 1, as 3 = 1 * 2 + 1.
  room_->Receive(MsgMCE{.signUpChange = AllPlaces, .places = std::vector<MatchPlace>(9, {.userId = 1})});
  room_->Receive(MsgMCE{.signUpChange = OnePlace, .placeIndex = 8, .places = {{.userId = 2}}});
  room_->Receive(MsgMCE{.signUpChange = OnePlace, .placeIndex = 3, .places = {{.userId = 3}}});
  room_->Receive(MsgMCE{.signUpChange = ClearPlaces, .clearedPlaces = {0, 8, 0xFFFFFFFF}});
  EXPECT_EQ(room_->GetMatchUserCount(0), 7);
  EXPECT_EQ(PlayerOf(1, 1, 0), 3u);
  // An empty list of cleared places clears them all.
  room_->Receive(MsgMCE{.signUpChange = ClearPlaces});
  EXPECT_EQ(room_->GetMatchUserCount(0), 0);
}

TEST_F(RoomConnectionTest, WinnersMoveUpTheBracket) {
  Open("knockout");
  const auto& over = Heard("LAYERMSG_MATCH_SINGUPOVER");
  MsgMCE news{.kind = MsgMCE::Kind::Progress, .matchId = 5};
  // Users 1 to 8 fill games 0 to 3 in pairs. Games 4 and 5 are the next round, 6 the final, and 7
  // holds the champion.
  for (UserId user = 1; user <= 8; ++user) news.bracket.push_back({{.userId = user}});
  room_->Receive(news);
  news.progressChange = MsgMCE::ProgressChange::Results;
  // User 2 won once and moves from game 0 to side 0 of game 4; user 99 is not in the bracket and
  // changes nothing.
  news.results = {{2, 1}, {99, 1}};
  room_->Receive(news);
  EXPECT_EQ(PlayerOf(4, 0, 5), 2u);
  EXPECT_EQ(PlayerOf(4, 1, 5), 0u);
  // Two wins take user 3 from game 1 past game 4 to side 0 of game 6, though the first win was not
  // reported on its own.
  news.results = {{3, 2}};
  room_->Receive(news);
  EXPECT_EQ(PlayerOf(6, 0, 5), 3u);
  EXPECT_EQ(PlayerOf(7, 0, 5), 0u);
  EXPECT_EQ(over.size(), 1u);

  const auto& ready = Heard("LAYERMSG_MATCHREADY");
  room_->Receive(MsgMST{1, 5, {{1, 1}, {kMe, 0}}});
  EXPECT_FALSE(room_->IsMatchReady());
  room_->Receive(MsgMST{0, 5, {{kMe, 1}}});
  EXPECT_EQ(ready.size(), 1u);
  EXPECT_EQ(GameData().GetCurTableId(), 5);
}

TEST_F(RoomConnectionTest, AMessageCutAnywhereIsIgnored) {
  Open("knockout");
  room_->TakeSent();
  const wire::Bytes messages[] = {
      Encode(MsgUIF{}),
      Encode(MsgRER{MsgId::STD, 0}),
      Encode(MsgRoomFlags{}),
      Encode(MsgRoomAccepted{}),
      Encode(MsgMatchUserCount{}),
      Encode(MsgMCE{.places = {{.userId = 1}}}),
      Encode(MsgMCE{.kind = MsgMCE::Kind::Progress, .bracket = {{{.userId = 1}}}}),
      Encode(MsgMST{1, 0, {{kMe, 1}}}),
      Encode(kSeated),
  };
  for (const wire::Bytes& message : messages) {
    // Starts at a whole head, so that just the body is short. The room connection keeps going
    // after such a message, where a table connection reports a fault.
    for (std::size_t length = kHeadSize; length < message.size(); ++length)
      EXPECT_TRUE(Feed(*room_, wire::ByteView(message).first(length)));
  }
  EXPECT_THAT(room_->sent, IsEmpty());
  EXPECT_EQ(room_->GetMatchUserCount(0), 0);
  EXPECT_FALSE(room_->bAlreadyInGame() || room_->IsMatchReady());

  // Every count is then as huge as it can be.
  for (const wire::Bytes& message : messages)
    EXPECT_TRUE(Feed(*room_, EncodeRaw(IdOf(message), wire::Bytes(200, 0xFF))));
}

}  // namespace
}  // namespace test
