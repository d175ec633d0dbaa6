/*
 * Checks a play record by playing it again and comparing the table and the score with what was
 * recorded. The entry points end in HeroCheckDataRt, which unpacks the record and asks the host to
 * accept it; CheckRecord then loads the named stage into a fresh logic. Replay feeds the nodes to
 * that logic in order and stops at the first fault, and Rate turns the end state into the result.
 */
#include "rules/stage/record/HeroCheck.h"

#include <tinyxml2.h>

#include "rules/nclib/NcStream.h"

namespace HERO_ZONE {
namespace {

// Also keeps the size within the unsigned that HeroCheckFileRt casts it to.
constexpr std::int64_t kMaxRecordFileSize = 8 * 1024 * 1024;

using Fault = std::optional<HeroCheckError>;

Fault StepFaultUnless(bool accepted) { return accepted ? Fault{} : kHeroCheckBadStep; }

// Applies the nodes of a record to a loaded logic in check mode.
class Replay {
 public:
  Replay(CHeroBaseLogic& logic, std::uint32_t seed) : logic_(logic), seed_(seed) {}

  Fault Run(const HeroNodeList& nodes) {
    for (const CHeroCheckNodeRef& node : nodes) {
      if (const Fault fault = Apply(*node)) return fault;
      // Once the game is over a further node is a bad step.
      if (!logic_.IsInGame()) expected_ = Expect::Nothing;
    }
    // A record that stops before the game is over is refused, and so is one without nodes.
    return StepFaultUnless(expected_ == Expect::Nothing);
  }

 private:
  // What the next node may be. A game opens in GameStart, each Start leads to Play, and a hit that
  // ends the round leads to RoundStart.
  enum class Expect { GameStart, RoundStart, RoundStartAfterLosses, Play, Nothing };

  Fault Apply(const HeroCheckNode& node) {
    if (expected_ == Expect::Nothing) return kHeroCheckBadStep;
    if (expected_ == Expect::Play) return Play(node);
    if (node.kind == HeroNodeKind::Start) return Start(node);
    // One Lose node carries the count of lost rounds, so a second one in a row is refused.
    if (node.kind != HeroNodeKind::Lose || expected_ == Expect::RoundStartAfterLosses) return kHeroCheckBadStep;
    expected_ = Expect::RoundStartAfterLosses;
    return StepFaultUnless(node.seat == 0 && logic_.SkipRound(node.count, seed_));
  }

  Fault Start(const HeroCheckNode& node) {
    // After a Lose node a Start calls NewRound even at the beginning of the record, because
    // SkipRound has already been given the seed.
    const bool started = expected_ == Expect::GameStart ? logic_.NewGame(seed_) : logic_.NewRound();
    // The turn is read only after the round has started, since that decides who breaks.
    if (!started || node.seat != (logic_.IsUserTurn() ? kPlayerSeat : kRobotSeat)) return kHeroCheckBadStep;
    expected_ = Expect::Play;
    return CompareTable(node);
  }

  // Ticks go to SkipTick and the other kinds to Step. Only a hit sets the balls running and
  // carries a check number to compare.
  Fault Play(const HeroCheckNode& node) {
    if (node.kind == HeroNodeKind::Tick) {
      return StepFaultUnless(node.seat == 0 && logic_.SkipTick(node.count, node.running));
    }
    if (!logic_.Step(node)) return kHeroCheckBadStep;
    if (node.kind != HeroNodeKind::Hit) return {};
    const HeroRunResult result = logic_.RunTillStop();
    if (result == HeroRunResult::Idle) return kHeroCheckBadStep;
    // Without this the Start node of the next round would be handed to Step.
    if (result == HeroRunResult::NextRound) expected_ = Expect::RoundStart;
    return CompareTable(node);
  }

  Fault CompareTable(const HeroCheckNode& node) const {
    return HeroGetCheckNum(logic_.Table()) == node.checkNumber ? Fault{} : kHeroCheckTableDiffers;
  }

  CHeroBaseLogic& logic_;
  std::uint32_t seed_;
  Expect expected_ = Expect::GameStart;
};

// The host hears the score even when it matches; its answer counts only when it differs.
int Rate(CHeroBaseLogic& logic, std::int64_t recordedScore, CHeroCheckHelper& host) {
  const int verdict = host.SetScore(logic.StageScore());
  if (logic.StageScore() != recordedScore) {
    if (verdict == 0) return kHeroCheckScoreDiffers;
    // Must come before GetStar, so that the stars follow the recorded score.
    if (verdict < 0) logic.SetScore(recordedScore);
  }
  // Three stars give 2, and no star gives -1, which is kHeroCheckNotWon.
  return logic.GetStar() - 1;
}

int ReplayAndRate(CHeroBaseLogic& logic, const HeroPlayRecord& record, CHeroCheckHelper& host) {
  // The bonuses and check mode have to be in place before the first node starts the game.
  logic.SetHeroProperty(&record.property);
  logic.SetCheckMode(true);
  if (const Fault fault = Replay(logic, record.head.seed).Run(record.nodes)) return *fault;
  return Rate(logic, record.head.score, host);
}

// The path is used again after the list is parsed, so the host's string must stay valid until
// then. The early returns come before the table is attached.
int CheckRecord(CPoolBase* table, const HeroPlayRecord& record, CHeroCheckHelper& host) {
  const char* path = host.FindStageFile(record.name.c_str());
  tinyxml2::XMLDocument document;
  if (!HeroLoadXml(document, path)) return kHeroCheckNoStageFile;
  const tinyxml2::XMLElement* stage = HeroFindStage(document, record.name.c_str());
  if (!stage) return kHeroCheckNoStage;
  const auto logic = HeroCreateLogic(stage->Attribute("mode"));
  if (!logic) return kHeroCheckBadStage;

  logic->AttachPoolBase(table);
  const std::string folder(path, HeroGetPathDirLength(path));
  const int result = logic->Load(stage, folder.c_str()) ? ReplayAndRate(*logic, record, host) : kHeroCheckBadStage;
  // Reached whether or not the stage loads, so the caller gets the table back detached.
  logic->DetachPoolBase();
  return result;
}

}  // namespace

int HeroCheckDataRt(CPoolBase* table, const void* record, unsigned size, CHeroCheckHelper* host) {
  if (!table) return kHeroCheckNoTable;
  // A null record becomes an empty view, whatever size says.
  const auto unpacked = HeroPlayRecord::Unpack({static_cast<const std::uint8_t*>(record), record ? size : 0});
  if (!unpacked) return kHeroCheckBadRecord;
  // Comes after unpacking because the host judges the unpacked head and bonuses.
  if (!host || !host->CheckParameter(&unpacked->head, &unpacked->property)) return kHeroCheckRefusedByHost;
  return CheckRecord(table, *unpacked, *host);
}

int HeroCheckDataRt(CPoolBase* table, const void* record, unsigned size, const char* stageFile) {
  // The host lives on the stack and only borrows stageFile, which is enough for one call.
  CHeroCheckDefault host(stageFile);
  return HeroCheckDataRt(table, record, size, &host);
}

int HeroCheckFileRt(CPoolBase* table, const char* recordFile, CHeroCheckHelper* host) {
  const auto record = NCLIB::NcReadWholeFile(recordFile, kMaxRecordFileSize);
  if (!record) return kHeroCheckBadRecord;
  return HeroCheckDataRt(table, record->data(), static_cast<unsigned>(record->size()), host);
}

int HeroCheckFileRt(CPoolBase* table, const char* recordFile, const char* stageFile) {
  CHeroCheckDefault host(stageFile);
  return HeroCheckFileRt(table, recordFile, &host);
}

}  // namespace HERO_ZONE
