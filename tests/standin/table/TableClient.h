/*
 * Provides the client with which the tests sit, watch and play, and the fixture that starts quiet
 * servers for it. Follow is the one place where table messages are read: it records each, applies
 * it to the client's own game and updates the public fields, which are thus only as recent as the
 * last message read. Steps are sent without touching that game and take effect when the server
 * sends them back. A client belongs to one thread at a time, as nothing in it is locked.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "net/messages/CatalogueMessages.h"
#include "net/messages/GameMessages.h"
#include "net/messages/RoomMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/TableMessages.h"
#include "tests/rules/online/Games.h"
#include "tests/support/standin/WireClient.h"

namespace test {

using namespace MPMSG;

// A player or watcher without a screen. It follows the table with the real rules, as the game does, and fails the
// test when a step of the server's is refused.
template <class Game>
class TableClient {
 public:
  using Step = typename Game::Step;

  // The lobby connection lasts only for this constructor. It yields the login key and the port of
  // the named room, which later logins use; port_ stays 0 if no room has that name. The fixed seed
  // makes the robot's choices repeatable.
  TableClient(StandIn& servers, std::string_view name, std::string_view roomName, std::string_view preset = kRich)
      : account(servers.CreateAccount(name, preset)) {
    WireClient lobby(servers.LoginPort());
    key_ = lobby.LogIn(account).loginKey;
    for (const ServerInfo& info : lobby.Await<MsgTYP>().rooms)
      if (info.name.View() == roomName) port_ = info.port;
    Game::Prepare(game);
    robot_.SetAIParam(kStrongest);
    robot_.Finder().SetDice(HERO_ZONE::Dice::Seeded(1));
  }

  void EnterRoom() {
    LogIn(room, LoginRole::Room);
    room->Ask<MsgRoomAccepted>(MsgLGN{});
  }

  // Once the room has given the seat.
  void OpenTable() {
    EXPECT_EQ(room->Await<MsgSeatResult>().state, RoomSeatState::Seated);
    LogIn(table, LoginRole::Player);
    table->Send(MsgGLG{});
    // Reading the seat list sets `seat`, without which PlayOut would never find itself on turn.
    UntilNext(MsgId::GST);
  }

  // Desk 0 leaves the choice of table to the room.
  void Sit(std::int32_t desk = 0) {
    EnterRoom();
    room->Ask<MsgRoomEntered>(MsgSIT{});
    if (desk != 0) room->Send(MsgSTB::ForDesk(desk));
    OpenTable();
  }

  // Needs no room connection. `seat` stays -1 unless a seat list names this account, so PlayOut
  // only follows.
  void Watch(UserId user) {
    LogIn(table, LoginRole::Watcher);
    table->Send(MsgOLG{user});
    UntilNext(MsgId::GAM);
  }

  void Command(TableCommand command, std::uint32_t argument = 0) {
    table->Send(MsgMCT{.command = command, .argument = argument});
  }
  void Send(const Step& step) { table->Send(MsgStep{step.Write()}); }
  // Aim and power are set on the client's own table just to pack them. The balls roll when the
  // step comes back.
  void Shoot(VectorF2 aim, float power) {
    game.Table().InitCueHit();
    game.Table().SetAimerPos(aim.x, aim.y);
    game.Table().SetHitPercent(power);
    Send({.kind = Game::Kind::Shot, .data = rules::PackShot(game.Table())});
  }

  // Follows the table up to and including the next message of that kind, and returns it.
  wire::Bytes UntilNext(MsgId id) {
    for (;;) {
      wire::Bytes message = Follow();
      if (IdOf(message) == id) return message;
    }
  }
  template <class Message>
  Message Next() {
    return Decode<Message>(UntilNext(Message::kId)).value();
  }
  // The condition is tested before reading, so it returns at once if already met, whereas Next
  // always reads on.
  void Until(const std::function<bool()>& done) {
    while (!done()) Follow();
  }
  void UntilStarted() {
    Until([this] { return playing; });
  }
  // Waits for a status beyond those read before the call; one that was read earlier does not
  // count.
  void UntilJudged() {
    Until([this, before = statuses] { return statuses > before; });
  }

  // Plays its turns, if it has a seat, until the result is in.
  MsgGDF PlayOut() {
    // The turn is checked before the first Follow, so one announced earlier is still played.
    // exchange clears the mark even on the opponent's turn, and without it each message during a
    // turn would set off a new plan. Blocks until the result, so an opponent has to be played from
    // elsewhere.
    for (UntilStarted(); playing; Follow())
      if (std::exchange(turnIsNew_, false) && game.IsUserOnStep(seat) && !game.Table().IsGameEnd()) PlayTurn();
    return result;
  }
  void PlayTurn() {
    robot_.CreateActions(game);
    for (const Step& step : TakePlan<Game>(robot_)) Send(step);
  }

  static constexpr std::string_view kRich = R"({"coins": 10000, "experience": 5000})";

  const StandIn::Account account;
  std::optional<WireClient> room;
  std::optional<WireClient> table;

  typename Game::Client game;
  MsgMIL info;
  std::vector<GameUserInfoEx> seats;
  // -1 until a seat list names this account.
  int seat = -1;
  bool playing = false;
  MsgGDF result;
  std::vector<MsgId> heard;
  std::vector<Step> steps;
  // One for each judged shot that has been read.
  int statuses = 0;
  int corrections = 0;  // statuses that differed from its own table

 private:
  // emplace drops a connection the link still holds. Room and table share the port and differ by
  // role.
  void LogIn(std::optional<WireClient>& link, LoginRole role) {
    link.emplace(port_);
    link->Ask<MsgUIF>(MsgUPC{account.id, key_, role, 1});
  }

  wire::Bytes Follow() {
    // value() throws when there is no message, which ends a test that would otherwise wait for its
    // condition forever.
    wire::Bytes message = table->Next().value();
    heard.push_back(IdOf(message));
    if (IdOf(message) == MsgId::MIL) info = Decode<MsgMIL>(message).value();
    if (IdOf(message) == MsgId::GST) OnSeats(Decode<MsgGST>(message).value());
    if (IdOf(message) == MsgId::GAM) OnGame(Decode<MsgGAM>(message).value());
    if (IdOf(message) == MsgId::GDF) {
      result = Decode<MsgGDF>(message).value();
      playing = false;
    }
    return message;
  }

  void OnSeats(const MsgGST& list) {
    seats = list.users;
    for (const GameUserInfoEx& user : seats)
      if (user.userId == account.id) seat = user.seat;
  }

  void OnGame(const MsgGAM& message) {
    // Kept set until PlayOut takes it, since messages without a clock may be read in between.
    turnIsNew_ |= message.clock != MsgGAM::kNoClock;
    if (message.StartsGame()) {
      playing = true;
      game.Reset();
      EXPECT_TRUE(game.RestoreGame(message.data));
    } else if (message.kind == MsgGAM::Kind::Step) {
      OnStep(message);
    } else {
      ++statuses;
      // After the shot has run here, the status should repeat what this table already holds; any
      // other outcome counts as a correction.
      corrections += game.SetStatus(message.data, false) != rules::StatusResult::Unchanged;
    }
  }

  void OnStep(const MsgGAM& message) {
    typename Game::Holder step;
    ASSERT_TRUE(step.Create(message.data));
    EXPECT_NE(game.Step(message.seat, *step.Get()), GameStepResult::Refused) << step.GetPackageType();
    steps.push_back(*step.Get());
    if (step.Get()->kind != Game::Kind::Shot) return;
    // The balls must have come to rest before the next message is read, because the status is
    // compared with where they lie.
    RunToRest(game.Table());
    if constexpr (std::is_same_v<Game, EightBall>) game.ProcessStepOver();
  }

  std::uint64_t key_ = 0;
  std::uint32_t port_ = 0;
  typename Game::Robot robot_;
  bool turnIsNew_ = false;
};

using PoolClient = TableClient<EightBall>;
using SnookerClient = TableClient<Snooker>;

// Servers on which nothing happens by itself: no robot comes, no clock runs out, and nothing is paced.
class QuietTables : public testing::Test {
 protected:
  // Runs before the test body, so a test can override any of these settings with its own Control.
  QuietTables() {
    for (const char* control : {"seed 1", "robots off", "robot-wait 0", "clock 3000", "game-clock 30000", "pace 0",
                                "round-break 0", "breaker 0"})
      servers_.Control(control);
  }

  // `first` gets seat 0 and breaks.
  static void StartGame(auto& first, auto& second) {
    first.Sit();
    second.Sit();
    first.Command(TableCommand::Ready);
    second.Command(TableCommand::Ready);
    // Wait only after both are ready: the game needs both, so waiting between the two commands
    // would never end.
    first.UntilStarted();
    second.UntilStarted();
  }

  // The client is held by reference: it must outlive the future and be left alone until get()
  // returns. Dropping the future would wait for the whole game at once.
  static auto PlayOutAside(auto& client) {
    return std::async(std::launch::async, [&client] { return client.PlayOut(); });
  }

  std::int64_t CoinsOf(const auto& client) { return servers_.Books(client.account.id)["coins"].asInt64(); }

  // Built before the clients of derived fixtures and destroyed after them.
  StandIn servers_;
};

}  // namespace test
