#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/stage/MapData.h"
#include "rules/stage/score/CHeroProperty.h"

// How a stage, or a round of it, has ended.
struct StageOutcome {
  bool won = false;
  int score = 0;  // points, seconds left or lives left
  int stars = 0;
};

struct RoundStanding {
  int wins = 0;
  int losses = 0;
  int score = 0;  // of the rounds won
};

// A JSON text for the scripts: the desk's description with the outcome written into it.
using ChampionGameResult = std::string;

// The description that the scripts give a champion desk, and the stage that it names.
class ChampionDeskInfo {
 public:
  ChampionDeskInfo() = default;
  explicit ChampionDeskInfo(std::string text);

  const std::string& Text() const { return text_; }
  // An empty stage of the normal mode when the description names none.
  const MapData& Stage() const { return stage_; }
  bool IsBoss() const { return stage_.mode == MapMode::Normal && stage_.total_round > 1; }
  std::string GetNpcName() const;
  HERO_ZONE::HeroCheckProperty Bonuses() const;

  // Each is the JSON null when the description does not parse.
  ChampionGameResult LeftResult() const;
  ChampionGameResult RoundResult(bool won, const RoundStanding& standing) const;
  ChampionGameResult StageResult(const StageOutcome& outcome, std::optional<RoundStanding> standing = {}) const;
  // As if the stage had just been won with that many stars.
  ChampionGameResult ClearedResult(int stars) const;

 private:
  std::string text_;
  MapData stage_;
};
