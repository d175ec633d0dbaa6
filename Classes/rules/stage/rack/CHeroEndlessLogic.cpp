/*
 * Plays the endless mode in which points add up in stageScore_ while lives last. OnShotJudged
 * either ends the stage, prepares the next shot or leaves it waiting with no life, and from there
 * only OnUseItem leads on, through Revive or to the end.
 */
#include "rules/stage/rack/CHeroEndlessLogic.h"

namespace HERO_ZONE {

void CHeroEndlessLogic::OnReset() {
  HeroLivesLogic::OnReset();
  data_ = {};
}

void CHeroEndlessLogic::OnResetStatus(bool full) {
  HeroLivesLogic::OnResetStatus(full);
  // The base call has just emptied status_, so the lives are set after it.
  status_.livesLeft = data_.lives;
  data_.continueItemsUsed = 0;
}

bool CHeroEndlessLogic::OnLoad(const tinyxml2::XMLElement* stage, const char*) {
  const auto winningScore = stage_xml::Int(stage_xml::Child(stage, "calc"), "star1");
  if (!table_ || !LoadIdentity(stage) || !winningScore) return false;
  data_.lives = stage_xml::Int(stage_xml::Child(stage, "method"), "life").value_or(0);
  data_.winningScore = static_cast<std::uint32_t>(*winningScore);
  LoadScore(stage);
  return data_.lives > 0;
}

HeroRunResult CHeroEndlessLogic::OnShotJudged(std::int64_t points) {
  stageScore_ += points;
  const bool alive = status_.livesLeft > 0;
  if (stageScore_ >= thresholds_.star3 || (!alive && data_.continueItemsUsed > 0)) {
    EndGame();
    return HeroRunResult::StageOver;
  }
  // Without a life the refill and the luck draw are put off until Revive makes them up.
  if (alive) Continue();
  return HeroRunResult::Continue;
}

bool CHeroEndlessLogic::IsCanUseItem(int seat, const HeroCheckItemNode& item) const {
  return seat == kPlayerSeat && item.type == HeroItemType::Continue && IsStopped() && status_.livesLeft == 0 &&
         data_.continueItemsUsed == 0;
}

bool CHeroEndlessLogic::OnUseItem(const HeroCheckNode& node) {
  ++data_.continueItemsUsed;
  RecordAside(node);
  if (node.item.parameter == 0) {
    Revive();
  } else {
    EndGame();
    OnEndGameInternal();
  }
  return true;
}

void CHeroEndlessLogic::Revive() {
  status_.livesLeft = 1;
  // Lets the player place the cue ball before the next shot.
  status_.cueInHand = true;
  table_->SetBallStatus(kCueBall, 1);
  Continue();
}

}  // namespace HERO_ZONE
