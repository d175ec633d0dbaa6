/*
 * Builds the play record while shots are judged. A hit enters the node list first and gets its
 * check number later, through the reference in lastHit_, which a reset or the check number itself
 * releases.
 */
#include "rules/stage/logic/HeroRecordedLogic.h"

namespace HERO_ZONE {

void HeroRecordedLogic::OnReset() {
  CHeroRecord::ResetInternal();
  ForgetLastHit();
}

void HeroRecordedLogic::OnResetStatus(bool full) {
  ForgetLastHit();
  if (!full) return;
  CHeroRecord::ResetStatus();
  // The generator's state at this moment goes into the record, so that a replay can begin its
  // draws from the same number.
  record_.head.seed = static_cast<std::uint32_t>(seed_);
}

bool HeroRecordedLogic::LoadIdentity(const tinyxml2::XMLElement* stage) {
  if (!stage_xml::Is(stage, "mode", kHeroModeNames[static_cast<std::size_t>(GetLogicType())])) return false;
  NewName(stage_xml::Text(stage, "name"));
  return !record_.name.empty();
}

void HeroRecordedLogic::RecordStart(int breaker) {
  if (!IsCheckMode()) OpenNodes().emplace_back(HeroCheckNode::Start(breaker, HeroGetCheckNum(Table())));
}

void HeroRecordedLogic::RecordAside(const HeroCheckNode& node) {
  if (!IsCheckMode()) OpenNodes().emplace(table_->IsStopped() ? OpenNodes().end() : BeforeRunningShot(), node);
}

void HeroRecordedLogic::RecordHit(const HeroCheckNode& node) {
  if (IsCheckMode()) return;
  // Rebuilt from seat and hit alone, so no other field of the argument reaches the record.
  lastHit_ = CHeroCheckNodeRef(HeroCheckNode::Hit(node.seat, node.hit));
  CommitLastNodes(OpenNodes());
  OpenNodes().push_back(lastHit_);
}

void HeroRecordedLogic::ModifyLastHitNode() {
  // With no hit pending, as in check mode, nothing is written.
  if (lastHit_) lastHit_->checkNumber = HeroGetCheckNum(Table());
  ForgetLastHit();
}

void HeroRecordedLogic::EndGame() {
  table_->EndGame();
  record_.head.score = stageScore_;
}

void HeroRecordedLogic::TakeLostCueBallInHand() {
  if (!table_->IsBallOnPool(kCueBall)) table_->SetBallStatus(kCueBall, 1);
}

}  // namespace HERO_ZONE
