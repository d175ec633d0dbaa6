#pragma once

#include "physics/TableRecords.h"
#include "rules/eightball/JkqRecords.h"

class CPoolBase;

namespace MPLOGIC_JKQ {

// What the verdict needs to know of the table beyond the shot's summary.
class CJkqPoolHelper {
 public:
  virtual int GetBallInWhichHole(int ball) const = 0;
  virtual int GetLastHoleBalls(char* balls, int capacity) const = 0;

 protected:
  ~CJkqPoolHelper() = default;
};

// The rule state of a game of 8-ball, and the verdict on each shot. The server and both players must agree on every
// bit.
class CJkqPoolStatus : public JkqStatusBase {
 public:
  using Record = JkqStatusBase;
  using RESULT_TYPE = JkqResult;
  // A value for each seat, which the caller of the bonus sums supplies.
  using SeatPair = std::array<std::uint16_t, rules::kSeatCount>;

  static constexpr std::uint8_t kItemSwitch = 0x08;
  static constexpr std::size_t kMinPackageSize = 89;

  JkqConfigBase config;
  std::uint8_t foulResult = 0;  // JkqFoul bits of the last shot
  JkqEndReason endResult = JkqEndReason::None;
  std::int16_t outBall = 0;  // groups to bring back after a shot; these rules bring back none
  // Balls that left the table while it was open.
  std::uint8_t openSolids = 0;
  std::uint8_t openStripes = 0;

  // Clears everything but the configuration.
  void Reset();
  // Keeps the configuration and the equipment. When `seat` names none, the seat on turn breaks, or chance decides.
  void NewGame(int seat);
  // Works out what the wire record does not carry.
  void OnRestored(const CPoolBase& table);

  // Judges the finished shot of the seat on turn. Does nothing before the first game.
  void Step(const CPoolInfo& shot, const CJkqPoolHelper& table);
  // Decides whether the next shot needs a call.
  void CalcSpecInfo();

  RESULT_TYPE GetLastResult() const { return lastResult; }
  void SetLastResult(RESULT_TYPE result) { lastResult = result; }
  int GetOutBall() const { return outBall; }
  bool IsOpenTable() const { return !rules::IsSeat(whoIsSingle); }
  bool IsFlatLaunch() const { return config.noJump != 0; }
  // The seat on turn may play `ball`. On an open table, a `firstBall` of 1 to 15 narrows that to its group.
  bool IsTarget(int ball, int firstBall) const;
  // The seat cleared its group in one visit.
  bool IsPerfectHit(int seat) const;

  // Bonus points of a seat, in percent: for its longest run, its best shot, the opponent's fouls, the opponent's balls
  // left, a clearance, the caller's pair and its table cloth.
  int CalcRetR1(int seat) const;
  int CalcRetR2(int seat) const;
  int CalcRetR3(int seat) const;
  int CalcRetR4(int seat) const;
  int CalcRetR5(int seat) const;
  static int CalcRetR6(int seat, const SeatPair& pair);
  int CalcRetByTable(int seat) const;
  // 100 and the parts that the configuration selects.
  int GetMultipleWithScore(int seat, const SeatPair& pair) const;
  // That sum for the winning seat, and its negative for the other.
  std::array<int, rules::kSeatCount> GetWinnerScoreMultiple(int seat, const SeatPair& pair) const;
  // 100 and every part but R6.
  int GetMultipleWithExp(int seat) const;

 private:
  struct Shot;

  void BeforeMakeSureWhoIsSingle(const Shot& shot);
  void JudgeOpenPots(const Shot& shot);
  void TryFixWhoIsSingle(int firstPotted);
  void InitWhoIsSingle();
  void AfterMakeSureWhoIsSingle(const Shot& shot, const CJkqPoolHelper& table);
  void JudgeBlack(const Shot& shot, const CJkqPoolHelper& table);
  void JudgeLegalHit(const Shot& shot, const CJkqPoolHelper& table);
  bool IsCallMet(const CJkqPoolHelper& table) const;
  bool IsWrongFirstBall(int ball) const;
  bool IsOwnGroup(int ball) const;
  std::uint8_t FoulBits(const Shot& shot) const;

  JkqSeatStatus& Shooter() { return seats[whoIsTurn]; }
  void EndVisit();
  void Foul();
  void FoulEx(RESULT_TYPE result);
  void Lose(JkqEndReason reason);
  void Miss();
  void Success(const Shot& shot);
  void Hole(int seat, int count);
};

}  // namespace MPLOGIC_JKQ
