/*
 * Answers a logged-in player's requests about their own account: game record, current place at a
 * table, collection, equipment, settings and the recurring subsidy. The handlers work directly on
 * the session's account, which Serve guarantees to be set before they run. Those that change it
 * save it before they return, and some changes go through Books first.
 */
#include <fmt/format.h>

#include "standin/login/LoginSession.h"

namespace standin {
namespace {

using namespace MPMSG;

constexpr std::int64_t kSubsidyInterval = 30 * 60;

UserGameInfoBase GameInfoOf(const Account& account) {
  return {.experience = static_cast<std::uint64_t>(account.experience),
          .wins = account.games.wins,
          .losses = account.games.losses,
          .coins = static_cast<std::uint64_t>(account.coins),
          .snookerWins = account.games.snookerWins,
          .snookerLosses = account.games.snookerLosses};
}

GameMKQExtraInfoBase ExtraInfoOf(const Account& account, std::int64_t week) {
  const GameCounters& games = account.games;
  return {.perfectGames = games.perfectGames,
          .accountMark = account.limited,
          .knockoutTitles = games.knockoutTitles,
          .knockoutsPlayed = games.knockoutsPlayed,
          .longestSeries = games.longestSeries,
          .highestBreak = games.highestBreak,
          .breaks100 = games.breaks100,
          .breaks147 = games.breaks147,
          .refusesStrangers = account.refusesStrangers,
          .weeklyScore = static_cast<std::uint64_t>(account.CoinsWonIn(week)),
          .breaks50 = games.breaks50};
}

}  // namespace

void LoginSession::On(const MsgUGQ& query) {
  // An outdated client gets the refusal in place of both answers.
  if (query.version < world_.controls.minimumVersion) return Refuse(query.kId, LoginError::kAppTooOld);
  connection_.Send(MsgUGI{GameInfoOf(*account_)});
  connection_.Send(MsgGME{ExtraInfoOf(*account_, WeekOf(world_.Now()))});
}

// Lists one game at most, and sends the empty list too, so the client hears back either way.
void LoginSession::On(const MsgQMG&) {
  MsgRMG answer;
  if (const auto place = world_.tables.Find(User())) {
    // Waiting for an opponent is nothing to return to, but a place in a knockout's sign-up is.
    if (place->playing || world_.catalogue.FindRoom(place->room)->IsKnockout())
      answer.games.push_back({place->room, place->playing});
  }
  connection_.Send(answer);
}

void LoginSession::On(const MsgGUCG&) {
  connection_.Send(MsgRUCG{{account_->collection.begin(), account_->collection.end()}});
}

void LoginSession::On(const MsgUPL& request) {
  // 0 stands for nothing equipped. A prop that is not in the bag, or is of the wrong kind for the
  // slot, therefore clears the slot instead of being refused.
  const std::int32_t owned = account_->bag.contains(request.second) ? request.second : 0;
  if (request.first == MsgUPL::kEquipCue) {
    account_->cue = IsCue(owned) ? owned : 0;
  } else if (request.first == MsgUPL::kEquipTable) {
    account_->table = IsTable(owned) ? owned : 0;
  } else {
    MyBooks().WearCue(request.first, request.second);
  }
  world_.accounts.Save(*account_);
}

void LoginSession::On(const MsgSPS& request) {
  // Dropped without an answer, so that no skin is recorded here for a cue the player does not
  // have.
  if (!account_->bag.contains(request.cue)) return;
  account_->skins[request.cue] = request.skin;
  world_.accounts.Save(*account_);
}

void LoginSession::On(const MsgTST& request) {
  account_->refusesStrangers = request.refusesStrangers;
  world_.accounts.Save(*account_);
}

// The time is that of the last payment, so the text must be built after a payment has been
// recorded.
std::string LoginSession::SubsidyText(std::int32_t coins) const {
  return fmt::format("{},{},{}", account_->claims.subsidyTime, coins, world_.catalogue.prices.subsidyLimit);
}

// Only tells the amount of one subsidy; GSU is what pays it.
void LoginSession::On(const MsgGSI&) {
  connection_.Send(MsgGSI{.text = SubsidyText(world_.catalogue.prices.subsidyCoins)});
}

// Pays when the balance is below the limit and the interval has passed. With a last payment at
// 10000, the next is possible from 11800 on, that moment included.
void LoginSession::On(const MsgGSU&) {
  const Prices& prices = world_.catalogue.prices;
  const bool due =
      account_->coins < prices.subsidyLimit && world_.Now() >= account_->claims.subsidyTime + kSubsidyInterval;
  if (due) {
    account_->claims.subsidyTime = world_.Now();
    MyBooks().AddCoins(prices.subsidyCoins);
    world_.accounts.Save(*account_);
  }
  // Answered in both cases: an amount of 0 tells the client that nothing was paid.
  connection_.Send(MsgGSU{.text = SubsidyText(due ? prices.subsidyCoins : 0)});
}

}  // namespace standin
