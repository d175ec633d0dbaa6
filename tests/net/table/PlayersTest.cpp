// The game's connections in processes of their own, against the stand-in.
#include <gmock/gmock.h>

#include <deque>

#include "framework/core/Json.h"
#include "net/messages/CatalogueMessages.h"
#include "tests/support/standin/StandIn.h"
#include "tests/support/standin/WireClient.h"

namespace test {
namespace {

constexpr std::int64_t kPurse = 30000;

// See tests/net/player/Main.cpp.
class Player {
 public:
  Player(StandIn& servers, const std::string& name)
      : account_(servers.CreateAccount(name, fmt::format(R"({{"coins": {}, "experience": 20000}})", kPurse))) {
    Launch(servers);
  }

  // Kills the running one.
  void Launch(const StandIn& servers) {
    // The new process gets the same folder and account as the last, which is what lets a test look
    // at resuming and at saved balances.
    process_.emplace(std::vector<std::string>{ProgramPath("pelmora-test-player"), servers.ClientConfig(),
                                              folder_.Path(), account_.name, account_.passwordDigest});
    // A fresh process reports once unasked. Left unread, that line would be taken for the answer
    // to the next command.
    Finish();
  }
  // Answers are matched to commands by order alone, so a Finish has to follow before the next
  // Start.
  void Start(const std::string& command) { process_->WriteLine(command); }
  // Blocks until the process writes a line, and throws with its log if it ended instead. The
  // reference is to report itself, which the next Finish overwrites, so a value to be compared
  // later needs a copy.
  const Json::Value& Finish() {
    const auto line = process_->ReadLine();
    if (!line) throw std::runtime_error(account_.name + " has ended: " + process_->Log());
    return report = json::Parse(*line);
  }
  const Json::Value& Do(const std::string& command) {
    Start(command);
    return Finish();
  }
  MPMSG::UserId Id() const { return account_.id; }
  // A count the report lacks reads as 0, and a true as 1.
  std::int64_t operator[](const char* count) const { return report[count].asInt64(); }

  Json::Value report;

 private:
  StandIn::Account account_;
  TempFolder folder_;
  std::optional<Process> process_;
};

// Gives everybody the command before waiting for anyone. With Do in turn, a command that needs the
// other players to act would block on the first one.
void Together(const std::vector<Player*>& players, const std::string& command) {
  for (Player* player : players) player->Start(command);
  for (Player* player : players) player->Finish();
}

class Players : public testing::Test {
 protected:
  Players() {
    for (const char* control :
         {"seed 1", "robots off", "clock 3000", "game-clock 30000", "pace 0", "round-break 0", "breaker 0"})
      servers_.Control(control);
  }

  Player& Add() { return players_.emplace_back(servers_, fmt::format("Player{}", players_.size())); }

  std::vector<Player*> Add(int count) {
    std::vector<Player*> added;
    while (std::ssize(added) < count) added.push_back(&Add());
    return added;
  }

  static void StartGame(Player& first, Player& second, const std::string& room) {
    first.Do("sit " + room);
    second.Do("sit " + room);
    Together({&first, &second}, "await-start");
  }

  std::int64_t Books(const Player& player) { return servers_.Books(player.Id())["coins"].asInt64(); }

  // Asks the lobby as a client of its own, under an extra account. The room has to be in the list,
  // since the search result is dereferenced directly.
  std::uint32_t PortOf(std::string_view room) {
    WireClient lobby(servers_.LoginPort());
    lobby.LogIn(servers_.CreateAccount("Scout"));
    const auto rooms = lobby.Await<MPMSG::MsgTYP>().rooms;
    return std::ranges::find(rooms, room, [](const auto& info) { return info.name.View(); })->port;
  }

  void ExpectFaultless(const Player& player) {
    EXPECT_EQ(player["faults"], 0);
    EXPECT_EQ(player["losses"], 0);
    EXPECT_EQ(player["shots"], player["verdicts"]);
  }

  StandIn servers_;
  // A deque, since Add hands out references that have to survive later additions. Declared after
  // the servers, so the players are destroyed first.
  std::deque<Player> players_;
};

struct Venue {
  const char* room;
  std::int64_t stake;
  bool freeSeating;

  friend std::ostream& operator<<(std::ostream& out, const Venue& venue) { return out << venue.room; }
};

class WholeGames : public Players, public testing::WithParamInterface<Venue> {};

TEST_P(WholeGames, ArePlayedAndWatchedWithoutADifference) {
  servers_.Set(fmt::format(R"({{"freeSeating": {}}})", GetParam().freeSeating));
  Player &ann = Add(), &bob = Add(), &watcher = Add();
  StartGame(ann, bob, GetParam().room);
  watcher.Do(fmt::format("watch {}", ann.Id()));
  Together({&ann, &bob, &watcher}, "play-out");

  EXPECT_GT(ann["shots"], 4);
  EXPECT_EQ(ann["shotsAtOnce"] + bob["shotsAtOnce"], ann["shots"]);
  for (const Player* player : {&ann, &bob, &watcher}) {
    ExpectFaultless(*player);
    EXPECT_EQ(player->report["history"], ann.report["history"]);
    EXPECT_EQ((*player)["coins"], kPurse + (*player)["coinChange"]);
    EXPECT_EQ((*player)["coins"], Books(*player));
  }
  // What one wins the other loses: at a stake of 100 they end with 30100 and 29900.
  EXPECT_EQ(std::abs(ann["coinChange"]), GetParam().stake);
  EXPECT_EQ(ann["coinChange"], -bob["coinChange"]);
}

INSTANTIATE_TEST_SUITE_P(, WholeGames,
                         testing::Values(Venue{"pool-london", 2500, true}, Venue{"pool-hongkong", 100, false},
                                         Venue{"snooker-shanghai", 200, true},
                                         Venue{"snooker-birmingham", 20000, false}));

TEST_F(Players, OneWhoIsKilledResumesWithTheSameBallsAndTheBooksSurviveARestart) {
  Player &ann = Add(), &bob = Add();
  StartGame(ann, bob, "pool-hongkong");
  Together({&ann, &bob}, "play-verdicts 3");
  ann.Launch(servers_);
  // Bob's report is still that of the third verdict, so it shows the balls as they lay when ann
  // was killed.
  EXPECT_EQ(ann.Do("resume")["balls"], bob.report["balls"]);
  Together({&ann, &bob}, "play-out");
  ExpectFaultless(ann);

  const std::int64_t coins = ann["coins"];
  // Had the game left the balance at 30000, books that fell back to the first purse would pass the
  // check below.
  EXPECT_NE(coins, kPurse);
  servers_.Stop();
  servers_.Start();
  ann.Launch(servers_);
  EXPECT_EQ(ann["coins"], coins);
}

// The cue ball lies behind the blue, with the one red far beyond it.
TEST_F(Players, ASnookerFoulGivesAFreeBallAndAReplay) {
  // Groups of three: a ball's number, then its place. Balls 0, 19 and 1 stand at -100, 0 and 200
  // on one line, so the blue blocks the straight way to the red.
  servers_.Control("layout 0 -100 0  1 200 0  16 -273 -76  17 -273 76  18 -273 0  19 0 0  20 171 150  21 380 0");
  Player &ann = Add(), &bob = Add();
  StartGame(ann, bob, "snooker-birmingham");
  const Json::Value before = ann.report["balls"];
  ann.Do("poke 0.02");
  Together({&ann, &bob}, "await-verdicts 1");
  EXPECT_TRUE(bob["freeBall"] && bob["onTurn"]);
  // Without this, balls that had not moved at all would satisfy the replay checks.
  EXPECT_NE(bob.report["balls"], before);

  EXPECT_EQ(bob.Do("pass-back")["balls"], before);
  EXPECT_EQ(ann.Do("await-turn")["balls"], before);
  ExpectFaultless(ann);
  ExpectFaultless(bob);
}

TEST_F(Players, AChallengeSeatsBothAtOneTable) {
  Player &ann = Add(), &bob = Add(), &bystander = Add();
  // Somebody already waits in the same room, so a challenge handled like an ordinary seat request
  // could pair a player with the wrong opponent.
  bystander.Do("sit duel-hongkong");
  // Only started, because it cannot end before ann's challenge arrives.
  bob.Start(fmt::format("accept {} duel-hongkong", ann.Id()));
  ann.Do(fmt::format("challenge {} duel-hongkong", bob.Id()));
  bob.Finish();
  Together({&ann, &bob}, "play-out");
  EXPECT_EQ(ann.report["opponent"].asUInt64(), bob.Id());
}

// Of the device's own region, which is tried first, no proxy answers.
TEST_F(Players, RoomAndTableAreReachedThroughTheLastProxy) {
  servers_.Set(fmt::format(R"({{"addresses": [{{"host": "127.0.0.1", "port": {}, "type": 9, "proxy": true}},)"
                           R"({{"host": "127.0.0.1", "port": 1, "type": 4, "proxy": true}},)"
                           R"({{"host": "127.0.0.1", "port": 2, "type": 3, "proxy": true}}]}})",
                           PortOf("pool-hongkong")));
  EXPECT_EQ(Add().Do("sit pool-hongkong")["losses"].asInt(), 0);
}

TEST_F(Players, AKnockoutReachesItsChampionThroughSevenGames) {
  servers_.Set(R"({"knockout": true})");
  Together(Add(8), "knockout knockout-macao");
  std::multiset<std::int64_t> wins;
  for (const Player& player : players_) {
    ExpectFaultless(player);
    EXPECT_EQ(player["round"], player["games"] - 1);
    wins.insert(player["wins"]);
    if (player["wins"] == 3) {
      EXPECT_EQ(Books(player), kPurse - 500 + 3000);
    }
  }
  // Eight players need 4 + 2 + 1 games. Four lose at once, two after one win, one in the final
  // after two, and the champion has three.
  EXPECT_THAT(wins, testing::ElementsAre(0, 0, 0, 0, 1, 1, 2, 3));
}

TEST_F(Players, EightPlayAtOnceBesideAConnectionThatSendsGarbage) {
  const std::vector<Player*> players = Add(8);
  Together(players, "sit pool-hongkong");
  WireClient vandal(PortOf("pool-hongkong"));

  // Started before the garbage goes out and finished after the vandal is cut off, so the commands
  // span both.
  for (Player* player : players) player->Start("play-out");
  vandal.SendRaw(wire::Write(std::uint32_t{20}, std::array<std::uint64_t, 2>{0xA5A5A5A5A5A5A5A5, 7}));
  vandal.AwaitClose();
  for (Player* player : players) {
    player->Finish();
    ExpectFaultless(*player);
    EXPECT_EQ((*player)["coins"], Books(*player));
  }
}

}  // namespace
}  // namespace test
