/*
 * Plays the endless mode that stops at a pass score: points gather in runningScore, while
 * stageScore_ is filled only at the end, with the lives left. Loading fixes the lives and the pass
 * score, and a reset restores the lives from there.
 */
#include "rules/stage/rack/CHeroNewEndlessLogic.h"

namespace HERO_ZONE {

void CHeroNewEndlessLogic::OnReset() {
  HeroLivesLogic::OnReset();
  data_ = {};
}

void CHeroNewEndlessLogic::OnResetStatus(bool full) {
  HeroLivesLogic::OnResetStatus(full);
  status_.livesLeft = data_.lives;
  data_.lifeItemsUsed = 0;
  data_.runningScore = 0;
}

bool CHeroNewEndlessLogic::OnLoad(const tinyxml2::XMLElement* stage, const char*) {
  if (!table_ || !LoadIdentity(stage)) return false;
  const auto* method = stage_xml::Child(stage, "method");
  data_.lives = stage_xml::Int(method, "life").value_or(0);
  data_.passScore = stage_xml::Int(method, "pass_score").value_or(0);
  LoadScore(stage);
  return data_.lives > 0 && data_.passScore > 0;
}

HeroRunResult CHeroNewEndlessLogic::OnShotJudged(std::int64_t points) {
  data_.runningScore += points;
  if (data_.runningScore < data_.passScore && status_.livesLeft > 0) {
    Continue();
    return HeroRunResult::Continue;
  }
  // Only a potted shot scores and such a shot costs no life, so a stage that is passed ends with
  // at least 1.
  stageScore_ = status_.livesLeft;
  EndGame();
  return HeroRunResult::StageOver;
}

bool CHeroNewEndlessLogic::IsCanUseItem(int seat, const HeroCheckItemNode& item) const {
  return seat == kPlayerSeat && item.type == HeroItemType::ExtraChance && IsPlaying() && data_.lifeItemsUsed == 0;
}

bool CHeroNewEndlessLogic::OnUseItem(const HeroCheckNode& node) {
  ++data_.lifeItemsUsed;
  // The stage file may set any positive number of lives, so the increment is guarded against
  // overflow.
  if (status_.livesLeft < INT32_MAX) ++status_.livesLeft;
  RecordAside(node);
  return true;
}

}  // namespace HERO_ZONE
