#pragma once

#include "rules/stage/logic/HeroRecordedLogic.h"
#include "rules/stage/mechanism/CHeroMechanisms.h"
#include "rules/stage/puzzle/CHeroNewPuzzleData.h"

namespace HERO_ZONE {

// The game as it was before the last shot.
struct CHeroNewPuzzleStorage {
  enum class State : std::uint8_t { Empty = 0, Stored = 1, RolledBack = 2 };

  HeroCheckHitNode hit;
  State state = State::Empty;
  std::uint32_t cuesCharged = 0;  // since then
  HeroPuzzleProgress progress;
  std::int32_t seed = 0;
  std::int64_t stageScore = 0;
  wire::Bytes balls;
  wire::Bytes mechanisms;
};

// The body of the two puzzle modes: pocket every target of a fixed layout within a budget of cues.
class HeroPuzzleGame : public HeroRecordedLogic, public CHeroNewPuzzleStatus {
 public:
  bool IsCanUseItem(int seat, const HeroCheckItemNode& item) const override;
  bool IsTargetBall(int ball) const override { return GetBallType(ball) == HeroBallRole::Target; }

  const CHeroNewPuzzleData& Data() const { return data_; }
  HeroBallRole GetBallType(int ball) const { return data_.RoleOf(ball); }

  // Whether there is a shot that HeroItemType::Rollback can take back.
  bool IsCanRollback() const { return storage_.state == CHeroNewPuzzleStorage::State::Stored; }
  // The shot that was just taken back, else null.
  const CHeroNewPuzzleStorage* GetLastHitParam() const;

  // Undo plays the game again from its start without the last step, which Redo can then apply.
  bool IsCanUndo() const { return !IsCheckMode() && record_.nodes.size() > 1; }
  bool IsCanRedo() const { return !IsCheckMode() && !redoNodes_.empty(); }
  bool Undo();
  bool Redo();

 protected:
  void OnReset() override;
  void OnResetStatus(bool full) override;
  bool OnLoad(const tinyxml2::XMLElement* stage, const char* folder) override;
  bool OnNewGame() override;
  bool OnStep(const HeroCheckNode& node) override;
  HeroRunResult OnStop() override;
  bool OnIsWinner() const override { return status_.targetsLeft == 0 && status_.state == HeroPuzzleState::Playing; }
  void OnGetCueInHand() override { redoNodes_.clear(); }
  bool OnSkipTick(unsigned count, bool running) override;
  bool OnUseItem(const HeroCheckNode& node) override;
  bool OnPreNext() override;
  HeroNodeList::iterator BeforeRunningShot() override { return FindLastShot(record_.nodes, true); }

  // Empty when the layout file cannot be read.
  virtual std::string ReadLayout(std::string_view path, std::string_view folder) const = 0;
  // The rest of the stage, while its balls are on the table.
  virtual bool OnLoadExtras(const tinyxml2::XMLElement* stage) = 0;
  // The verdict is in, and `status_` says Failed when the targets are out of reach. May settle that as Lost.
  virtual void OnShotJudged(const HeroBallList& pocketed) = 0;
  // The player is to shoot: at the start, after a shot and after a rollback.
  virtual void OnNextShot() {}

  void RefreshTrackFlag() { trackRunning_ = mechanisms_.IsAnyTrackTurnOn(); }
  bool HasRollbacksLeft() const { return data_.rollbacksUsed < kMaxRollbacks; }

  CHeroNewPuzzleData data_;
  CHeroMechanisms mechanisms_;
  std::string lastError_;

 private:
  static constexpr int kMaxRollbacks = 8;

  HeroBallRole OnGetBallType(int ball) const override { return GetBallType(ball); }
  int GetBallCount(HeroBallRole role) const override;
  int GetStageEnemyBallCount() const override { return data_.CountOf(HeroBallRole::Enemy); }
  void OnFoul() override { ChargeCues(data_.foulCues); }

  bool LoadLayout(std::int32_t* seed);
  bool Strike(const HeroCheckNode& node);
  void ChargeCues(std::uint32_t cues);
  void TryAddTickNode();
  CHeroNewPuzzleStorage Store(const HeroCheckHitNode& hit) const;
  void UseRollbackItem(const HeroCheckNode& node);
  void Rollback();
  void AfterRollback();
  void EraseLastShot();
  bool RedoSteps(const HeroNodeList& steps);
  bool StepAtRollBack(const HeroCheckNode& node);

  std::uint32_t restTicks_ = 0;  // steps in which only tracks moved, not yet in the record
  bool trackRunning_ = false;
  bool replaying_ = false;
  CHeroNewPuzzleStorage storage_;
  HeroNodeList redoNodes_;
};

}  // namespace HERO_ZONE
