#pragma once

#include "physics/TableRecords.h"
#include "rules/snooker/SkqRecords.h"

class CPoolBase;

namespace MPLOGIC_SKQ {

// What the verdict needs to know beyond the shot's summary.
class CSkqPoolHelper {
 public:
  virtual int GetLastHoleBalls(char* balls, int capacity) const = 0;
  virtual int GetMinColorBallIndex() const = 0;
  // `scored`: a ball on went down without a foul.
  virtual SkqDeskStatus CalcPoolStatus(bool scored) = 0;
  virtual bool CalcRequestInterrupt() = 0;

 protected:
  ~CSkqPoolHelper() = default;
};

// The rule state of a frame of snooker, and the verdict on each shot. The server and both players must agree on every
// bit.
class CSkqPoolStatus : public SkqStatusBase {
 public:
  using Record = SkqStatusBase;

  static constexpr std::uint8_t kItemSwitch = 0x10;
  static constexpr std::size_t kMinPackageSize = 104;
  static constexpr int kNoBall = -1;

  SkqConfigBase config;
  std::uint8_t respotMask = 0;  // colours to put back after the shot, yellow in bit 0

  // Clears everything but the configuration.
  void Reset();
  // Keeps the configuration and the equipment. When `seat` names none, the seat on turn breaks, or chance decides.
  void NewGame(int seat);
  void OnRestored(const CPoolBase&) { respotMask = 0; }

  // Judges the finished shot of the seat on turn. Does nothing before the first frame.
  void Step(const CSnookerInfo& shot, CSkqPoolHelper& table);

  // Whether `ball` is on. `lowestColour` matters once the colours are taken in order; `nominated` may be kNoBall.
  bool IsTarget(int ball, int lowestColour, int nominated) const;
  bool HasFreeBall() const { return deskStatus == SkqDeskStatus::FreeBall; }
  static bool IsFlatLaunch() { return true; }

 private:
  class Verdict;

  SkqSeatStatus& Shooter() { return seats[whoIsTurn]; }
  void Success(int points, int redsPotted);
  void TrackBreak(int points, int redsPotted);
  void Foul();
  void Miss();
  void Break(int seat);
};

}  // namespace MPLOGIC_SKQ
