#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/stage/MapData.h"

// The champions' cards, which the scripts hand over. They are also the famous portraits. A part of SystemData.
class ChampionCards {
 public:
  struct Card {
    std::int8_t number = 0;
    std::int8_t frameLevel = 0;
    std::int8_t iconNumber = 0;
  };

  // "number_frame_icon" items with commas between.
  void SetAllCardId(std::string_view text);
  // Numbers with commas between.
  void SetUserCardId(std::string_view text);
  const std::map<std::int8_t, Card>& GetAllCards() const { return cards_; }
  const std::vector<int>& GetUserCards() const { return userCards_; }

  // The names of a card's stages, each followed by a comma.
  std::string GetMapListInCard(const std::string& card);
  // A JSON array that describes them.
  std::string GetMapInfo(const std::string& card);
  // By name; read at the first use.
  const std::map<std::string, MapData>& GetCardStages(const std::string& card);

 private:
  std::map<std::int8_t, Card> cards_;
  std::vector<int> userCards_;
  std::map<std::string, std::map<std::string, MapData>> stages_;
};
