/*
 * Runs a stage from loading to its stars, while the On hooks supply the rules of the mode. A game
 * starts only with a loaded stage and an attached table. Step then accepts placements and hits
 * while the balls rest, and RunNext or RunTillStop moves the table until JudgeShot asks the mode
 * for a verdict. A StageOver verdict clears inGame_, which is what lets GetStar give a result.
 * Accepted placements stay pending until CommitLastNodes moves them to a record or a pickup drops
 * them.
 */
#include "rules/stage/logic/CHeroBaseLogic.h"

#include <bit>
#include <cmath>

#include "rules/nclib/NcRand.h"

namespace HERO_ZONE {
namespace {

// About five minutes. A ball on a track can keep another one rolling for ever.
constexpr unsigned kMaxShotSteps = 18000;

float Factor(std::uint16_t value) { return static_cast<float>(value) / kHeroFactorOne; }

}  // namespace

void CHeroBaseLogic::AttachPoolBase(CPoolBase* table) {
  // Resetting the owner to the pointer it already holds would delete the table in use.
  if (table == table_.get()) return;
  table_.reset(table);
  if (table_) ApplyPoolType();
}

CPoolBase* CHeroBaseLogic::DetachPoolBase() {
  if (table_) table_->SetMechanism(nullptr, 0);
  return table_.release();
}

// Needs a table, since SetPoolType dereferences it. The mode's hook runs second and finds the
// table already sized.
void CHeroBaseLogic::ApplyPoolType() {
  SetPoolType(poolType_);
  OnSetPoolType();
}

bool CHeroBaseLogic::Load(const tinyxml2::XMLElement* stage, const char* folder) {
  const bool wasLoaded = loaded_;
  const int previousType = poolType_;
  Reset();
  // OnLoad runs before the pool type and the thresholds are read, so the mode still sees their
  // defaults there.
  loaded_ = OnLoad(stage, folder ? folder : "") && LoadInternal(stage);
  // The table is sized again only when no stage was loaded before or the type differs. After a
  // failed load loaded_ is false, so the next good one sizes it in any case.
  if (loaded_ && table_ && (!wasLoaded || poolType_ != previousType)) ApplyPoolType();
  return loaded_;
}

void CHeroBaseLogic::Reset() {
  OnReset();
  ResetInternal();
}

void CHeroBaseLogic::ResetInternal() {
  // The cast limits the assignment to the stage values. The attached table and both check mode
  // flags survive.
  static_cast<CHeroBaseData&>(*this) = {};
  ResetStatus();
  loaded_ = false;
  inGame_ = false;
}

void CHeroBaseLogic::ResetStatus() {
  stageScore_ = 0;
  pendingCall_.Release();
  pendingPlacement_.Release();
}

bool CHeroBaseLogic::LoadInternal(const tinyxml2::XMLElement* stage) {
  poolType_ = static_cast<std::int16_t>(stage_xml::Int(stage, "pool").value_or(kDefaultPoolType));
  disableJump_ = stage_xml::Int(stage, "disable_jump").value_or(0) != 0;
  if (!OnLoadStarParam(stage) && !LoadThresholds(stage_xml::Child(stage, "calc"))) return false;
  // The thresholds must rise strictly: 100, 200, 300 loads, but 100, 200, 200 does not. Without
  // star4 only the first two are compared.
  return thresholds_.star2 < thresholds_.star3 && (!thresholds_.star4 || thresholds_.star3 < *thresholds_.star4);
}

bool CHeroBaseLogic::LoadThresholds(const tinyxml2::XMLElement* calc) {
  const auto star2 = stage_xml::Int(calc, "star2");
  const auto star3 = stage_xml::Int(calc, "star3");
  if (!star2 || !star3) return false;
  thresholds_ = {static_cast<std::uint32_t>(*star2), static_cast<std::uint32_t>(*star3), stage_xml::Int(calc, "star4")};
  return true;
}

void CHeroBaseLogic::PreNewGame(unsigned seed) {
  seed_ = static_cast<std::int32_t>(seed);
  // Taken over only here, so a SetCheckMode call during a game cannot change that game.
  checkMode_ = checkModeRequested_;
  ResetStatus();
  OnResetStatus(true);
}

bool CHeroBaseLogic::NewGame(unsigned seed) {
  if (!loaded_ || !table_) return false;
  PreNewGame(seed);
  inGame_ = OnNewGame();
  return inGame_;
}

bool CHeroBaseLogic::NewRound() {
  if (!inGame_ || !table_ || !table_->IsGameEnd()) return false;
  OnResetStatus(false);
  return OnNewRound();
}

bool CHeroBaseLogic::Step(const HeroCheckNode& node) {
  using enum HeroNodeKind;
  // Items come before the test for resting balls, so IsCanUseItem alone decides whether one may be
  // used during a shot.
  if (node.kind == Item) return IsCanUseItem(node.seat, node.item) && OnUseItem(node);
  if (!IsStopped()) return false;
  if (node.kind == Specify) return OnSpecify(node);
  return (node.kind == Cue || node.kind == Hit) && OnStep(node);
}

bool CHeroBaseLogic::DoStep(int seat, const HeroCheckNode& node) {
  if (node.seat != seat) return false;
  if (node.kind == HeroNodeKind::Cue) return PlaceCueBall(node);
  return node.kind == HeroNodeKind::Hit && Strike(node.hit);
}

bool CHeroBaseLogic::PlaceCueBall(const HeroCheckNode& node) {
  // NaN fails every ordered comparison and could slip through a range check, so it is stopped
  // before it reaches the table.
  if (!std::isfinite(node.position.x) || !std::isfinite(node.position.y)) return false;
  if (!MutableTable().SetCueBallPosWhenInHand(node.position.x, node.position.y)) return false;
  if (!table_->IsCuePosValid(OnIsFreeBall(true))) return false;
  // Takes the ball out of hand. TryGetCueInHand reverses this by setting the status to 1 and
  // dropping the pending placement.
  table_->SetBallStatus(kCueBall, 0);
  pendingPlacement_ = CHeroCheckNodeRef(node);
  return true;
}

bool CHeroBaseLogic::Strike(const HeroCheckHitNode& hit) {
  if (!table_->IsCueBallReady() || !rules::RestoreShot(*table_, hit.shot)) return false;
  const HitParamSp cue = StrikeOf(hit.power, hit.spin);
  return table_->DoCueHitSp(&cue);
}

HitParamSp CHeroBaseLogic::StrikeOf(std::uint16_t power, std::uint16_t spin) const {
  return {Factor(power), Factor(spin), disableJump_};
}

bool CHeroBaseLogic::TryGetCueInHand() {
  // IsFreeBall also proves that a table is attached and at rest, so it has to come first.
  if (!IsFreeBall(false) || !table_->IsBallOnPool(kCueBall)) return false;
  table_->SetBallStatus(kCueBall, 1);
  pendingPlacement_.Release();
  OnGetCueInHand();
  return true;
}

HeroRunResult CHeroBaseLogic::RunNext() {
  if (!StepTable()) return HeroRunResult::Idle;
  OnTickPassed(1);
  return table_->IsStopped() ? JudgeShot() : HeroRunResult::Moving;
}

HeroRunResult CHeroBaseLogic::RunTillStop() {
  // The ticks are reported once, as a total: balls that rest in step 240 give a single
  // OnTickPassed(240). When the limit is reached, nothing is reported or judged.
  for (unsigned steps = 1; steps <= kMaxShotSteps && StepTable(); ++steps) {
    if (!table_->IsStopped()) continue;
    OnTickPassed(steps);
    return JudgeShot();
  }
  return HeroRunResult::Idle;
}

HeroRunResult CHeroBaseLogic::JudgeShot() {
  const HeroRunResult result = OnStop();
  if (result == HeroRunResult::StageOver) OnEndGameInternal();
  return result;
}

int CHeroBaseLogic::GetStar() const {
  if (!loaded_ || inGame_ || !OnIsWinner()) return 0;
  // The highest threshold is tested first, and reaching it exactly is enough. With 100 and 200 and
  // no star4, a won stage gets 1 star for 50, 2 for 150 and 3 for 200.
  if (thresholds_.star4 && stageScore_ >= *thresholds_.star4) return 4;
  if (stageScore_ >= thresholds_.star3) return 3;
  return stageScore_ >= thresholds_.star2 ? 2 : 1;
}

bool CHeroBaseLogic::SetScore(long long score) {
  if (inGame_ || !checkMode_) return false;
  stageScore_ = score;
  return true;
}

bool CHeroBaseLogic::SkipRound(unsigned count, unsigned seed) {
  // Between games checkMode_ still belongs to the last game, so the requested mode counts. A skip
  // outside a game starts one, and the seed is used only then.
  const bool checking = inGame_ ? checkMode_ : checkModeRequested_;
  if (!checking || !loaded_ || !table_ || !table_->IsGameEnd()) return false;
  if (inGame_) return OnSkipRound(count);
  PreNewGame(seed);
  inGame_ = OnSkipRound(count);
  return inGame_;
}

bool CHeroBaseLogic::SkipTick(unsigned count, bool running) { return checkMode_ && OnSkipTick(count, running); }

void CHeroBaseLogic::CommitLastNodes(HeroNodeList& nodes) {
  // The call goes before the placement, whichever was accepted first, so the record has a fixed
  // order.
  for (CHeroCheckNodeRef* pending : {&pendingCall_, &pendingPlacement_}) {
    if (*pending) nodes.push_back(*pending);
    pending->Release();
  }
}

std::int32_t CHeroBaseLogic::SeedAfter(std::int32_t seed) {
  // Swaps the 16-bit halves, so 0x00012345 becomes 0x23450001, and the generator then advances
  // that value in place.
  auto swapped = static_cast<std::int32_t>(std::rotl(static_cast<std::uint32_t>(seed), 16));
  NCLIB::NcRand(&swapped);
  return swapped;
}

}  // namespace HERO_ZONE
