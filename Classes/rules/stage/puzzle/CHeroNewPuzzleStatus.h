#pragma once

#include "physics/TableRecords.h"
#include "rules/stage/score/HeroShotRecord.h"

namespace HERO_ZONE {

// In the order of their ball numbers. Touching a ball from NonTarget on first is a foul.
enum class HeroBallRole { None = -1, Target = 0, Friend = 1, NonTarget = 2, Enemy = 3, Fixed = 4 };

enum class HeroPuzzleState : std::uint8_t {
  Playing = 0,
  Failed = 1,  // waits for a rollback, or for the player to give up
  Lost = 2,
};

struct HeroPuzzleProgress {
  std::uint32_t cuesLeft = 0;
  std::uint8_t targetsLeft = 0;
  HeroPuzzleState state = HeroPuzzleState::Playing;
  std::uint8_t shotsInRow = 0;  // that pocketed a target
  HeroShotResult lastResult = HeroShotResult::None;
  std::uint8_t targetsPocketed = 0;  // by the last shot, when it was a success
  bool scratched = false;            // the last shot lost the cue ball

  bool operator==(const HeroPuzzleProgress&) const = default;
};

// The referee of a puzzle.
class CHeroNewPuzzleStatus {
 public:
  const HeroPuzzleProgress& Status() const { return status_; }

 protected:
  ~CHeroNewPuzzleStatus() = default;

  virtual HeroBallRole OnGetBallType(int ball) const = 0;
  // The balls of the role that are on the table, or only hidden.
  virtual int GetBallCount(HeroBallRole role) const = 0;
  virtual int GetStageEnemyBallCount() const = 0;
  virtual void OnFoul() = 0;
  // Whether losing the cue ball is a failure, or only a foul.
  virtual bool IsScratchFatal() const { return true; }

  void Handle(const CPoolInfo& info, const HeroBallList& pocketed);

  HeroPuzzleProgress status_;

 private:
  HeroShotResult Judge(const CPoolInfo& info, const HeroBallList& pocketed, int targets) const;
};

}  // namespace HERO_ZONE
