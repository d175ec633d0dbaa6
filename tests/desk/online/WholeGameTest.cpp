/*
 * Plays whole online games of pool and snooker against the server's robot, with random but
 * repeatable touches. The loop waits until the game ends, the player may act or balls move, lets
 * the balls come to rest, then makes at most one act. At the end no checked difference may be
 * counted, and the coins shown must match the server's books.
 */
#include <random>

#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using engine::Vec2;

// A player who shoots anywhere meets every foul there is. The robot does not wait for the screen, so whole visits pile
// up in the connection's cache.
class AgainstARobot : public OnlineDeskTest, public testing::WithParamInterface<const char*> {
 protected:
  float Chance() { return static_cast<float>(dice_() % 1000) / 1000; }
  Vec2 Anywhere() { return desk_->Rules().tableRect().At({Chance(), Chance()}); }

  // Messages still in the cache mean that the table lags behind the game, so an act now would
  // answer an old position.
  bool MustAct() {
    return desk_->Flags().touchEnabled && desk_->Clocks().m_fTurnTimeLeft > 0 &&
           desk_->State().GetStoredState() != DeskStateType::Running && !Socket()->GetCacheMessage();
  }

  // The order matters: an open question or pocket call comes before placing, and a ball in hand
  // before aiming.
  void Act() {
    RunSeconds(0.7f);
    if (Find("Play on")) return Tap("Play on");
    if (desk_->Rules().GetSpecHole() == MPLOGIC_JKQ::kCallPending) return Tap(desk_->Rules().GetPocketMark(0).position);
    if (Table().IsCueBallInHand() && !desk_->Rules().GetVirCueOnTable())
      return PlaceCueBall(desk_->IsSnooker() ? desk_->Screen().placing.dHint->GetWorldBox().Center() : Anywhere());
    Tap(Anywhere());
    // Chance gives 0 to 0.999, so the power runs from 0.1 to 0.9991.
    if (Find("Unique_Frame.png")) Strike(0.1f + 0.9f * Chance());
  }

  // The fixed seed also feeds the server's, so a failing game can be played again.
  std::minstd_rand dice_{3};
};

TEST_P(AgainstARobot, AGameRunsToItsEndWithoutADifference) {
  for (const char* control : {"robots on", "robot-wait 0", "robot-skill 1000", "pace 0"}) servers_.Control(control);
  servers_.Control(fmt::format("seed {}", dice_()));
  LogIn(R"({"coins": 30000, "experience": 20000})");
  Sit(GetParam());
  Await([&] { return desk_->V_IsVsMode(); });
  for (int acts = 0; desk_->V_IsVsMode(); ++acts) {
    ASSERT_LT(acts, 1000) << Sees("").message();
    const int verdicts = GameConfig::getInstance()->getiHitCount();
    Await([&] {
      return !desk_->V_IsVsMode() || MustAct() || !Table().IsStopped() ||
             GameConfig::getInstance()->getiHitCount() > verdicts;
    });
    while (!Table().IsStopped() && desk_->Rules().IsInGame()) RunFrames();
    if (MustAct()) Act();
  }
  EXPECT_GT(GameConfig::getInstance()->getiHitCount(), 2);
  EXPECT_EQ(GameConfig::getInstance()->getiCheckHitCount(), 0);
  Await([&] { return UserDoc().getuserInfo().coins == servers_.Books(me_.id)["coins"].asInt64(); });
}

INSTANTIATE_TEST_SUITE_P(, AgainstARobot, testing::Values("pool-rio", "snooker-birmingham"));

}  // namespace
}  // namespace test
