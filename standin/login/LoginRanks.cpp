/*
 * Ranks players by the coins they won in a week, once among all accounts and once among those in
 * the player's level band, and pays out prizes for the week before. The lists are worked out
 * afresh from the accounts for each request; the one thing recorded is the last week whose prizes
 * were claimed. All three handlers go through ListsFor, and the claim uses just the player's own
 * two rows from it.
 */
#include "standin/login/LoginSession.h"

namespace standin {
namespace {

using namespace MPMSG;
using Row = RankMkqCoinsWeek_His;

// Limits the rows that are sent, not the ranks that are given.
constexpr std::size_t kListedRows = 100;

// Levels are ranked in tens, and all from 50 together.
int BandOf(const Account& account) { return std::min(account.Level() / 10, 5); }

// Places count from 0 here, while ranks count from 1. A place past the end of the prize list gets
// a default RankPrize.
RankPrize PrizeOf(const std::vector<Prize>& prizes, std::size_t place) {
  return place < prizes.size() ? RankPrize{prizes[place].prop, prizes[place].count} : RankPrize{};
}

RankListHeader HeaderOf(const std::vector<Prize>& prizes) {
  return {PrizeOf(prizes, 0), PrizeOf(prizes, 1), PrizeOf(prizes, 2)};
}

// Rank 0: unranked.
Row RowOf(const Account& account, std::int64_t week) {
  return {{0, account.id, account.GbkName(), account.Portrait(), static_cast<std::uint64_t>(account.experience),
           account.CoinsWonIn(week), account.country}};
}

// Ranks those who won coins in the week, and fills `mine` also when the player is too far down to be listed.
std::vector<Row> Rank(std::vector<Account*> accounts, std::int64_t week, const std::vector<Prize>& prizes, Row& mine) {
  std::erase_if(accounts, [&](const Account* account) { return account->CoinsWonIn(week) <= 0; });
  // The stable sort keeps ties in the order they came in, and tied players still get ranks of
  // their own: winnings of 500, 300 and 300 give ranks 1, 2 and 3.
  std::ranges::stable_sort(accounts, std::greater(), [&](const Account* account) { return account->CoinsWonIn(week); });
  std::vector<Row> rows;
  // A rank travels in 16 signed bits, so ranking stops at 32767.
  for (std::size_t place = 0; place < std::min<std::size_t>(accounts.size(), INT16_MAX); ++place) {
    Row row = RowOf(*accounts[place], week);
    row.rank = static_cast<std::int16_t>(place + 1);
    row.prize = PrizeOf(prizes, place);
    // The caller must have filled `mine` with the player's row, as its user id is what is looked
    // for. Without a match it stays as it was.
    if (row.userId == mine.userId) mine = row;
    if (place < kListedRows) rows.push_back(row);
  }
  return rows;
}

RankLists<Row> ListsFor(World& world, const Account& player, std::int64_t week) {
  const Prices& prices = world.catalogue.prices;
  // Levels 41 and 47 share band 4, and levels 50 and 83 share band 5.
  const auto sameBand = [&](const Account& other) { return BandOf(other) == BandOf(player); };
  // Both own rows start with rank 0 and keep it when the player won nothing in the week.
  RankLists<Row> lists{.myWorld = RowOf(player, week), .myLevel = RowOf(player, week)};
  lists.world =
      Rank(world.accounts.Select([](const Account&) { return true; }), week, prices.worldPrizes, lists.myWorld);
  lists.level = Rank(world.accounts.Select(sameBand), week, prices.levelPrizes, lists.myLevel);
  return lists;
}

}  // namespace

void LoginSession::On(const MsgGCW&) {
  const std::int64_t week = WeekOf(world_.Now());
  // Bound by position, so the names must follow the order of the fields in RankLists.
  const auto [world, level, myWorld, myLevel] = ListsFor(world_, *account_, week);
  connection_.Send(MsgRCW{static_cast<std::int32_t>(EndOfWeek(week)),
                          account_->Level(),
                          HeaderOf(world_.catalogue.prices.worldPrizes),
                          HeaderOf(world_.catalogue.prices.levelPrizes),
                          {{world.begin(), world.end()}, {level.begin(), level.end()}, myWorld, myLevel}});
}

void LoginSession::On(const MsgGCH&) {
  const std::int64_t week = WeekOf(world_.Now()) - 1;
  connection_.Send(MsgRCH{static_cast<std::int32_t>(EndOfWeek(week)), ListsFor(world_, *account_, week)});
}

// Unanswered when there is nothing to claim, since an answer opens a window.
void LoginSession::On(const MsgGCA&) {
  const std::int64_t week = WeekOf(world_.Now()) - 1;
  const RankLists<Row> lists = ListsFor(world_, *account_, week);
  const RankPrize &worldPrize = lists.myWorld.prize, &levelPrize = lists.myLevel.prize;
  // Each week pays once: in week 43 the claim is for week 42, which is stored in rankWeek, and a
  // repeated request then finds 42 >= 42 and ends here.
  if (account_->claims.rankWeek >= week || (worldPrize.count == 0 && levelPrize.count == 0)) return;
  account_->claims.rankWeek = week;
  // Runs for both lists, even if the player won a prize in just one of them.
  for (const RankPrize& prize : {worldPrize, levelPrize}) MyBooks().Grant({prize.propId, prize.count});
  world_.accounts.Save(*account_);
  connection_.Send(MsgRCA{User(), lists.myWorld.rank, worldPrize, lists.myLevel.rank, levelPrize});
}

}  // namespace standin
