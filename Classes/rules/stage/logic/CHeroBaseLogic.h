#pragma once

#include "framework/stage/StageXml.h"
#include "rules/stage/logic/CHeroPoolBase.h"
#include "rules/stage/record/HeroCheckNode.h"
#include "rules/stage/score/CHeroProperty.h"

namespace HERO_ZONE {

// The values that a stage of any mode has.
class CHeroBaseData {
 public:
  struct StarThresholds {
    std::uint32_t star2 = 0;
    std::uint32_t star3 = 0;
    std::optional<std::uint32_t> star4;
  };

  const StarThresholds& Thresholds() const { return thresholds_; }
  bool IsJumpDisabled() const { return disableJump_; }
  // What the stars are judged on: the points of the won rounds, the seconds or lives left, or the stars collected.
  std::int64_t StageScore() const { return stageScore_; }

 protected:
  static constexpr std::int16_t kDefaultPoolType = 3;

  StarThresholds thresholds_;
  std::int16_t poolType_ = kDefaultPoolType;
  bool disableJump_ = false;
  std::int32_t seed_ = 0;  // the generator state of the running game
  std::int64_t stageScore_ = 0;
};

// A single-player stage on its own table:
//
//   logic.AttachPoolBase(GetPoolBaseObject2());
//   logic.Load(stageElement, folder);
//   logic.NewGame(seed);
//   logic.Step(node);   // a placement, a pocket call, a hit or an item
//   logic.RunNext();    // every frame
//
// A refused operation returns false and changes nothing. Main thread only.
class CHeroBaseLogic : public CHeroBaseData, public CHeroPoolBase {
 public:
  CHeroBaseLogic() = default;
  CHeroBaseLogic(const CHeroBaseLogic&) = delete;
  CHeroBaseLogic& operator=(const CHeroBaseLogic&) = delete;
  virtual ~CHeroBaseLogic() = default;

  void Delete() { delete this; }
  virtual HeroLogicType GetLogicType() const = 0;

  // Takes over the table and sizes it. A table attached before is deleted.
  void AttachPoolBase(CPoolBase* table);
  // Hands the table back, without the stage's mechanisms.
  CPoolBase* DetachPoolBase();

  // Forgets any stage loaded before, also when it fails.
  bool Load(const tinyxml2::XMLElement* stage, const char* folder);
  bool IsLoaded() const { return loaded_; }
  // The player's bonuses. During a game they wait for the next one.
  virtual void SetHeroProperty(const HeroCheckProperty*) {}

  bool NewGame(unsigned seed);
  bool NewRound();
  // A placement at a bad spot is refused, but leaves the ball there, in hand.
  bool Step(const HeroCheckNode& node);
  virtual bool IsCanUseItem(int, const HeroCheckItemNode&) const { return false; }
  // Picks up a cue ball that was placed but not yet struck.
  bool TryGetCueInHand();

  // One fixed step of the table. The shot is judged in the step in which the balls come to rest.
  HeroRunResult RunNext();
  // The whole shot at once. Idle for balls that never come to rest.
  HeroRunResult RunTillStop();

  bool IsInGame() const { return inGame_; }
  // In game, and not between two rounds.
  bool IsPlaying() const { return inGame_ && table_ && !table_->IsGameEnd(); }
  bool IsStopped() const { return IsPlaying() && table_->IsStopped(); }
  // Whether the cue ball may be placed; with `anywhere`, also beyond the head string.
  bool IsFreeBall(bool anywhere) const { return IsStopped() && OnIsFreeBall(anywhere); }
  virtual bool IsUserTurn() const { return IsStopped(); }
  virtual bool IsTargetBall(int ball) const { return ball > kCueBall; }
  // The score shown during play.
  virtual std::int64_t GetCurrentScore() const { return stageScore_; }
  // 1 to 4 for a stage that is over and won, else 0.
  int GetStar() const;

  // In check mode a record is being replayed: nothing is recorded, and the operations below are allowed. It applies
  // from the next game on.
  void SetCheckMode(bool on) { checkModeRequested_ = on; }
  bool IsCheckMode() const { return checkMode_; }
  bool SetScore(long long score);
  bool SkipRound(unsigned count, unsigned seed);
  bool SkipTick(unsigned count, bool running);

 protected:
  // Back to the defaults, before a load.
  virtual void OnReset() = 0;
  // Clears the state of a round or, when `full`, of a game.
  virtual void OnResetStatus(bool full) = 0;
  virtual bool OnLoad(const tinyxml2::XMLElement* stage, const char* folder) = 0;
  virtual bool OnNewGame() = 0;
  // Judges the shot.
  virtual HeroRunResult OnStop() = 0;
  // A placement or a hit.
  virtual bool OnStep(const HeroCheckNode& node) = 0;
  virtual bool OnIsFreeBall(bool anywhere) const = 0;
  virtual bool OnIsWinner() const = 0;
  // True when the mode has set the thresholds itself.
  virtual bool OnLoadStarParam(const tinyxml2::XMLElement*) { return false; }
  virtual void OnGetCueInHand() {}
  virtual bool OnSpecify(const HeroCheckNode&) { return false; }
  virtual bool OnNewRound() { return false; }
  virtual bool OnSkipRound(unsigned) { return false; }
  virtual bool OnSkipTick(unsigned, bool) { return false; }
  virtual void OnSetPoolType() {}
  virtual bool OnUseItem(const HeroCheckNode&) { return false; }
  // Fixed steps in which the balls ran.
  virtual void OnTickPassed(unsigned) {}
  // Whether the table may be stepped.
  virtual bool OnPreNext() { return true; }

  // Places or strikes the cue ball when the node is `seat`'s.
  bool DoStep(int seat, const HeroCheckNode& node);
  // What a cue with these factors adds to a strike on this stage.
  HitParamSp StrikeOf(std::uint16_t power, std::uint16_t spin) const;
  // Moves the pending pocket call and placement to the end of `nodes`.
  void CommitLastNodes(HeroNodeList& nodes);
  void OnEndGameInternal() { inGame_ = false; }
  // The seed that follows an abandoned round or shot. It does not depend on the draws made in it.
  static std::int32_t SeedAfter(std::int32_t seed);

  // Accepted, but not yet followed by their hit.
  CHeroCheckNodeRef pendingCall_;
  CHeroCheckNodeRef pendingPlacement_;

 private:
  void Reset();
  void ResetInternal();
  void ResetStatus();
  void PreNewGame(unsigned seed);
  bool LoadInternal(const tinyxml2::XMLElement* stage);
  bool LoadThresholds(const tinyxml2::XMLElement* calc);
  void ApplyPoolType();
  bool PlaceCueBall(const HeroCheckNode& node);
  bool Strike(const HeroCheckHitNode& hit);
  bool StepTable() { return IsPlaying() && OnPreNext() && table_->Next(); }
  HeroRunResult JudgeShot();

  bool checkModeRequested_ = false;
  bool checkMode_ = false;
  bool loaded_ = false;
  bool inGame_ = false;
};

}  // namespace HERO_ZONE
