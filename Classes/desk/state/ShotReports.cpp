/*
 * Turns a judged shot into what can be told about it: a text key for the reason of a foul, and a
 * list of feats for either kind of shot record. Both overloads list the runs first and then share
 * one helper for the pot feats, so those come in the same order for either record. Scores are left
 * unset here; QueueFeats fills them in before the feats are shown.
 */
#include "desk/state/ShotReports.h"

#include "rules/eightball/JkqRecords.h"
#include "rules/stage/normal/CHeroStatus.h"
#include "rules/stage/rack/HeroRackStatus.h"

using namespace HERO_ZONE;
using namespace MPLOGIC_JKQ;

namespace {

void AddPotFeats(std::vector<DeskAction>& feats, const HeroPotCounts& pots) {
  if (pots.multi) feats.push_back({DeskActionType::MultiBall, pots.multi});
  if (pots.luckyBalls) feats.push_back({DeskActionType::LuckBall});
  if (pots.luckyHoles) feats.push_back({DeskActionType::LuckHole});
  if (pots.luckyDoubles) feats.push_back({DeskActionType::DoubleLuck});
}

}  // namespace

const char* FoulReasonKey(std::uint8_t foulBits) {
  constexpr std::pair<JkqFoul, const char*> kReasons[] = {
      {kFoulEarlyBlack, "KEY_GAME_FOUL_STR4"},     {kFoulScratch, "KEY_GAME_FOUL_STR3"},
      {kFoulWrongFirstBall, "KEY_GAME_FOUL_STR2"}, {kFoulNoContact, "KEY_GAME_FOUL_STR1"},
      {kFoulNoCushion, "KEY_GAME_FOUL_STR5"},      {kFoulWrongPocket, "KEY_GAME_FOUL_STR7"},
      {kFoulWeakBreak, "KEY_GAME_FOUL_STR6"},      {kFoulBallOffTable, "KEY_GAME_FOUL_STR8"},
  };
  // The first match wins, so the order of the table is the ranking: with kFoulScratch and
  // kFoulNoContact both set, the scratch is reported.
  for (const auto& [foul, key] : kReasons) {
    if (foulBits & foul) return key;
  }
  return nullptr;
}

std::vector<DeskAction> FeatsOf(const HeroNormalShotRecord& shot) {
  std::vector<DeskAction> feats;
  // A slot of runsReached holds no length of its own. Slot 0 stands for kShortestRun and each
  // later slot for one more, so length has to advance past slots that were not reached as well.
  int length = HeroNormalShotRecord::kShortestRun;
  for (const std::uint8_t reached : shot.runsReached) {
    if (reached) feats.push_back({DeskActionType::NumberRun, length});
    ++length;
  }
  AddPotFeats(feats, shot.pots);
  if (shot.clearance) feats.push_back({DeskActionType::Clearance});
  return feats;
}

std::vector<DeskAction> FeatsOf(const HeroShotRecord& shot) {
  std::vector<DeskAction> feats;
  const std::vector<std::uint32_t> lengths = shot.RunLengths();
  // The set drops repeats and sorts: runs of 4, 3 and 4 become one feat for 3 and one for 4.
  for (const std::uint32_t length : std::set(lengths.begin(), lengths.end())) {
    feats.push_back({DeskActionType::NumberRun, static_cast<std::int32_t>(length)});
  }
  AddPotFeats(feats, shot.pots);
  return feats;
}
