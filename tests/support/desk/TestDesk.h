#pragma once

#include <map>
#include <string>

#include "desk/view/DeskLayer.h"
#include "rules/eightball/CJkqClient.h"

namespace test {

// The least desk that plays: practice on either table, or 8-ball by the full rules with the user in both seats.
class TestDesk : public DeskLayer {
 public:
  // Racks, with the cue ball in hand.
  void Start(GameRealMode mode = GameRealMode::Practice) {
    V_CleanGameScene();
    Flags().ballsShown = true;
    SetGameRealMode(mode);
    Rules().Reset();
    Rules().BeginGame(nullptr);
    Rules().NewGame();
    Rules().SetWhoIsTurn(0);
    State().InitDeskState();
    V_UpTurnPlayer();
  }

  // Goes on from a position after the break: only these balls, at these points from the table's centre.
  void LayOut(const std::map<int, engine::Vec2>& balls) {
    for (int ball = 0; ball < Rules().GetAllBallCount(); ++ball) {
      Table().SetBallStatus(ball, !balls.contains(ball));
      if (balls.contains(ball)) Rules().SetBallViewPos(ball, TableCenter() + balls.at(ball));
    }
    if (Rules().kqClient()) Rules().kqClient()->Status().firstCue = false;
    Rules().SetSkqStepStatus(false);
    State().ChangeDeskState();
    V_UpTurnPlayer();
  }

  CPoolBase& Table() { return *Rules().GetKqGameBase(); }
  DeskStateType Stored() { return State().GetStoredState(); }

  void V_InitKqLogic() override { IsSnooker() ? Rules().InitSkqLogic() : Rules().InitKqLogic(); }
  bool V_IsUserOnStep() override { return userOnStep; }
  bool V_IsVsMode() override { return V_GetGameRealMode() == GameRealMode::Online; }
  bool V_PutCueBallToDesk(bool) override {
    return TakeStep(MPLOGIC_JKQ::JkqStepKind::Place, MPLOGIC_SKQ::SkqStepKind::Place);
  }
  bool V_GetCueBallFromDesk() override {
    return TakeStep(MPLOGIC_JKQ::JkqStepKind::PickUp, MPLOGIC_SKQ::SkqStepKind::PickUp);
  }
  bool V_DoCueHit() override {
    Rules().DoCueHitSp(PoolBaseEx::kLocalSeat);
    return true;
  }
  bool V_StopStepLogic() override {
    DeskLayer::V_StopStepLogic();
    V_UpTurnPlayer();
    return true;
  }
  bool V_UpTurnPlayer() override {
    ApplyEquippedCue();
    return DeskLayer::V_UpTurnPlayer();
  }
  void V_SelectBall() override {
    DeskLayer::V_SelectBall();
    I_ShowWhoIsSingle(Rules().GetWhoIsSingle() == 0, false);
  }
  void V_SelectHitHole(int pocket) override { I_ShowSelectHoleAction(pocket, true); }
  void V_BtBack(engine::Node*) override { ++backPresses; }
  void OnNotification(const std::string& name, const engine::Value& value) override {
    DeskLayer::OnNotification(name, value);
    heard[name] = value;
  }

  bool userOnStep = true;
  int backPresses = 0;
  // The last value of each observed notification.
  std::map<std::string, engine::Value> heard;

 private:
  bool TakeStep(MPLOGIC_JKQ::JkqStepKind pool, MPLOGIC_SKQ::SkqStepKind snooker) {
    const int seat = Rules().GetWhoIsTurn();
    const VectorF2 point = Table().BallPoint(kCueBall);
    IsSnooker() ? Rules().Step(seat, MPLOGIC_SKQ::SkqStepPackage{snooker, point})
                : Rules().Step(seat, MPLOGIC_JKQ::JkqStepPackage{pool, point});
    return true;
  }
};

}  // namespace test
