/*
 * Adds stars and table mechanisms to the puzzle game: loading reads and checks the mechanisms
 * before the table gets them, and the stars collected become the stage score.
 */
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"

#include "framework/stage/StageFiles.h"
#include "rules/stage/mechanism/MechanismLoader.h"

namespace HERO_ZONE {

bool CHeroNewPuzzleLogic::OnLoadStarParam(const tinyxml2::XMLElement*) {
  // The stage element is ignored; two stars reach star3.
  thresholds_ = {.star2 = 1, .star3 = 2, .star4 = 3};
  return true;
}

void CHeroNewPuzzleLogic::OnSetPoolType() {
  std::vector<CPoolMechanism*> list = mechanisms_.GetMechanismsDim();
  table_->SetMechanism(list.data(), mechanisms_.GetMechanismCount());
}

std::string CHeroNewPuzzleLogic::ReadLayout(std::string_view path, std::string_view) const {
  return StageFiles::ReadMapFile(path);
}

bool CHeroNewPuzzleLogic::OnLoadExtras(const tinyxml2::XMLElement* stage) {
  if (!LoadMechanism(stage) || !CheckMechanism()) {
    // A refused stage must not leave a partly loaded set behind.
    mechanisms_.Clear();
    return false;
  }
  OnSetPoolType();
  return true;
}

bool CHeroNewPuzzleLogic::LoadMechanism(const tinyxml2::XMLElement* stage) {
  const CPoolTrackCreator* tracks = table_->GetTrackCreator();
  return tracks && LoadStageMechanisms(stage, *tracks, mechanisms_);
}

bool CHeroNewPuzzleLogic::CheckMechanism() {
  const char* fault = FindMechanismFault(mechanisms_, *table_);
  if (fault) lastError_ = fault;
  return !fault;
}

void CHeroNewPuzzleLogic::OnShotJudged(const HeroBallList&) {
  // A failure stays open only while a rollback could undo it.
  if (status_.state == HeroPuzzleState::Failed && !HasRollbacksLeft()) status_.state = HeroPuzzleState::Lost;
}

void CHeroNewPuzzleLogic::EndGame() {
  // Assigned, not added, so the mechanisms' own count replaces what AddStar has tallied, before
  // the base class ends the game.
  stageScore_ = mechanisms_.GetStar();
  HeroPuzzleGame::EndGame();
}

void CHeroNewPuzzleLogic::AddStar() {
  ++stageScore_;
  RefreshTrackFlag();
}

}  // namespace HERO_ZONE
