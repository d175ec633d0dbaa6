// The social windows that the knockout's screens open.
#pragma once

#include <array>
#include <cstdint>

struct GameBalanceInfo;

// A table of the knockout's bracket, as the profile card reads it. Seven of them: 0 to 3 the first round, 4 and 5
// the semi-finals, 6 the final.
struct EightMatchTable {
  std::array<std::uint64_t, 2> uUserId{};  // 0 for an empty place
  bool bLineNew = true;                    // its win line has not been drawn yet
  std::int16_t iMySeat = -1;               // the player's seat there
  bool bWatchable = false;                 // its game runs, and may be watched
};
using EightMatchTables = std::array<EightMatchTable, 7>;

class KnockoutProfilePort {
 public:
  static constexpr char kName[] = "Modal_UserInfoLayer";

  // UserInfoLayer::create (not the own card), switched to its knockout form by setEGame, with its buttons set by
  // SetEgameButtonState; `waiting` is the room's waiting state. It goes on the pop-up stack under its own name.
  virtual void setEGame(std::uint64_t userId, const EightMatchTables& tables, bool waiting) = 0;
  // UserInfoLayer::SetEgameButtonState on the open card, when there is one.
  virtual void SetEgameButtonState(const EightMatchTables& tables, bool waiting) = 0;

 protected:
  ~KnockoutProfilePort() = default;
};

class TournamentSharePort {
 public:
  // ShareTournament::create, under "MODE_TAG_TOURNAMENTSHARE".
  virtual void ShowShareTournament(const GameBalanceInfo& result) = 0;

 protected:
  ~TournamentSharePort() = default;
};
