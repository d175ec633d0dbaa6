#pragma once

#include "rules/common/TableGame.h"
#include "rules/eightball/CJkqPoolStatus.h"
#include "rules/eightball/JkqStep.h"

namespace MPLOGIC_JKQ {

// A new, unsized pool table.
CPoolBase* CreatePoolBaseObject2();
// Ignores null.
void DestroyPoolBaseObject(CPoolBase* table);

// A game of 8-ball: its table, its rule state and the steps of the seat on turn.
class CJkqGame : public CJkqPoolHelper, public rules::TableGame<CJkqPoolStatus> {
 public:
  CJkqGame();
  virtual ~CJkqGame() = default;

  int GetBallInWhichHole(int ball) const override { return Table().GetBallInWhichHole(ball); }
  int GetLastHoleBalls(char* balls, int capacity) const override { return Table().GetLastHoleBalls(balls, capacity); }

  // Resizes the table; false when it has that type already.
  bool SetPoolType(int type);
  int poolType() const { return poolType_; }
  // The table's size in stage units.
  float viewLength() const { return PoolStageSize(poolType_).length; }
  float viewWidth() const { return PoolStageSize(poolType_).width; }
  float viewRadius() const { return PoolStageSize(poolType_).ballRadius; }

  // Whether the seat may take this step now. Never true of items and dead steps.
  bool CheckStep(int seat, const JkqStepPackage& step) const;
  // Applies a step that CheckStep accepted.
  GameStepResult Step(int seat, const JkqStepPackage& step);
  // The other seat wins.
  void OnDead(int seat);

  // Racks by `seed` for a new game, which the seat on turn breaks.
  void Restart(int seed);
  // The same, but only after the black went down on the break.
  void TryRestart(int seed);
  void OnBallInited();

  // Applies the last verdict to the table; GameOver or Accepted.
  GameStepResult ProcessStepOverInternal();

 private:
  bool IsBreakLimited() const { return Status().firstCue && Status().config.firstLimit != 0; }
  bool IsCueBallUnplaced() const { return Table().IsCueBallInHand() && !Status().cuePlaced; }
  bool Shoot(int seat, wire::ByteView record);
  bool Call(wire::ByteView data);

  int poolType_ = 0;
};

// One peer of an online game. Give it the server's start block, then every step; after a shot, run the table to rest
// and call ProcessStepOver; hand it the server's status messages as they come.
class CJkqClient : public CJkqGame {
 public:
  void BeginGame(const CJkqRuler* ruler);
  bool IsUserOnStep(int seat) const { return seat == Status().whoIsTurn; }

  // Items and dead steps count for either seat, all others only for the seat on turn.
  GameStepResult Step(int seat, const JkqStepPackage& step);
  // Judges the shot that has come to rest. True when it ended the game.
  bool ProcessStepOver();

  // A status message: a check of the state, or a re-rack, which answers Unchanged.
  rules::StatusResult SetStatus(wire::ByteView message, bool adoptItems);
  // The two status messages, as the server writes them.
  wire::Bytes PackageStatusCheck() const;
  static wire::Bytes PackageRestart(int seed);
};

}  // namespace MPLOGIC_JKQ
