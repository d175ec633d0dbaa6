// The rules object's life, and the games of the two clients.
#include "desk/rules/PoolBaseEx.h"

#include <fmt/format.h>

#include "rules/eightball/CJkqClient.h"
#include "rules/snooker/CSkqClient.h"
#include "rules/stage/normal/CHeroNormalLogic.h"
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"
#include "rules/stage/rack/CHeroLightningLogic.h"
#include "rules/stage/rack/CHeroNewEndlessLogic.h"

using MPLOGIC_JKQ::JkqEndReason;
using MPLOGIC_JKQ::JkqResult;
using MPLOGIC_SKQ::SkqBallOn;

namespace {

constexpr int kDeskPoolType = 3;

// Written for both clients: each must offer Table() and Status() with a NewGame that takes these
// arguments.
void RackByChance(auto& client) {
  client.Table().NewGame(nullptr);
  client.Status().NewGame(rules::kNoSeat);
}

}  // namespace

PoolBaseEx::PoolBaseEx() { SetViewMapping(false); }

// Defined here, where the rules classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
PoolBaseEx::~PoolBaseEx() = default;

// Every Init runs this first, so at most one pointer is set. The getters below count on that when
// they take the first one they find.
void PoolBaseEx::CleanAllLogic() {
  kqClient_.reset();
  skqClient_.reset();
  normalLogic_.reset();
  newPuzzleLogic_.reset();
  lightningLogic_.reset();
  newEndlessLogic_.reset();
}

void PoolBaseEx::InitKqLogic() {
  CleanAllLogic();
  kqClient_ = std::make_unique<MPLOGIC_JKQ::CJkqClient>();
  kqClient_->SetPoolType(kDeskPoolType);
  ComBoundaryInfo();
}

void PoolBaseEx::InitSkqLogic() {
  CleanAllLogic();
  skqClient_ = std::make_unique<MPLOGIC_SKQ::CSkqClient>();
  SetViewMapping(true);
  ComBoundaryInfo();
}

// The table is attached before Load runs. A stage that fails to load stays in its slot, so
// HasStageLogic is true even then; the return value alone tells of the failure.
template <class Logic>
bool PoolBaseEx::InitStageLogic(std::unique_ptr<Logic>& slot, const tinyxml2::XMLElement* stage,
                                const std::string& folder) {
  // slot is one of the members cleared here, so it can be filled only afterwards.
  CleanAllLogic();
  slot = std::make_unique<Logic>();
  slot->AttachPoolBase(MPLOGIC_JKQ::CreatePoolBaseObject2());
  const bool loaded = slot->Load(stage, folder.c_str());
  ComBoundaryInfo();
  return loaded;
}

void PoolBaseEx::InitCpNomalLogic(const tinyxml2::XMLElement* stage, const std::string& folder) {
  InitStageLogic(normalLogic_, stage, folder);
}

bool PoolBaseEx::InitCpNewPuzzleLogic(const tinyxml2::XMLElement* stage, const std::string& folder) {
  return InitStageLogic(newPuzzleLogic_, stage, folder);
}

void PoolBaseEx::InitCpLightningLogic(const tinyxml2::XMLElement* stage, const std::string& folder) {
  InitStageLogic(lightningLogic_, stage, folder);
}

void PoolBaseEx::InitCpNewEndlessLogic(const tinyxml2::XMLElement* stage, const std::string& folder) {
  InitStageLogic(newEndlessLogic_, stage, folder);
}

// The last pointer needs no test: when it is empty too, the result is null.
HERO_ZONE::CHeroBaseLogic* PoolBaseEx::StageLogic() const {
  if (normalLogic_) return normalLogic_.get();
  if (newPuzzleLogic_) return newPuzzleLogic_.get();
  if (lightningLogic_) return lightningLogic_.get();
  return newEndlessLogic_.get();
}

// Null when there is no rules object, so callers such as EndGame test it first.
CPoolBase* PoolBaseEx::GetKqGameBase() const {
  if (kqClient_) return &kqClient_->Table();
  if (skqClient_) return &skqClient_->Table();
  return GetKqHeroBase();
}

CPoolBase* PoolBaseEx::GetKqHeroBase() const { return HasStageLogic() ? StageLogic()->Table() : nullptr; }

// ---- The flow of a game

void PoolBaseEx::Reset() {
  if (kqClient_) kqClient_->Reset();
  if (skqClient_) skqClient_->Reset();
}

void PoolBaseEx::BeginGame(const MPLOGIC_JKQ::CJkqRuler* ruler) {
  if (kqClient_) kqClient_->BeginGame(ruler);
  if (skqClient_) skqClient_->BeginGame();
}

void PoolBaseEx::NewGame() {
  if (kqClient_) RackByChance(*kqClient_);
  if (skqClient_) RackByChance(*skqClient_);
}

void PoolBaseEx::EndGame() {
  if (CPoolBase* table = GetKqGameBase()) table->EndGame();
}

// With neither client the part after the colon is false, so nothing counts as restored.
bool PoolBaseEx::RestoreGame(wire::ByteView block) {
  return kqClient_ ? kqClient_->RestoreGame(block) : skqClient_ && skqClient_->RestoreGame(block);
}

rules::StatusResult PoolBaseEx::SetStatus(wire::ByteView message, bool adoptItems) {
  if (kqClient_) return kqClient_->SetStatus(message, adoptItems);
  return skqClient_ ? skqClient_->SetStatus(message, adoptItems) : rules::StatusResult::Unchanged;
}

// The step's type selects the overload, and a step of the other game gives an empty result without
// touching the client.
GameStepResult PoolBaseEx::Step(int seat, const MPLOGIC_JKQ::JkqStepPackage& step) {
  return kqClient_ ? kqClient_->Step(seat, step) : GameStepResult{};
}

GameStepResult PoolBaseEx::Step(int seat, const MPLOGIC_SKQ::SkqStepPackage& step) {
  return skqClient_ ? skqClient_->Step(seat, step) : GameStepResult{};
}

bool PoolBaseEx::ProcessStepOver() { return kqClient_ && kqClient_->ProcessStepOver(); }

// Only the clients and the normal stage are asked for a turn. In the other stages, and with no
// rules object, every seat is on step.
bool PoolBaseEx::IsUserOnStep(int seat) const {
  if (kqClient_) return kqClient_->IsUserOnStep(seat);
  if (skqClient_) return skqClient_->IsUserOnStep(seat);
  return !normalLogic_ || normalLogic_->Status().turn == seat;
}

bool PoolBaseEx::IsInGame() const {
  if (HasStageLogic()) return StageLogic()->IsInGame();
  return GetKqGameBase() && !GetKqGameBase()->IsGameEnd();
}

// ---- Turn, groups and targets

int PoolBaseEx::GetWhoIsTurn() const {
  if (kqClient_) return kqClient_->Status().whoIsTurn;
  if (skqClient_) return skqClient_->Status().whoIsTurn;
  return normalLogic_ ? normalLogic_->Status().turn : 0;
}

void PoolBaseEx::SetWhoIsTurn(int seat) {
  if (kqClient_) kqClient_->Status().whoIsTurn = static_cast<std::int8_t>(seat);
  if (skqClient_) skqClient_->Status().whoIsTurn = static_cast<std::int8_t>(seat);
}

// Snooker and the other stages give 0, not kOpenTable, so the open-table tests in CurHitBall and
// CurHitBlackBall do not fire for them.
int PoolBaseEx::GetWhoIsSingle() const {
  if (kqClient_) return kqClient_->Status().whoIsSingle;
  return normalLogic_ ? normalLogic_->Status().solidsOwner : 0;
}

int PoolBaseEx::GetSpecHole() const {
  if (kqClient_) return kqClient_->Status().specHole;
  return normalLogic_ ? static_cast<std::int8_t>(normalLogic_->Status().calledPocket) : MPLOGIC_JKQ::kNoCallNeeded;
}

void PoolBaseEx::SetSpecHole(int pocket) {
  if (kqClient_) kqClient_->Status().specHole = static_cast<std::int8_t>(pocket);
}

// 8-ball keeps a flag of its own; the other games work it out from a movable cue ball that lies on
// the table. Without a rules object movable is false, so the null table is not asked.
bool PoolBaseEx::GetVirCueOnTable() const {
  if (kqClient_) return kqClient_->Status().cuePlaced;
  const bool movable = skqClient_ ? SnookerStatus().cueInHand : HasStageLogic() && StageLogic()->IsFreeBall(false);
  return movable && GetKqGameBase()->IsBallOnPool(kCueBall);
}

void PoolBaseEx::SetVirCueOnTable(bool placed) {
  if (kqClient_) kqClient_->Status().cuePlaced = placed;
}

// In snooker the lowest colour is passed only while the colours are taken in order; otherwise
// kNoBall goes in its place. Stages ignore flag.
bool PoolBaseEx::IsTarget(int ball, int flag) const {
  if (kqClient_) return kqClient_->Status().IsTarget(ball, flag);
  if (!skqClient_) return HasStageLogic() && StageLogic()->IsTargetBall(ball);
  const bool inOrder = SnookerStatus().ballOnType == SkqBallOn::ColoursInOrder;
  return skqClient_->Status().IsTarget(ball, inOrder ? skqClient_->GetMinColorBallIndex() : kNoBall, flag);
}

// 1 while firstPocketed is 0, and 0 once it holds anything else: a firstPocketed of 5 gives 0.
// Without an 8-ball client it is 1.
int PoolBaseEx::FirstPotFlag() const { return !kqClient_ || kqClient_->Table().GetPoolInfo()->firstPocketed == 0; }

// Aiming at no ball is not refused. On an open table every ball passes, the black included;
// CurHitBlackBall refuses that one.
bool PoolBaseEx::CurHitBall() const {
  if (aim_.hitBallIndex == kNoBall) return true;
  if (skqClient_) return IsTarget(aim_.hitBallIndex, kNoBall);
  return IsTarget(aim_.hitBallIndex, FirstPotFlag()) || GetWhoIsSingle() == kOpenTable;
}

// Without an 8-ball client only an open table makes this false; once the groups are settled the
// black passes.
bool PoolBaseEx::CurHitBlackBall() const {
  if (aim_.hitBallIndex != kEightBall) return true;
  if (GetWhoIsSingle() == kOpenTable) return false;
  return !kqClient_ || IsTarget(kEightBall, FirstPotFlag());
}

bool PoolBaseEx::IsFirstCue() const {
  return kqClient_ ? kqClient_->Status().firstCue : normalLogic_ && normalLogic_->Status().breakPending;
}

// In 8-ball only the Foul verdict gives the whole desk; BreakFoul does not.
bool PoolBaseEx::bIsAllDeskFreeBall() const {
  return kqClient_ ? GetLastResult() == ShotResult::Foul : HasStageLogic() && StageLogic()->IsFreeBall(true);
}

int PoolBaseEx::GetOutBall() const { return kqClient_ ? kqClient_->Status().GetOutBall() : 0; }

std::uint8_t PoolBaseEx::GetFoulResult() const {
  return kqClient_ ? kqClient_->Status().foulResult : GetSnFoulReason();
}

JkqEndReason PoolBaseEx::GetEndResult() const { return kqClient_ ? kqClient_->Status().endResult : JkqEndReason::None; }

// The casts hold only while each rules enum numbers its verdicts as ShotResult does; a new verdict
// must have the same number here and there.
ShotResult PoolBaseEx::GetLastResult() const {
  if (kqClient_) return static_cast<ShotResult>(kqClient_->Status().GetLastResult());
  if (skqClient_) return static_cast<ShotResult>(SnookerStatus().lastResult);
  if (normalLogic_) return static_cast<ShotResult>(normalLogic_->Status().lastResult);
  if (newPuzzleLogic_) return static_cast<ShotResult>(newPuzzleLogic_->Status().lastResult);
  return RackStatus() ? static_cast<ShotResult>(RackStatus()->lastResult) : ShotResult::None;
}

void PoolBaseEx::SetLastResult(JkqResult result) {
  if (kqClient_) kqClient_->Status().SetLastResult(result);
}

void PoolBaseEx::SetLastResult(MPLOGIC_SKQ::SkqResultType result) {
  if (skqClient_) skqClient_->Status().lastResult = result;
}

bool PoolBaseEx::GetCanJumpBall() const { return !kqClient_ || kqClient_->Status().config.noJump != 0; }

void PoolBaseEx::SetCanJumpBall(bool noJump) {
  if (kqClient_) kqClient_->Status().config.noJump = noJump;
}

bool PoolBaseEx::GetbFirstLimit() const { return kqClient_ && kqClient_->Status().config.firstLimit != 0; }

// ---- A seat's record

rules::Equipment PoolBaseEx::EquipmentOf(int seat) const {
  // Without any client this still answers: SnookerSeat then reads the empty frame and gives its
  // equipment.
  if (!kqClient_) return SnookerSeat(seat).equipment;
  seat = GetTurnWithSeat(seat);
  return rules::IsSeat(seat) ? kqClient_->Status().seats[seat].equipment : rules::Equipment();
}

// The seat is resolved before the range test, as kSeatOnTurn is -1 and no seat: with seat 1 on
// turn, -1 becomes 1. Puzzles and racks give one run, whatever the seat.
int PoolBaseEx::GetComboCur(int seat) const {
  seat = GetTurnWithSeat(seat);
  if (!rules::IsSeat(seat)) return 0;
  if (kqClient_) return static_cast<int>(kqClient_->Status().seats[seat].comboCur);
  if (skqClient_) return SnookerSeat(seat).comboCur;
  if (normalLogic_) return normalLogic_->Status().seats[seat].combo;
  if (newPuzzleLogic_) return newPuzzleLogic_->Status().shotsInRow;
  return RackStatus() ? static_cast<int>(RackStatus()->shotsInRow) : 0;
}

bool PoolBaseEx::GetBPerfectHit(int seat) const {
  seat = GetTurnWithSeat(seat);
  return kqClient_ && rules::IsSeat(seat) && kqClient_->Status().IsPerfectHit(seat);
}

// ---- Snooker

const MPLOGIC_SKQ::SkqStatusBase& PoolBaseEx::SnookerStatus() const {
  // Static, because a reference to it is returned. It lets the snooker getters answer with
  // defaults instead of testing for a client.
  static constexpr MPLOGIC_SKQ::SkqStatusBase kNoFrame;
  if (!skqClient_) return kNoFrame;
  return skqClient_->Status();
}

// Returns a copy, since a seat out of range has no record to refer to.
MPLOGIC_SKQ::SkqSeatStatus PoolBaseEx::SnookerSeat(int seat) const {
  seat = GetTurnWithSeat(seat);
  return rules::IsSeat(seat) ? SnookerStatus().seats[seat] : MPLOGIC_SKQ::SkqSeatStatus();
}

bool PoolBaseEx::IsCanGivein() const { return skqClient_ && skqClient_->IsCanGivein(); }

bool PoolBaseEx::IsCanRepeat() const { return skqClient_ && skqClient_->IsCanRepeat(); }

int PoolBaseEx::GetSnCueBall(int index) const {
  const auto& counts = SnookerStatus().breakBalls;
  // std::ssize is signed, so the comparison with index mixes no signs; an index outside the array
  // gives 0.
  return index >= 0 && index < std::ssize(counts) ? counts[index] : 0;
}

void PoolBaseEx::SetSkqStepStatus(bool cueInHand) {
  if (skqClient_) skqClient_->Status().cueInHand = cueInHand;
}

std::string PoolBaseEx::GetSnTargetBallName() const {
  if (!skqClient_) return {};
  if (SnookerStatus().ballOnType == SkqBallOn::Red) return "Desk_Aim_1Ball_Small.png";
  if (SnookerStatus().ballOnType == SkqBallOn::AnyColour) return "Desk_Aim_ColorBall_Small.png";
  // Any other state names the lowest colour by its value: 2 gives Desk_Aim_2Ball_Small.png.
  return fmt::format("Desk_Aim_{}Ball_Small.png", MPLOGIC_SKQ::ColourValue(skqClient_->GetMinColorBallIndex()));
}
