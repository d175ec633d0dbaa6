/*
 * Reads a champion desk's JSON description and writes match outcomes back into it. The constructor
 * keeps the text and looks up the stage by card and map name. The result methods parse that kept
 * text afresh and change a copy, so they can be called in any order and do not affect one another.
 * They all pass through Amended, which stamps how play ended and lets the caller add its own
 * fields.
 */
#include "desk/champion/ChampionDeskInfo.h"

#include <algorithm>

#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"

namespace {

// These values go into the "over" field as numbers, so renumbering them changes what the scripts
// receive.
enum Over { kLeft = 0, kStageOver = 1, kRoundOver = 2 };

const char* GetMapType(MapMode mode) { return StageFiles::ModeName(mode); }

ChampionGameResult Amended(const std::string& description, Over over, const auto& amend) {
  Json::Value result = json::Parse(description);
  // A text that is no JSON object stops here, before amend could index into it.
  if (!result.isObject()) return Json::Value().toStyledString();
  result["over"] = static_cast<int>(over);
  amend(result);
  return result.toStyledString();
}

void WriteStanding(Json::Value& result, const MapData& stage, const RoundStanding& standing) {
  result["iWin"] = standing.wins;
  result["iLoss"] = standing.losses;
  result["iTotalRound"] = stage.total_round;
  result["iWinRound"] = stage.win_round;
  result["iCurScore"] = standing.score;
}

}  // namespace

ChampionDeskInfo::ChampionDeskInfo(std::string text) : text_(std::move(text)) {
  // Reads the member, as the parameter has already been moved from.
  const Json::Value description = json::Parse(text_);
  const auto card = json::IntMember(description, "cardId");
  // Without a card, or with a map name that the card's list lacks, stage_ keeps its default.
  if (!card) return;
  auto stages = JxTool::GetMapList(static_cast<std::uint32_t>(*card));
  const auto found = stages.find(json::TextMember(description, "mapName").value_or(""));
  if (found != stages.end()) stage_ = std::move(found->second);
}

std::string ChampionDeskInfo::GetNpcName() const {
  return json::TextMember(json::Parse(text_), "cardName").value_or("");
}

HERO_ZONE::HeroCheckProperty ChampionDeskInfo::Bonuses() const {
  const Json::Value description = json::Parse(text_);
  const auto read = [&](const char* name) {
    // A missing or negative value counts as 0; cast directly, -1 would become 4294967295.
    return static_cast<std::uint32_t>(std::max(json::IntMember(description, name).value_or(0), 0));
  };
  const std::uint32_t cue = read("cueScore");
  const std::uint32_t skill = read("skillScore");
  // A cueScore of 15 and a skillScore of 4 give combo 7 (the half is cut off), number 15, 8 for
  // multi and both lucky bonuses, and clearance 20.
  return {.base = read("baseScore"),
          .combo = cue / 2,
          .number = cue,
          .multi = skill * 2,
          .luckyBall = skill * 2,
          .luckyHole = skill * 2,
          .clearance = skill * 5};
}

ChampionGameResult ChampionDeskInfo::LeftResult() const {
  return Amended(text_, kLeft, [](Json::Value&) {});
}

ChampionGameResult ChampionDeskInfo::RoundResult(bool won, const RoundStanding& standing) const {
  return Amended(text_, kRoundOver, [&](Json::Value& result) {
    result["result"] = won ? 1 : 0;
    result["gameMode"] = GetMapType(stage_.mode);
    WriteStanding(result, stage_, standing);
  });
}

ChampionGameResult ChampionDeskInfo::StageResult(const StageOutcome& outcome,
                                                 std::optional<RoundStanding> standing) const {
  // A puzzle has no points: its score and star limits are written as 0, whatever outcome.score
  // holds, while the stars are kept.
  const bool scored = stage_.mode != MapMode::NewPuzzle;
  return Amended(text_, kStageOver, [&](Json::Value& result) {
    result["result"] = outcome.won ? 1 : 0;
    result["gameMode"] = GetMapType(stage_.mode);
    result["iScore"] = scored ? outcome.score : 0;
    result["iStar"] = outcome.stars;
    result["iScoreStar1"] = 0;
    result["iScoreStar2"] = scored ? stage_.star2 : 0;
    result["iScoreStar3"] = scored ? stage_.star3 : 0;
    if (standing) WriteStanding(result, stage_, *standing);
  });
}

ChampionGameResult ChampionDeskInfo::ClearedResult(int stars) const {
  // The score is the limit of the star reached, so two stars with a star2 of 5000 report 5000.
  // Other star counts report 0.
  const int score = stars == 2 ? stage_.star2 : stars == 3 ? stage_.star3 : 0;
  const StageOutcome outcome{true, score, stars};
  return IsBoss() ? StageResult(outcome, RoundStanding{.wins = 3, .score = score}) : StageResult(outcome);
}
