#pragma once

#include "framework/base/LevelTable.h"
#include "rules/common/TableGame.h"
#include "rules/snooker/CSkqPoolStatus.h"
#include "rules/snooker/SkqStep.h"

namespace MPLOGIC_SKQ {

using MPLOGIC_JKQ::GetExpByLevel;
using MPLOGIC_JKQ::GetLevelByExp;
using MPLOGIC_JKQ::GetLevelCount;

// A new, unsized snooker table.
CPoolBase* CreatePoolBaseObject3();
// Ignores null.
void DestroyPoolBaseObject(CPoolBase* table);

// A frame of snooker: its table, its rule state and the steps of the seats.
class CSkqGame : public CSkqPoolHelper, public rules::TableGame<CSkqPoolStatus> {
 public:
  CSkqGame();
  virtual ~CSkqGame() = default;

  int GetLastHoleBalls(char* balls, int capacity) const override { return Table().GetLastHoleBalls(balls, capacity); }
  // The lowest colour that is still to be potted in order; the black when none is.
  int GetMinColorBallIndex() const override;
  SkqDeskStatus CalcPoolStatus(bool) override { return findings_.deskStatusCode; }
  bool CalcRequestInterrupt() override { return findings_.requestInterrupt; }
  // For the next verdict.
  void SetFindings(const SkqFindings& findings) { findings_ = findings; }

  // The seat is on turn or, while a question is pending, has yet to answer it.
  bool IsUserOnStep(int seat) const;
  // Whether the seat may take this step now. Never true of items, dead steps and placing anywhere.
  bool CheckStep(int seat, const SkqStepPackage& step) const;
  // Applies a step that CheckStep accepted.
  GameStepResult Step(int seat, const SkqStepPackage& step);
  // The other seat wins.
  void OnDead(int seat);

  // The present position as the data of a later step that puts the balls back, and the taking of such data.
  wire::Bytes PackagePrevData() const;
  bool RestorePrevData(wire::ByteView data);

  int GetMaxScoreOnTable(bool withFreeBall) const;
  // The seat trails by more than is left on the table.
  bool IsCanGivein(int seat) const;
  // The trailing seat; 0 when level.
  int GetBehindIndex() const;
  // The last shot was a foul that the offender can be made to play again.
  bool IsCanRepeat() const;

  // Applies the last verdict to the table; GameOver or Accepted.
  GameStepResult ProcessStepOverInternal();

 protected:
  GameStepResult Place(const VectorF2& point, bool anywhere);
  const SkqFindings& Findings() const { return findings_; }

 private:
  GameStepResult Repeat(const SkqStepPackage& step);
  GameStepResult Answer(int seat, bool yes);
  GameStepResult EndFrame(SkqEndReason reason, int winner);

  SkqFindings findings_;
};

// One peer of an online frame. Give it the server's start block, then every step; after a shot, run the table to rest
// and wait for the server's status message, which judges it.
class CSkqClient : public CSkqGame {
 public:
  void BeginGame() { Reset(); }

  // Items, dead steps and placing anywhere count for either seat, all others only for one that is on step.
  GameStepResult Step(int seat, const SkqStepPackage& step);
  // For the seat on turn, and never while a question is pending.
  bool IsCanRepeat() const;
  bool IsCanGivein() const;

  // Judges the shot that has come to rest. True when it ended the frame.
  bool ProcessStepOver();

  // A status message. Each one with a whole head judges the last shot before the states are compared.
  rules::StatusResult SetStatus(wire::ByteView message, bool adoptItems);
  // The status message for the shot just judged, as the server writes it.
  wire::Bytes PackageStatusCheck() const;
};

}  // namespace MPLOGIC_SKQ
