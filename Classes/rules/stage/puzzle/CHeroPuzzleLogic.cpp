/*
 * Scores a puzzle by points: each judged shot adds or deducts, and a win adds a bonus for unused
 * cues. Luck is drawn for the next shot and used when that shot pockets targets.
 */
#include "rules/stage/puzzle/CHeroPuzzleLogic.h"

#include "rules/nclib/NcStream.h"

namespace HERO_ZONE {

void CHeroPuzzleLogic::OnResetStatus(bool full) {
  HeroScored::OnResetStatus(full);
  scoring_ = {};
}

bool CHeroPuzzleLogic::OnIsFreeBall(bool) const { return status_.scratched; }

std::string CHeroPuzzleLogic::ReadLayout(std::string_view path, std::string_view folder) const {
  std::string fullPath(folder);
  if (!folder.empty() && !folder.ends_with('/')) fullPath += '/';
  // A failed read gives an empty layout.
  return NCLIB::NcReadWholeFile(fullPath.append(path).c_str(), CHeroNewPuzzleData::kMaxLayoutSize).value_or("");
}

bool CHeroPuzzleLogic::OnLoadExtras(const tinyxml2::XMLElement* stage) {
  // Cleared first, so a stage without the attribute does not inherit the previous bonus.
  extras_ = {};
  if (const auto bonus = stage_xml::Int(stage_xml::Child(stage, "calc"), "every_cue")) {
    extras_.bonusPerCue = static_cast<std::uint32_t>(*bonus);
  }
  LoadScore(stage);
  return true;
}

void CHeroPuzzleLogic::OnShotJudged(const HeroBallList& pocketed) {
  // There is no waiting for a rollback here; a failure loses at once.
  if (status_.state == HeroPuzzleState::Failed) status_.state = HeroPuzzleState::Lost;
  scoring_.pots = {};
  // The negated value wraps in AddScore's unsigned sum and so subtracts.
  if (status_.lastResult == HeroShotResult::Foul) AddScore(-GetBaseScore());
  if (status_.lastResult != HeroShotResult::Potted) return;

  HeroBallList targets = pocketed;
  std::erase_if(targets, [&](int ball) { return !IsTargetBall(ball); });
  if (targets.size() > 1) scoring_.pots.multi = status_.targetsPocketed;
  // Three targets at a base of 100 with a combo score of 20 add 320.
  AddScore(targets.size() * GetBaseScore() + GetComboScore(status_.shotsInRow));
  stageScore_ += ScoreLuck(*table_, targets, scoring_.luck, scoring_.pots);
}

// The number just below the first non-target role bounds the targets: a start of 5 gives 4.
void CHeroPuzzleLogic::OnNextShot() { scoring_.luck = DrawLuck(data_.firstBalls.front() - 1, OnIsFreeBall(true)); }

void CHeroPuzzleLogic::EndGame() {
  scoring_.luck = {};
  const std::uint64_t cues = status_.cuesLeft;
  // Three cues left, a base of 100 and a bonus of 20 give 3 * 120 * 4 = 1440.
  if (OnIsWinner()) AddScore(cues * (GetBaseScore() + extras_.bonusPerCue) * (cues + 1));
  HeroScored::EndGame();
}

// Unsigned, so that absurd stage values wrap instead of overflowing.
void CHeroPuzzleLogic::AddScore(std::uint64_t points) {
  stageScore_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(stageScore_) + points);
}

}  // namespace HERO_ZONE
