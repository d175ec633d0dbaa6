/*
 * Parses the card lists into maps and vectors, and serves each card's stages as text or JSON. Both
 * stage listings go through GetCardStages, which reads a card's stages once and keeps them.
 */
#include "data/catalogue/ChampionCards.h"

#include <json/value.h>

#include "engine/services/Value.h"
#include "framework/stage/StageFiles.h"
#include "framework/tool/TextTool.h"

void ChampionCards::SetAllCardId(std::string_view text) {
  cards_.clear();
  // "5_2_7" becomes card 5 with frame 2 and icon 7. Items with fewer than three numbers are
  // skipped, further numbers are ignored, and a repeated card number keeps the last item. Each
  // number has to fit in eight signed bits.
  for (const std::string& item : TextTool::explodeStr(",", text)) {
    const std::vector<int> numbers = TextTool::explodeInt("_", item);
    if (numbers.size() < 3) continue;
    const auto byte = [&](int index) { return static_cast<std::int8_t>(numbers[index]); };
    cards_[byte(0)] = {byte(0), byte(1), byte(2)};
  }
}

void ChampionCards::SetUserCardId(std::string_view text) { userCards_ = TextTool::explodeInt(",", text); }

const std::map<std::string, MapData>& ChampionCards::GetCardStages(const std::string& card) {
  // An empty result is kept too and not read again. The returned reference stays valid while other
  // cards are added, because map entries don't move.
  const auto [entry, isNew] = stages_.try_emplace(card);
  if (isNew) entry->second = StageFiles::GetMapList(engine::Value(card).AsInt());
  return entry->second;
}

std::string ChampionCards::GetMapListInCard(const std::string& card) {
  std::string names;
  for (const auto& [name, stage] : GetCardStages(card)) names += name + ",";
  return names;
}

std::string ChampionCards::GetMapInfo(const std::string& card) {
  // Typed as an array from the start, so that a card without stages gives an empty array and not
  // null.
  Json::Value list(Json::arrayValue);
  for (const auto& [name, stage] : GetCardStages(card)) {
    Json::Value& entry = list.append({});
    entry["mapName"] = name;
    entry["lvCelebrityId"] = stage.celebrityId;
    entry["lvId"] = stage.lvId;
    entry["lvMode"] = static_cast<int>(stage.mode);
    entry["lvNpc"] = stage.lvNpc;
    entry["lvVitality"] = stage.lvVitality;
    entry["lvTotalRound"] = stage.total_round;
  }
  return list.toStyledString();
}
