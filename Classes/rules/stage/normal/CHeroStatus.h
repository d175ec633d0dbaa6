#pragma once

#include "physics/TableRecords.h"
#include "rules/stage/score/HeroShotRecord.h"

namespace HERO_ZONE {

enum class HeroCueInHand : std::uint8_t { No = 0, BehindHeadString = 1, Anywhere = 2 };

// Solids and stripes that were pocketed or left the table.
struct HeroBallsDown {
  void Add(HeroBallsDown more);
  std::uint8_t Of(bool ofSolids) const { return ofSolids ? solids : stripes; }

  std::uint8_t solids = 0;
  std::uint8_t stripes = 0;
};

// One seat's round.
struct HeroSeatBlock {
  void EndVisit();

  std::uint32_t misses = 0;
  std::uint32_t fouls = 0;
  std::uint32_t foulsInRow = 0;
  std::uint32_t failedShots = 0;
  std::uint8_t combo = 0;  // successful shots in a row
  std::uint8_t bestCombo = 0;
  std::uint8_t numberRun = 0;
  std::uint8_t bestNumberRun = 0;
  std::uint8_t lastOwnBall = 0;
  std::uint8_t ownBallsDown = 0;
  std::uint8_t mostBallsPlusOne = 0;  // in one shot
  HeroBallsDown earlierVisits;
  HeroBallsDown thisVisit;
};

// The bonuses of the last shot, for the table scene to show.
struct HeroNormalShotRecord {
  static constexpr unsigned kShortestRun = 2;

  std::array<std::uint8_t, 7> runsReached{};  // how often a number run reached the lengths 2 to 8
  bool clearance = false;
  HeroPotCounts pots;
};

// One round of 8-ball against the stage robot.
struct HeroRoundState {
  static constexpr std::uint8_t kNoCall = 254;
  static constexpr std::uint8_t kCallNeeded = 255;
  static constexpr std::uint8_t kGroupSize = 7;

  bool IsTableOpen() const { return solidsOwner == kNoSeat; }
  // These need a seat of 0 or 1.
  bool IsGroupBall(int seat, int ball) const;
  bool IsOnBlack(int seat) const { return seats[static_cast<std::size_t>(seat)].ownBallsDown == kGroupSize; }
  // The seat's group went down in this one visit, all but one ball at most.
  bool IsPerfectHit(int seat) const;

  HeroLuck luck;
  HeroBallsDown downWhileOpen;
  std::int8_t turn = kNoSeat;  // after RoundOver, the winner
  std::int8_t solidsOwner = kNoSeat;
  bool breakPending = false;
  std::uint8_t shotsLeft = 1;  // in the visit
  HeroShotResult lastResult = HeroShotResult::None;
  HeroCueInHand cueInHand = HeroCueInHand::BehindHeadString;
  std::uint8_t calledPocket = kNoCall;
  std::array<HeroSeatBlock, 2> seats;
  HeroNormalShotRecord shot;
};

// The referee of a round.
class CHeroStatus {
 public:
  const HeroRoundState& Status() const { return status_; }

 protected:
  ~CHeroStatus() = default;

  // Whether the black must be called.
  virtual bool GetSpecifyMode() const = 0;
  virtual int GetBallInWhichHole(int ball) const = 0;

  // A fresh rack that `breaker` is to break. The last result stays.
  void Restart(int breaker);
  // Judges the shot of the seat on turn.
  void Handle(const CPoolInfo& info, const HeroBallList& pocketed);
  void UpdateCall();

  HeroRoundState status_;

 private:
  HeroSeatBlock& Seat(int seat) { return status_.seats[static_cast<std::size_t>(seat)]; }
  HeroShotResult JudgeOpenTable(const CPoolInfo& info);
  HeroShotResult JudgeGroups(const CPoolInfo& info);
  bool IsLegalShot(const CPoolInfo& info) const;
  bool IsLegalBlack(const CPoolInfo& info) const;
  void TryAssignGroups(const CPoolInfo& info, bool byPot);
  void CountDown(HeroBallsDown down);
  void FollowNumberRun(const HeroBallList& pocketed);
  void UpdateCueInHand(bool forfeited);
  HeroShotResult Succeed(const CPoolInfo& info, HeroShotResult result);
  HeroShotResult Miss();
  HeroShotResult Foul(HeroShotResult result);
  void SpendShot(bool lastOfVisit);
};

}  // namespace HERO_ZONE
