#pragma once

#include <map>
#include <string>

#include "net/messages/GameMessages.h"
#include "rules/eightball/JkqRecords.h"
#include "rules/snooker/SkqRecords.h"

// The result of a finished online game, from the player's side.
struct GameBalanceInfo {
  // Counts by item id; prop::kCoins stands for coins.
  using Items = std::map<std::int32_t, std::uint64_t>;

  std::string szServerName;       // For SystemData::GetServerRoomInfo.
  std::string szRoomName;         // A text key.
  std::uint32_t iMatchRound = 0;  // Of a knockout: 0, 1, then 2 for the final.
  MPLOGIC_JKQ::JkqEndReason iEndResult{};

  MPMSG::GameEndUserInfo selfResult;
  bool bSelfClear = false;  // Cleared the table in one visit.
  bool bSelfRunAway = false;
  MPMSG::GameEndUserInfo emyResult;
  bool bEmyClear = false;
  bool bEmyRunAway = false;

  Items mapLevelReward;
  Items mapDropProps;  // Left empty for the result screen.

  MPLOGIC_SKQ::SkqEndReason iSnEndReason{};
  std::uint32_t iSnMaxBreak = 0;  // The winner's.
};
