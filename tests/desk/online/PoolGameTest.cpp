/*
 * Plays online pool between the desk and a scripted rival, both connected to the test servers, and
 * checks that the two sides agree. Start sends a layout, seats the player and admits the rival;
 * shots then go from the desk to the server and the rival, and AwaitVerdict holds the test until
 * the server's judgement has come back. Other tests inject messages as though the server had sent
 * them, and call Sync before looking, so that the desk has handled them. The journal and the step
 * log show what was sent and what was applied. The remaining tests cover waiting for a rival,
 * searching for one, and losing or leaving a table.
 */
#include "desk/online/ClothChoice.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Renderer.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using namespace engine;
using MPLOGIC_JKQ::JkqStepKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kPowerBar[] = "Unique_Frame.png";
// The player has the solids, of which the 1 hangs over the top right pocket.
constexpr char kMidGame[] = "layout 0 10 8  1 26 12  2 -10 -8  8 -20 8  9 -5 5  10 0 -10";

// Wraps a step as the server would send it. The seat is not checked here, so a test can also name
// one that does not exist.
MsgGAM StepOf(int seat, const MPLOGIC_JKQ::JkqStepPackage& step, std::uint16_t clock = MsgGAM::kNoClock) {
  return {MsgGAM::Kind::Step, static_cast<std::uint8_t>(seat), clock, step.Write()};
}

class OnlinePool : public OnlineDeskTest {
 protected:
  void Start(const char* layout) {
    // The layout goes first, because the game begins as soon as the rival is ready. A null layout
    // leaves the usual rack.
    if (layout) servers_.Control(layout);
    Sit("pool-hongkong");
    Admit(rival_);
  }

  // By a step of the seat that is not on turn, which itself is dropped.
  void SetClock(std::uint16_t seconds) {
    Inject(StepOf(1, {JkqStepKind::Move}, seconds));
    // At most, not equal: the desk's clock goes on falling while the frames run.
    Await([&] { return desk_->Clocks().m_fTurnTimeLeft <= seconds; });
  }

  // Returns only when both the desk and the rival have the verdict, so their tables can be
  // compared.
  void PotTheOne() {
    Tap(AimToPot(1));
    Strike(0.3f);
    AwaitVerdict();
    rival_.UntilJudged();
  }

  // Until the server has answered the desk's own ready.
  void AwaitOwnReady() {
    Await([] {
      const MPMSG::GameUserInfoEx* own = Socket()->GetUserInfoWithSeat(Socket()->GetOwnSeat());
      // The seat's user may not be known yet, in which case the wait goes on.
      return own && (own->state & MPMSG::SeatFlag::kReady);
    });
  }

  // Until the servers have had that many table commands since the mark, which they handle as they come.
  void AwaitCommands(StandIn::Mark since, std::ptrdiff_t count) {
    const std::string command = JournalLine("table", MPMSG::MsgId::MCT);
    Await([&] {
      const std::vector<std::string> lines = servers_.Journal();
      // Counts from the mark on, so earlier commands do not matter, and accepts more than asked
      // for, as several may arrive between two looks.
      return std::count(lines.begin() + static_cast<std::ptrdiff_t>(since.lines), lines.end(), command) >= count;
    });
  }

  int RivalSaw(JkqStepKind kind) {
    return static_cast<int>(std::ranges::count(rival_.steps, kind, &PoolClient::Step::kind));
  }

  // Built after the base class has deployed the servers, which this client needs.
  PoolClient rival_{servers_, "Bobby", "pool-hongkong"};
};

class OwnShot : public OnlinePool, public testing::WithParamInterface<std::uint16_t> {};

// The parameter is the seconds left on the clock. With more than five the desk plays its shot at
// once; with fewer it waits until the server sends the shot back. The step log shows exactly one
// of the two entries, and in both cases the ball is potted once and the two tables end alike.
TEST_P(OwnShot, IsAppliedOnce) {
  Start(kMidGame);
  SetClock(GetParam());
  PotTheOne();
  Sync();

  const bool atOnce = GetParam() > 5;
  EXPECT_EQ(Socket()->StepLog().find("004,") != std::string::npos, atOnce);
  EXPECT_EQ(Socket()->StepLog().find("104,") != std::string::npos, !atOnce);
  EXPECT_EQ(RivalSaw(JkqStepKind::Shot), 1);
  EXPECT_FALSE(Table().IsBallOnPool(1));
  EXPECT_EQ(rules::PackBalls(Table()), rules::PackBalls(rival_.game.Table()));
  EXPECT_TRUE(Until(kPowerBar));
  EXPECT_EQ(GameConfig::getInstance()->getiCheckHitCount(), 0);
}

// One value on each side of the five seconds: 20 plays at once, 4 waits.
INSTANTIATE_TEST_SUITE_P(WithSecondsLeft, OwnShot, testing::Values(20, 4));

TEST_F(OnlinePool, AForgedStatusIsAdoptedShownAndReported) {
  Start(kMidGame);
  servers_.Control("forge 9");
  PotTheOne();
  // The shot potted only the 1, but the server's status says that the 9 is gone too. The desk has
  // to follow the server on the table and in the strip.
  EXPECT_FALSE(Table().IsBallOnPool(9));
  EXPECT_TRUE(desk_->GetBallInLine(9));
  EXPECT_TRUE(Until("BallDeskLayer_BallInHole_9.png"));
  Await([&] { return !Reports().empty(); });
  // ElementsAre with a single matcher also demands that there is exactly one report.
  EXPECT_THAT(Reports(), ElementsAre(testing::AllOf(HasSubstr("004,"), HasSubstr("DataIsCheck"))));
}

// Every change of the game shows both users again; a head already put together is not drawn off-screen again.
TEST_F(OnlinePool, ThePanelsShowTheSameUsersAgainWithoutPuttingTheirHeadsTogether) {
  Start(nullptr);
  Settle();
  // Taking the counts clears them, so the next reading covers only the update below.
  Renderer::Get().TakeCounts();
  desk_->UpdataUserInfo();
  EXPECT_EQ(Renderer::Get().TakeCounts().drawCalls, 0);
}

TEST_F(OnlinePool, AStatusThatChangesTheTurnHandsTheCueOver) {
  Start(kMidGame);
  // Seat 0 has the turn at first, so seat 1 takes it away and seat 0 gives it back.
  for (const std::int8_t seat : {1, 0}) {
    // The rival's own copy of the game serves to build a complete status in which only the turn
    // differs.
    rival_.game.Status().whoIsTurn = seat;
    Inject(MsgGAM{.kind = MsgGAM::Kind::Status, .clock = 30, .data = rival_.game.PackageStatusCheck()});
    Sync();
    Settle();
    EXPECT_EQ(desk_->Flags().touchEnabled, seat == 0);
    EXPECT_EQ(Find(kPowerBar) != nullptr, seat == 0);
    EXPECT_TRUE(Sees(seat == 0 ? "LeftTurnRing" : "RightTurnRing"));
  }
  EXPECT_EQ(GameConfig::getInstance()->getiCheckHitCount(), 0);
}

TEST_F(OnlinePool, AfterTheOpponentsBlackOnTheBreakThePlayerBreaksANewRack) {
  std::string layout = "layout 0 0 5";
  // Puts the balls in a row from x = -21 for the 1 to x = 21 for the 15, all at y = -9. The black
  // alone stands at (0, 14), between the cue ball at (0, 5) and the top middle pocket.
  for (int ball = 1; ball < kPoolBallCount; ++ball)
    layout += fmt::format(" {} {} {}", ball, 3 * ball - 24, ball == kEightBall ? 14 : -9);
  // Replaces the fixture's choice of breaker, so that the rival has the first shot.
  servers_.Control("breaker 1");
  Start(layout.c_str());
  rival_.Shoot({0, 12}, 0.3f);
  rival_.UntilJudged();
  // Nothing pumps the desk's events while the rival waits, so the desk sees this shot only now.
  // AwaitVerdict needs that, as it first waits for the balls to start rolling.
  AwaitVerdict();
  // The black is back on the table, the strip is empty and the turn is the player's: a new rack,
  // not a lost game.
  EXPECT_TRUE(Table().IsBallOnPool(kEightBall));
  EXPECT_THAT(desk_->Strip().Balls(), IsEmpty());
  EXPECT_TRUE(Sees("LeftTurnRing"));

  PlaceCueBall(desk_->TableCenter() + Vec2(-300, 0));
  Settle();
  Strike(1);
  AwaitVerdict();
  EXPECT_EQ(GameConfig::getInstance()->getiCheckHitCount(), 0);
}

TEST_F(OnlinePool, AShotThatWaitsForTheServerSaysSoAfterFiveSeconds) {
  Start(kMidGame);
  servers_.Set(R"({"ignore": [8198]})");
  // With four seconds left the shot has to come back from the server before the desk plays it, and
  // the server now ignores it. So the balls still lie still after Sync.
  SetClock(4);
  Strike(0.5f);
  Sync();
  EXPECT_TRUE(Table().IsStopped());
  EXPECT_TRUE(Until("Slow connection. Sending your shot…"));
}

TEST_F(OnlinePool, ALeaveThatIsNotConfirmedEndsInAnApology) {
  Start(kMidGame);
  servers_.Set(R"({"ignore": [9482, 9478]})");
  desk_->ExitGame();
  Settle();
  Tap("Leave");
  Sync();
  // The request to leave gets no answer, and the desk must give up waiting within this time.
  RunSeconds(7);
  EXPECT_TRUE(Sees("The connection was lost. Please log in again."));
  // A request sent now on the same connection reaches the servers after any run-away that the desk sent before it.
  const StandIn::Mark mark = servers_.JournalMark();
  Socket()->SendCSY(0);
  PumpUntil([&] { return servers_.HasHad(JournalLine("table", MsgId::CSY), mark); }, "the later request");
  // Exactly one: giving up on the answer must not send a second run-away.
  EXPECT_EQ(std::ranges::count(servers_.Journal(), JournalLine("table", MsgId::RunAway)), 1);
}

// Seated but with no game running, a lost table is not waited on in silence.
TEST_F(OnlinePool, ATableLostBeforeTheGameIsToldAndConnectedAgain) {
  Sit("pool-hongkong");
  Settle();
  servers_.Cut(me_.id, "table");
  EXPECT_TRUE(Until("Getting you back to your game…"));
}

TEST_F(OnlinePool, BothMayPlayAgainAndTheScoreIsKept) {
  // No solids are left, so the black is the player's ball and potting it wins the game.
  Start("layout 0 10 8  8 26 12  9 -5 5");
  Tap(AimToPot(kEightBall));
  const StandIn::Mark beforeShot = servers_.JournalMark();
  Strike(0.3f);
  while (!Table().IsStopped()) RunFrames();
  // The desk's socket writes only when its events are pumped, and nothing pumps them while the rival waits. The
  // result is held back for a time from the balls' stop, so the frames wait too.
  // The aim's step has the same id, so the shot is out only once nothing is left to write.
  PumpUntil(
      [&] { return servers_.HasHad(JournalLine("table", MsgId::Step), beforeShot) && Socket()->IsSendQueueEmpty(); },
      "the shot");
  rival_.PlayOut();
  // The result is still held back at this point, so the match goes on; the score of 1 follows.
  RunSeconds(2.9f);
  EXPECT_TRUE(desk_->V_IsVsMode());
  Await([&] { return Find<Label>("LeftGames")->GetText() == "1"; });
  EXPECT_TRUE(Sees("Not ready"));

  ASSERT_TRUE(desk_->AgainToGame());
  rival_.Command(TableCommand::Ready);
  EXPECT_TRUE(Until("You break"));
  RunSeconds(5);
  EXPECT_TRUE(desk_->V_IsVsMode());
  // All fifteen object balls are back, so the second game starts from a full rack.
  EXPECT_EQ(rules::CountOnTable(Table(), kFirstSolid, rules::kLastStripe), 15);
}

TEST_F(OnlinePool, StepsOfASeatThatDoesNotExistAreDropped) {
  Start(kMidGame);
  // Only seats 0 and 1 exist. A step for seat 2 or 255 must neither enter the log nor end the
  // player's turn.
  Inject(StepOf(2, {JkqStepKind::Dead}));
  Inject(StepOf(255, {.kind = JkqStepKind::Item, .data = wire::Write(rules::ItemStep{.id = 253})}));
  Sync();
  EXPECT_THAT(Socket()->StepLog(), testing::Not(testing::ContainsRegex("126,|12555,")));
  EXPECT_TRUE(desk_->Flags().touchEnabled);
}

TEST_F(OnlinePool, TheOpponentSeesTheBallPlacedAndTheCueAimedAndTheEchoMovesNeither) {
  Start(nullptr);
  const Vec2 spot = desk_->TableCenter() + Vec2(-300, 80);
  PlaceCueBall(spot);
  Tap(desk_->TableCenter() + Vec2(0, -150));
  const float aimed = desk_->Screen().cue.arm->GetRotation();
  // Gives the first aim time to go out before the second replaces it, so that an older echo could
  // come back and turn the cue.
  RunSeconds(0.7f);
  Tap(desk_->TableCenter() + Vec2(0, 150));
  const float reaimed = desk_->Screen().cue.arm->GetRotation();
  // Only if the two aims differ clearly does the check for an unmoved cue mean something.
  ASSERT_GT(std::abs(aimed - reaimed), 10);
  RunSeconds(0.7f);
  const VectorF2 aim = Table().AimerPoint();
  // The rival can see only what has left the desk, and the desk sends only while its frames run.
  // So the queue is emptied before the rival waits.
  Await([&] { return Socket()->IsSendQueueEmpty(); });
  rival_.Until([&] { return std::abs(rival_.game.Table().AimerPoint().y - aim.y) < 0.01f; });
  Sync();
  EXPECT_EQ(desk_->Screen().cue.arm->GetRotation(), reaimed);
  EXPECT_LT(BallAt(kCueBall).DistanceTo(spot), 1);

  Strike(1);
  AwaitVerdict();
  rival_.UntilJudged();
  EXPECT_EQ(RivalSaw(JkqStepKind::Place), 2);
  EXPECT_EQ(GameConfig::getInstance()->getiCheckHitCount(), 0);
}

TEST_F(OnlinePool, TheRingChangesColourAndAnEmptyClockHandsTheTurnToTheServer) {
  Start(kMidGame);
  const auto* ring = Find<ProgressNode>("LeftTurnRing");
  ASSERT_TRUE(ring);
  // A full ring is 30 seconds, so 17 show as 56.7 per cent. After 2.1 s some 14.9 are left and the
  // colour has changed; after 9.8 more, 5.1 are left and the ring is still calm; 0.3 later it is
  // under five and an action runs on it.
  SetClock(17);
  RunFrames();
  EXPECT_EQ(ring->GetColor(), Color(0, 255, 0));
  EXPECT_NEAR(ring->GetPercent(), 17 / 0.3, 1);
  RunSeconds(2.1f);
  EXPECT_EQ(ring->GetColor(), Color(255, 252, 0));
  RunSeconds(9.8f);
  EXPECT_EQ(ring->GetActionCount(), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(ring->GetActionCount(), 1);

  servers_.Control("pace 0");
  // Empties the clock. The player never strikes, yet exactly one shot must reach the rival.
  RunSeconds(5);
  AwaitVerdict();
  rival_.UntilJudged();
  EXPECT_EQ(RivalSaw(JkqStepKind::Shot), 1);
  EXPECT_EQ(GameConfig::getInstance()->getiCheckHitCount(), 0);
}

TEST_F(OnlinePool, ALonePlayerPractisesUntilTheGameStarts) {
  Sit("pool-hongkong");
  RunSeconds(4);
  // The warm-up does not start at once; the player first waits for a rival.
  EXPECT_FALSE(desk_->IsPractice());
  EXPECT_TRUE(Until("Warm up while you wait"));
  PlaceCueBall(desk_->TableCenter() + Vec2(-300, 0));
  Settle();
  const Vec2 racked = BallAt(1);
  Strike(1);
  RunSeconds(2);
  EXPECT_NE(BallAt(1), racked);

  // The desk's own ready is a table command too. It has to be over before the mark, or it would
  // count as one of the two awaited below.
  AwaitOwnReady();
  const StandIn::Mark search = servers_.JournalMark();
  Tap("DeskSearch");
  EXPECT_TRUE(Sees("Looking for an opponent…"));
  RunSeconds(8);
  EXPECT_TRUE(Sees("Nobody is free. Try again!"));
  // The leave and the choice of a table, and then all that the new table has said.
  AwaitCommands(search, 2);
  Sync();
  Admit(rival_);
  EXPECT_TRUE(Sees("Bobby"));
  EXPECT_FALSE(Find("DeskSearch"));
  // The warm-up shot stays on the player's own desk: the rival must not have received a shot.
  EXPECT_THAT(rival_.steps, testing::Each(testing::Field(&PoolClient::Step::kind, testing::Ne(JkqStepKind::Shot))));
}

// The search's leave reaches the server only once a rival has sat down at the table and the game there has started.
TEST_F(OnlinePool, ASearchThatCrossesTheStartOfAGameLeavesThatGameToBePlayed) {
  Sit("pool-hongkong");
  AwaitOwnReady();
  ASSERT_TRUE(Until("DeskSearch"));
  const std::string held = std::to_string(me_.id);
  // The servers keep back this player's commands until the release below, by which time the rival
  // is seated and the game is running.
  servers_.Control("hold-commands " + held);
  const StandIn::Mark search = servers_.JournalMark();
  Tap("DeskSearch");
  AwaitCommands(search, 2);
  Admit(rival_);
  servers_.Control("release-commands " + held);
  Sync();
  EXPECT_TRUE(Sees("Bobby"));
  EXPECT_FALSE(Find("DeskSearch"));
  // The late leave must not have taken the player away from the table: the rival is still known
  // there.
  EXPECT_TRUE(Socket()->GetUserInfo(rival_.account.id));
}

TEST_F(OnlineDeskTest, WithFixedSeatingHeadsRollUntilTheOpponentIsKnown) {
  servers_.Set(R"({"freeSeating": false})");
  PoolClient rival(servers_, "Bobby", "pool-hongkong");
  Sit("pool-hongkong");
  // Long enough without a rival for the rolling heads to appear.
  RunSeconds(8);
  EXPECT_TRUE(Sees("RematchRoll"));
  Screenshot("roll");
  Await([&] { return std::ranges::count(servers_.Journal(), "table 9482") >= 3; });
  Admit(rival);
  Settle();
  EXPECT_FALSE(Find("RematchRoll"));
  // Once the opponent is known, no message may be left waiting in the socket.
  EXPECT_FALSE(Socket()->GetCacheMessage());
  EXPECT_TRUE(Sees("Bobby"));
}

TEST(ClothChoice, TheDearerTableIsPlayedOn) {
  constexpr int cheap = 251, dear = 252;
  PropCatalogue catalogue;
  catalogue.AnalyticalPtiMsg({{{.id = cheap, .coinPrice = 100}, {.id = dear, .coinPrice = 900}}});
  const struct {
    int left;
    std::optional<int> right;
    int chosen;
  } cases[] = {{cheap, dear, dear}, {dear, cheap, dear}, {-2, cheap, cheap}, {cheap, {}, cheap}, {cheap, 399, -2}};
  for (const auto& c : cases) EXPECT_EQ(ChooseTable(c.left, c.right, catalogue), c.chosen) << c.left;
}

}  // namespace
}  // namespace test
