// The real program at the online table, by real touches. This process watches, and tells the players where to aim.
#include <csignal>
#include <thread>

#include "net/ports/MatchScreens.h"
#include "tests/desk/online/OnlineDeskTest.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace test {
namespace {

using engine::Vec2;
using road::kPowerBar;
using namespace std::chrono_literals;

constexpr char kDesk[] = "NetGameDesk";
constexpr char kHand[] = "BallDeskLayer_Have_Put_Ball_Hand.png";
// The first player has the solids. The 1, the 9 and the black each hang over a corner pocket.
constexpr char kPoolEnding[] = "layout 0 10 8  1 26 12  9 -26 12  8 -26 -12";
constexpr char kSnookerEnding[] = "layout 0 300 150  20 430 200  21 430 -200";

// A failed step throws with the game's own message, which ends the test from any depth. Helpers
// that return a value and the Interruptions constructor need this, as gtest's ASSERT macros work
// only in functions returning void.
void Must(const Game::Result& result) {
  if (!result) throw std::runtime_error(result.message());
}

// One seat number indexes both accounts_ and games_, while desk_ is the watcher's own table in
// this process. A test calls StartGame first, which fills accounts_, then Join for the seats it
// needs. After that the helpers read turn, verdicts and ball positions from desk_ and send touches
// to the programs.
class RealPlayers : public OnlineDeskTest {
 protected:
  // Bare connections start the game; the programs then come to it as to an unfinished one.
  template <class Client>
  void StartGame(const char* room, const char* layout) {
    // The layout has to reach the server before the two clients report Ready, for that is what
    // starts the game.
    servers_.Control(layout);
    Client first(servers_, "Clara", room), second(servers_, "Dylan", room);
    for (Client* client : {&first, &second}) {
      client->Sit();
      client->Command(TableCommand::Ready);
    }
    second.UntilStarted();
    accounts_ = {first.account, second.account};
    LogIn();
    GameData().LmLookOnUserGame(first.account.id);
    Await([] { return Socket() && Socket()->GetGameState() == GameSocket::GameState::Running; });
    ShowDesk();
    Await([&] { return desk_->V_IsVsMode(); });
  }

  // Also serves to come back: emplace destroys the Game that held the seat before, so references
  // to that seat's old Game end here.
  Game& Join(int seat) {
    Game& game = games_[seat].emplace(road::Against(servers_));
    Must(road::SubmitLogin(game, accounts_[seat].name, StandIn::kPassword));
    Must(game.Until("BallDeskLayer_TimeBg.png"));
    return game;
  }

  // Everybody's frames pass. After a few seconds' worth they slow down, so that a busy server is not outrun.
  void PlayUntil(const std::function<bool()>& done) {
    // Looks 0 to 40 run without a pause, which is 41 * 15 = 615 frames; from look 41 on, each one
    // also sleeps for 100 ms.
    constexpr int kFrames = 15, kHastyLooks = 40, kMostLooks = 1000;
    for (int look = 0; !done(); ++look) {
      // Gives up by asking for a text that is not expected on the screen, so that Must throws with
      // the game's message. Seat 0 must have joined.
      if (look == kMostLooks) Must(games_[0]->Sees("the awaited change"));
      for (std::optional<Game>& game : games_)
        if (game) Must(game->Wait(kFrames));
      RunFrames(kFrames);
      if (look > kHastyLooks) std::this_thread::sleep_for(100ms);
    }
  }

  // The seat on turn must have joined, since an empty optional would be dereferenced here. With
  // Clara alone in the game, shots work only while the turn is hers.
  Game& OnTurn() { return *games_[desk_->Rules().GetWhoIsTurn()]; }

  void PlaceInHand(Vec2 point) {
    PlayUntil([&] { return OnTurn().Find(kHand).has_value(); });
    // The touch moves the hand, and the ball lies at an offset from it. HandPosToBallPos of the
    // origin is that offset; taking it off the goal brings the ball, not the hand, to the point.
    const Vec2 from = desk_->TableCenter(), to = point - DeskInternalState::HandPosToBallPos({});
    Must(OnTurn().Drag(from.x, from.y, to.x, to.y, 3));
    PlayUntil([&] { return desk_->Rules().GetVirCueOnTable(); });
  }

  // The player is looked up once, because the shot may pass the turn to the other seat before the
  // wait at the end is over. Returning means that the watcher has counted the verdict, not that
  // the players' screens have caught up.
  void Shoot(Vec2 aim, float power) {
    Game& game = OnTurn();
    PlayUntil([&] { return game.Find(kPowerBar).has_value(); });
    Must(game.Wait(40));
    Must(game.Tap(aim.x, aim.y));
    // Read before the pull, so that a verdict arriving quickly still counts as a change.
    const int verdicts = GameConfig::getInstance()->getiHitCount();
    Must(road::PullPower(game, power));
    PlayUntil([&] { return GameConfig::getInstance()->getiHitCount() > verdicts; });
  }

  // The cue's tip lies at the cue ball.
  void ExpectCueAtTheWatchersBall(Game& game) {
    // The program draws on its own time, so the cue may be absent or still at the old place for a
    // while; up to two units of distance are accepted.
    PlayUntil([&] {
      const auto arm = game.Find("CueArm");
      return arm && Vec2(arm->x, arm->y).DistanceTo(BallAt(kCueBall)) < 2;
    });
  }

  void ExpectTheEnd(std::int64_t stake) {
    PlayUntil([&] { return !desk_->V_IsVsMode(); });
    for (std::optional<Game>& game : games_) EXPECT_TRUE(game->Until(ResultScreenPort::kTag));
    // Winner and loser move by one stake in opposite directions: from equal purses and a stake of
    // 100, one is up 100 and the other down 100, 200 apart. The absolute value leaves open who
    // won.
    EXPECT_EQ(std::abs(CoinsOf(0) - CoinsOf(1)), 2 * stake);
    EXPECT_THAT(Reports(), testing::IsEmpty());
  }

  std::int64_t CoinsOf(int seat) { return servers_.Books(accounts_[seat].id)["coins"].asInt64(); }

  std::array<StandIn::Account, 2> accounts_;
  // Empty until Join; PlayUntil passes over empty seats.
  std::array<std::optional<Game>, 2> games_;
};

TEST_F(RealPlayers, PlayEightBallToTheEndWhileAThirdWatches) {
  StartGame<PoolClient>("pool-hongkong", kPoolEnding);
  Game &clara = Join(0), &dylan = Join(1);
  // The layout leaves out the 2, so the watcher must show it among the potted balls from the
  // start.
  EXPECT_TRUE(desk_->GetBallInLine(2));

  Shoot(AimToPot(1), 0.3f);
  ASSERT_FALSE(Table().IsBallOnPool(1));
  for (Game* game : {&clara, &dylan}) ExpectCueAtTheWatchersBall(*game);
  // A deliberate foul. It gives Dylan the turn and the cue ball in hand, so OnTurn picks his
  // program for the placing and the shots that follow.
  Shoot(desk_->TableCenter(), 0.05f);
  ASSERT_EQ(desk_->Rules().GetLastResult(), ShotResult::Foul);

  PlaceInHand(BallAt(9) + Vec2(200, -50));
  Shoot(AimToPot(9), 0.25f);
  ASSERT_FALSE(Table().IsBallOnPool(9));
  for (Game* game : {&clara, &dylan}) ExpectCueAtTheWatchersBall(*game);
  dylan.Screenshot("real-pool");
  // The 9 was the one striped ball in the layout, so Dylan may now play the black, and potting it
  // ends the game.
  Shoot(AimToPot(kEightBall), 0.3f);
  ExpectTheEnd(100);
}

TEST_F(RealPlayers, PlaySnookerToTheEndWhileAThirdWatches) {
  StartGame<SnookerClient>("snooker-shanghai", kSnookerEnding);
  Game &clara = Join(0), &dylan = Join(1);
  // Played away from both balls, the cue ball misses the pink, which is on. The foul is worth the
  // pink's 6 points, and they go to Dylan, on the watcher's right.
  Shoot(BallAt(kCueBall) + Vec2(-100, 0), 0.03f);
  EXPECT_EQ(Find<engine::Label>("RightPoints")->GetText(), "6");
  for (Game* game : {&clara, &dylan}) ExpectCueAtTheWatchersBall(*game);
  // Both programs show their own player on the left, so the same 6 points stand left for Dylan and
  // right for Clara.
  PlayUntil([&] { return dylan.Find("LeftPoints")->text == "6" && clara.Find("RightPoints")->text == "6"; });

  Shoot(AimToPot(20), 0.25f);
  ASSERT_FALSE(Table().IsBallOnPool(20));
  for (Game* game : {&clara, &dylan}) ExpectCueAtTheWatchersBall(*game);
  Shoot(AimToPot(kSnookerBlack), 0.3f);
  ExpectTheEnd(200);
}

TEST_F(RealPlayers, SeeEachOthersChat) {
  StartGame<PoolClient>("pool-hongkong", kPoolEnding);
  Game &clara = Join(0), &dylan = Join(1);
  Must(clara.Tap("DeskTalk"));
  Must(clara.Until("Good luck!"));
  Must(clara.Wait(30));
  Must(clara.Drag(240, 100, 240, 400, 60));
  Must(clara.Tap("Good game!"));
  EXPECT_TRUE(dylan.UntilAlongside("Good game!", {&clara}));

  for (const char* target : {"DeskTalk", "Btn_Expression", "EmoticonList006.png"}) Must(dylan.Tap(target));
  EXPECT_TRUE(clara.UntilAlongside("chat_expression_right", {&dylan}));
}

TEST_F(RealPlayers, HearEachOtherTheWatcherAndOfANewTable) {
  StartGame<PoolClient>("pool-hongkong", kPoolEnding);
  Game &clara = Join(0), &dylan = Join(1);
  Must(clara.Tap("DeskTalk"));
  Must(clara.Wait(30));
  Must(clara.Play({"press 240 100", "move 240 150", "move 240 280", "wait 30", "release"}));
  Must(clara.Tap("Good game!"));
  Must(clara.Until("chat_ttf_left"));
  Must(dylan.Until("chat_ttf_right"));
  EXPECT_TRUE(dylan.Sees("Good game!"));

  Must(dylan.Tap("DeskTalk"));
  Must(dylan.Tap("Btn_Expression"));
  Must(dylan.Tap("EmoticonList002.png"));
  Must(dylan.Until("chat_expression_left"));
  Must(clara.Until("chat_expression_right"));

  // This process speaks as the watcher, Annie. Her line has to show at her own desk and in Clara's
  // program.
  Socket()->SendTalkOrEmo(1000);
  Await([&] { return Find("Annie:") != nullptr; });
  Must(clara.Until(Loc("KEY_NETCHAT_COMMONCHAT1")));
  Must(clara.Wait(20));
  clara.Screenshot("chat");

  // The message is built from the inside out: the item step goes into a pool step, and that into a
  // game message naming seat 1. Injected into Clara's table connection, it looks to her like
  // Dylan's doing.
  const wire::Bytes table = wire::Write(rules::ItemStep{.id = 253});
  const PoolClient::Step brings{.kind = EightBall::Kind::Item, .data = table};
  servers_.Inject(accounts_[0].id, "table",
                  Encode(MsgGAM{.kind = MsgGAM::Kind::Step, .seat = 1, .data = brings.Write()}));
  EXPECT_TRUE(clara.Until("Let's play on my table!"));
  EXPECT_THAT(clara.Find("Cloth")->picture, testing::HasSubstr("253"));
}

// Clara has just potted the 1 when something befalls her.
class Interruptions : public RealPlayers {
 protected:
  // The 2 is added to the layout so that Clara still has a ball to play after the 1. The pot keeps
  // her on turn, and the power bar's return shows that she may shoot again.
  Interruptions() {
    StartGame<PoolClient>("pool-hongkong", "layout 0 10 8  1 26 12  2 0 -12  9 -26 12  8 -26 -12");
    Join(0);
    Shoot(AimToPot(1), 0.3f);
    PlayUntil([&] { return Clara().Find(kPowerBar).has_value(); });
  }

  Game& Clara() { return *games_[0]; }

  // The table must come back as it stood after the pot: the 1 down, the 2 still up and the cue at
  // the watcher's ball. The last shot proves that play really goes on.
  void ExpectBackAtTheTable() {
    PlayUntil([&] { return Clara().Find(kDesk) && Clara().Find("BallDeskLayer_BallInHole_1.png"); });
    EXPECT_FALSE(Clara().Find("BallDeskLayer_BallInHole_2.png"));
    ExpectCueAtTheWatchersBall(Clara());
    Shoot(BallAt(2), 0.3f);
    Must(Clara().Wait(120));
    EXPECT_THAT(Reports(), testing::IsEmpty());
  }

  void ExpectLoginAndBackAtTheTable() {
    Must(Clara().Until("JxLoginLayer"));
    Must(Clara().Until(kDesk));
    ExpectBackAtTheTable();
  }
};

TEST_F(Interruptions, ACutConnectionLeadsBackToTheTable) {
  servers_.Cut(accounts_[0].id, "table");
  Must(Clara().Until("Getting you back to your game…"));
  ExpectLoginAndBackAtTheTable();
}

TEST_F(Interruptions, SilenceAfterAnOwnShotLeadsBackToTheServersBalls) {
  servers_.Set(R"({"ignore": [8198]})");
  Must(Clara().Wait(40));
  const StandIn::Mark shot = servers_.JournalMark();
  // Shoot would not do here: it waits for a verdict, and none comes while the server ignores the
  // shot.
  Must(road::PullPower(Clara(), 1));
  Must(Clara().Wait(11 * 60));
  EXPECT_FALSE(Clara().Find("MODEAL_TAG_LOAD_GAMERECONNECT"));
  // A busy server may not have read the shot yet: once it listens again, it would play the shot after all.
  Must(road::AwaitRequest(Clara(), servers_, JournalLine("table", MPMSG::MsgId::Step), shot));
  Must(Clara().Until("MODEAL_TAG_LOAD_GAMERECONNECT"));
  servers_.Set(R"({"ignore": []})");
  ExpectLoginAndBackAtTheTable();
}

TEST_F(Interruptions, AKilledProgramComesBackToTheTable) {
  Clara().GetProcess().Signal(SIGKILL);
  // The killed process is waited for before Join puts a new program in its seat. Join logs in
  // itself, so no login scene is awaited afterwards.
  Clara().GetProcess().Wait();
  Must(Join(0).Wait(240));
  Clara().Screenshot("resumed");
  ExpectBackAtTheTable();
}

TEST_F(Interruptions, HalfAMinuteInTheBackgroundLeadsBackToTheTable) {
  Must(Clara().Do("background"));
  // Real time has to pass here, so this sleeps instead of counting frames.
  std::this_thread::sleep_for(31s);
  Must(Clara().Do("foreground"));
  ExpectLoginAndBackAtTheTable();
}

TEST_F(Interruptions, ALoginElsewhereEndsAtTheLoginScene) {
  WireClient elsewhere(servers_.LoginPort());
  elsewhere.LogIn(accounts_[0]);
  Must(Clara().Until("JxLoginLayer"));
  // Unlike after a cut connection, the program must not log in again by itself, so it is given 600
  // frames in which to try.
  Must(Clara().Wait(600));
  EXPECT_TRUE(Clara().Sees("JxLoginLayer"));
}

TEST_F(Interruptions, RunningAwayCostsTheStakeAndEndsTheGameForTheOthers) {
  Game& dylan = Join(1);
  Must(Clara().Tap("DeskBack"));
  Must(Clara().Tap("Bt_Exit"));
  // Marked before the tap, so that the running away cannot be journaled ahead of the mark.
  const StandIn::Mark left = servers_.JournalMark();
  Must(Clara().Tap("Leave"));
  Must(Clara().Until("LobbyLayer"));
  // The lobby follows the room server's word; the stake goes where the table server has the running away.
  Must(road::AwaitRequest(Clara(), servers_, JournalLine("table", MPMSG::MsgId::RunAway), left));
  EXPECT_EQ(CoinsOf(0), 9900);
  EXPECT_TRUE(dylan.Until("Clara left or ran out of time"));
  EXPECT_TRUE(dylan.Until(ResultScreenPort::kTag));
  EXPECT_TRUE(Until("You can no longer watch Clara"));
}

}  // namespace
}  // namespace test
