/*
 * Feeds server messages to a table connection and checks the desk's notes, the messages sent in
 * reply and the player's data. Open brings the connection to the point where the tests begin:
 * logged in, both seats filled, the desk attached and both logs emptied. A step of the player's
 * own has two sources, the local act and the server's echo of it, and several tests pin down which
 * of them reaches the desk. The fixture also takes the part of the result screen, so that a result
 * can be examined after the game.
 */
#include "net/ports/MatchScreens.h"
#include "tests/net/table/Scripted.h"
#include "tests/support/data/DataTest.h"

namespace test {
namespace {

using namespace MPMSG;
using MPLOGIC_JKQ::JkqStepKind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr UserId kMe = 7, kRival = 8, kWatcher = 9;

MsgGAM StepOf(int seat, JkqStepKind kind) {
  return {.kind = MsgGAM::Kind::Step,
          .seat = static_cast<std::uint8_t>(seat),
          .data = MPLOGIC_JKQ::JkqStepPackage{kind}.Write()};
}

// The player sits on seat 1 of a table where players choose.
class TableConnectionTest : public DataTest, public ResultScreenPort {
 protected:
  TableConnectionTest() {
    ListRooms();
    Open(ServerSocketType::Normal);
  }

  void Open(ServerSocketType mode) {
    table_ = engine::Create<Tapped<GameSocket>>();
    table_->ConnectGame({"pool", mode});
    table_->OnConnect();
    table_->Receive(MsgUIF{{.userId = mode == ServerSocketType::Watch ? kWatcher : kMe}});
    table_->Receive(MsgMIL{.table = 3, .tableValue = 2, .mode = MsgMIL::kPlayersChoose});
    // The 1 marks a full list of the table's players; with 0 a list changes just the players it
    // names, as the seat test shows.
    table_->Receive(MsgGST{1, {{.userId = kRival, .seat = 0}, {.userId = kMe, .coins = 1000, .seat = 1}}});
    table_->SetDeskLayer(&desk_);
    table_->FlushCacheMessage();
    table_->TakeSent();
    desk_.TakeCalls();
  }

  engine::Ref<ModalLayerEx> create(const GameBalanceInfo& result, RoomType) override {
    // Keeps what the screen would show; no layer is made.
    result_ = result;
    return nullptr;
  }

  // Declared before table_, which points to it, so it is destroyed later.
  NotingDesk desk_;
  engine::Ref<Tapped<GameSocket>> table_;
  GameBalanceInfo result_;
};

TEST_F(TableConnectionTest, AMessageCutAnywhereIsAFaultAndChangesNothing) {
  const wire::Bytes messages[] = {
      Encode(MsgUIF{}),
      Encode(MsgERR{MsgId::UIF, 4}),
      Encode(MsgRLA{.coins = 5, .props = {{403}}}),
      Encode(MsgRPA{.items = {{}}}),
      Encode(MsgAFF{.text = "news"}),
      Encode(StepOf(0, JkqStepKind::Move)),
      Encode(MsgGST{1, {{}}}),
      Encode(MsgGDF{{{}, {}}}),
      Encode(MsgGAT{}),
      Encode(MsgRUL{{3, 0, 0, 0}}),
      Encode(MsgMIL{}),
      Encode(MsgLGS{kMe}),
      Encode(MsgCHT{kRival, {0, "hi"}}),
      Encode(MsgCHE{0, kMe, {0, "@9 Eve"}}),
      Encode(MsgSSY{.seatMask = 3, .furtherMasks = {1}, .seconds = {1, 2}}),
      Encode(MsgAGG{}),
      Encode(MsgRER{}),
      Encode(MsgTableValue{}),
      Encode(MsgMCT{}),
      Encode(MsgMIR{kMe, 1}),
  };
  for (const wire::Bytes& message : messages) {
    for (std::size_t length = 1; length < message.size(); ++length)
      EXPECT_FALSE(Feed(*table_, wire::ByteView(message).first(length))) << int(IdOf(message)) << " at " << length;
  }
  EXPECT_TRUE(Feed(*table_, EncodeRaw(MsgId::TYP, {})));
  EXPECT_THAT(desk_.calls, IsEmpty());
  EXPECT_EQ(table_->GetOwnSeat(), 1);
  EXPECT_EQ(Player().coins, 1000);

  // Every count is then as huge as it can be.
  for (const wire::Bytes& message : messages) Feed(*table_, EncodeRaw(IdOf(message), wire::Bytes(200, 0xFF)));
}

TEST_F(TableConnectionTest, AHeldStartIsAnnouncedAtOnceAndSeatsWaitOnlyBehindAResult) {
  const auto& starts = Heard("Notification_GameStart");
  table_->EnableCacheMessage();
  table_->Receive(MsgGAM{});
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(table_->GetGameState(), GameSocket::GameState::Running);

  table_->Receive(MsgGDF{});
  // This list leaves out the rival. Applied ahead of the held result, it would remove him before
  // the result was worked, so it waits its turn.
  table_->Receive(MsgGST{1, {{.userId = kMe, .seat = 1}}});
  EXPECT_THAT(desk_.calls, IsEmpty());
  EXPECT_TRUE(table_->GetUserInfo(kRival));
  table_->FlushCacheMessage();
  EXPECT_THAT(desk_.calls, ElementsAre("start", "end"));
  EXPECT_FALSE(table_->GetUserInfo(kRival));
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(TableConnectionTest, AnOwnShotIsAppliedExactlyOnce) {
  const struct {
    float clock;
    std::uint8_t skin;
    const char* appliedAs;
  } cases[] = {{20, 0, "own shot"}, {5, 0, "step 4"}, {20, 1, "step 4"}};
  // With 20 on the clock and no cue skin the shot is applied locally and the echo dropped; with 5
  // or with a skin the desk waits for the echo, "step 4". One message is sent in either case.
  for (const auto& c : cases) {
    desk_.clocks.m_fTurnTimeLeft = c.clock;
    desk_.equipment.cueSkin = c.skin;
    table_->SendHitCue();
    table_->Receive(StepOf(1, JkqStepKind::Shot));
    EXPECT_THAT(desk_.TakeCalls(), ElementsAre(c.appliedAs)) << c.clock;
    EXPECT_EQ(table_->TakeSent().size(), 1u);
  }
  EXPECT_EQ(table_->StepLog(), "014,");
}

TEST_F(TableConnectionTest, EchoesThatWouldUndoThePlayersActsAreDropped) {
  const auto echo = [&] {
    for (const JkqStepKind kind : {JkqStepKind::Place, JkqStepKind::PickUp, JkqStepKind::Item})
      table_->Receive(StepOf(1, kind));
    return desk_.TakeCalls();
  };
  // The cue ball is not placed yet, so the echoed PickUp is dropped; once it is placed, the echoed
  // Place is dropped instead. Item passes in both.
  EXPECT_THAT(echo(), ElementsAre("step 1", "step 5"));
  desk_.cuePlaced = true;
  EXPECT_THAT(echo(), ElementsAre("step 2", "step 5"));
  desk_.clocks.m_fTurnTimeLeft = 20;
  table_->SendHitCue();
  EXPECT_THAT(echo(), ElementsAre("own shot", "step 5"));
}

TEST_F(TableConnectionTest, AStepEndsAutomaticPlayFirst) {
  table_->Receive(MsgGAT{kMe, MsgGAT::kAutoPlay, true});
  table_->SendSpecHole(4);
  table_->SendSpecHole(4);
  const wire::Bytes call = Encode(MsgStep{{7, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0xFF, 0xFF}});
  // MsgUAT goes out ahead of the first call and is not repeated for the second, since automatic
  // play has ended by then.
  EXPECT_THAT(table_->sent, ElementsAre(Encode(MsgUAT{0}), call, call));
}

TEST_F(TableConnectionTest, SeatsFollowPartialListsAndAPlayerWithoutOneAsksForIt) {
  const auto& left = Heard("Notification_OtherLeave");
  table_->Receive(MsgGST{0, {{.userId = kRival, .seat = GameUserInfoEx::kNoSeat}}});
  EXPECT_THAT(left, ElementsAre("8"));
  table_->Receive(MsgGST{0, {{.userId = kMe, .state = SeatFlag::kMayReady, .seat = 0}}});
  EXPECT_EQ(table_->GetOwnSeat(), 0);
  EXPECT_EQ(table_->HaveFreeSeat(), 1);
  EXPECT_THAT(table_->TakeSent(), ElementsAre(Encode(MsgMCT{.command = TableCommand::Ready})));

  const auto choice = [](std::uint32_t argument) {
    return Encode(MsgMCT{.command = TableCommand::Choose, .argument = argument});
  };
  // The player is missing from a full list and therefore has no seat. With seat 1 open and with
  // both taken, the connection asks with different arguments.
  table_->Receive(MsgGST{1, {{.userId = kRival, .seat = 0}}});
  table_->Receive(MsgGST{1, {{.userId = kRival, .seat = 0}, {.userId = kWatcher, .seat = 1}}});
  EXPECT_THAT(table_->sent, ElementsAre(choice(0x10000), choice(0xFF000000)));
}

TEST_F(TableConnectionTest, TheServersRestCountsOnlyWithFixedSeating) {
  table_->Receive(MsgGST{0, {{.userId = kMe, .state = SeatFlag::kReady, .seat = 1}}});
  const MsgMCT rest{.command = TableCommand::Rest};
  table_->Receive(rest);
  EXPECT_THAT(desk_.calls, IsEmpty());
  GameConfig::getInstance()->setbFreeSitMode(false);
  table_->Receive(rest);
  EXPECT_THAT(table_->sent, ElementsAre(Encode(rest), Encode(MsgMCT{.command = TableCommand::Continue})));
  EXPECT_THAT(desk_.calls, ElementsAre("users", "rematch"));
  EXPECT_EQ(table_->HaveFreeSeat(), 0);
}

TEST_F(TableConnectionTest, GameClocksAreSetOnceAndThenOnlyCorrectedDown) {
  table_->Receive(MsgSSY{.tolerance = 2, .seatMask = 3, .seconds = {600, 500}});
  // 598 is within the tolerance of 2, so 600 stays; 497 is 3 below 500 and is taken. The 700 after
  // it would turn the clock up and is ignored.
  table_->Receive(MsgSSY{.tolerance = 2, .seatMask = 3, .seconds = {598, 497}});
  table_->Receive(MsgSSY{.seatMask = 3, .seconds = {700}});
  EXPECT_THAT(desk_.clocks.m_fGameTime, ElementsAre(600, 497));
}

TEST_F(TableConnectionTest, ChatIsShownAtItsSendersSide) {
  // Of these six only 102 and 1042 are shown, as index 2 after taking off 100 and as 42 after
  // taking off 1000.
  for (const std::uint16_t code : {102, 103, 107, 128, 1042, 1043}) table_->Receive(MsgCHT{kRival, {code}});
  table_->Receive(MsgCHT{kWatcher, {1000}});
  table_->Receive(MsgCHE{0, kMe, {0, "@9 Eve"}});
  table_->Receive(MsgCHE{0, kMe, {0, "#9 Eve"}});
  EXPECT_THAT(desk_.calls,
              ElementsAre("bubble 1 right 2", "bubble 0 right 42", "watcher 9 1000", "bubble 2 left 0Eve"));

  Open(ServerSocketType::Watch);
  // A watcher has no side of its own: the rival on seat 0 now appears left, where the player saw
  // him right.
  table_->Receive(MsgCHT{kRival, {1008}});
  GameConfig::getInstance()->SetTalk(false);
  table_->Receive(MsgCHT{kRival, {1008}});
  table_->SendTalkOrEmo(1008);
  EXPECT_THAT(desk_.calls, ElementsAre("bubble 0 left 8"));
  EXPECT_THAT(table_->sent, IsEmpty());
}

TEST_F(TableConnectionTest, TheResultIsSeenFromThePlayersSeatAndBookedOnce) {
  Port<ResultScreenPort>::Wire(this);
  GameData().SetCurRoomName("pool");
  Rooms().ConnectServerSocket("pool", ServerSocketType::Normal, 0);
  Feed(*Rooms().GetServerWithName("pool"), Encode(MsgSeatResult{1, RoomSeatState::Seated}));

  table_->Receive(MsgGAM{});
  table_->Receive(MsgRLA{.coins = 500, .props = {{.propId = 403, .count = 2}}});
  // Coins come to 1000 + 500 + 100 = 1600, with the reward's share listed under key 0. The flag on
  // the rival's entry sets both of his marks and neither of the player's.
  table_->Receive(MsgGDF{{{.userId = kRival, .coinChange = -100, .flags = 0x40}, {.userId = kMe, .coinChange = 100}}});
  EXPECT_EQ(Player().coins, 1600);
  EXPECT_EQ(UserDoc().GetUserPropCount(403), 2);
  EXPECT_EQ(result_.selfResult.userId, kMe);
  EXPECT_TRUE(result_.bEmyRunAway && result_.bEmyClear && !result_.bSelfRunAway && !result_.bSelfClear);
  EXPECT_EQ(result_.mapLevelReward, (GameBalanceInfo::Items{{0, 500}, {403, 2}}));
  EXPECT_EQ(result_.iMatchRound, 2u);
  EXPECT_EQ(result_.iSnMaxBreak, 51u);

  // The reward went into the first result and must not be counted again. The break is now asked
  // for seat -1, hence 50 - 1 = 49.
  table_->Receive(MsgGDF{{{.userId = kRival}, {.userId = kMe}}});
  EXPECT_THAT(result_.mapLevelReward, IsEmpty());
  EXPECT_EQ(result_.iSnMaxBreak, 49u);
}

TEST_F(TableConnectionTest, LossesAreCountedButALoginElsewhereIsNone) {
  table_->OnClose();
  table_->OnConnFailEx();
  table_->OnConnect();
  // A login elsewhere ends the table for good: the close that follows makes the desk forget the
  // connection and is not counted as a third loss.
  table_->Receive(MsgERR{MsgId::UIF, LoginError::kTableTakenOver});
  table_->OnClose();
  EXPECT_THAT(desk_.calls, ElementsAre("lost 1", "lost 2", "taken over", "forget"));
}

// The shot on the new table awaits its reply; the table that was let go still hears a late message and then closes.
TEST_F(TableConnectionTest, OnlyTheTableThatSentTheShotStopsItsReplyWatchdog) {
  struct Desk : engine::Node, WatchedDesk {
    TableConnection* table = nullptr;
    int reconnects = 0;
    TableConnection* GetTableConnection() override { return table; }
    void ReconnectGameSocket() override { ++reconnects; }
  };
  Desk* desk = Stage().AddChild(engine::Create<Desk>());
  desk->SetName(std::string(kOnlineDeskName));
  // Holds on to the old table, which Open would otherwise let go by replacing table_.
  const engine::Ref<Tapped<GameSocket>> former = table_;
  Open(ServerSocketType::Normal);
  former->SetDeskLayer(nullptr);
  desk->table = table_.Get();

  // Starts the wait for a reply. What the former table hears or loses must not end it, so after 13
  // seconds the desk has been told to reconnect once.
  GameData().RgsIsCanSend(table_.Get());
  former->Receive(MsgTableValue{});
  former->OnClose();
  RushSeconds(13);
  EXPECT_EQ(desk->reconnects, 1);

  GameData().RgsIsCanSend(table_.Get());
  table_->OnClose();
  RushSeconds(13);
  EXPECT_EQ(desk->reconnects, 1) << "its own close stops it";
}

}  // namespace
}  // namespace test
