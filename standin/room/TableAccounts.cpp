/*
 * Answers the tables' questions from the accounts and the catalogue, and writes the results of
 * play back. Admission, settlement and cue wear follow one path: look the account up, change it
 * through its Books, then save it. The cue table is instead computed from the catalogue alone.
 */
#include "standin/room/TableAccounts.h"

#include "net/messages/PlayerMessages.h"
#include "standin/World.h"

namespace standin {
namespace {

std::uint32_t Factor(int percent) {
  // The 50 rounds to the nearest unit, and 100 percent gives exactly kUnitFactor. A negative
  // percentage would wrap around in the unsigned type.
  return (static_cast<std::uint32_t>(percent) * rules::CueTable::kUnitFactor + 50) / 100;
}

std::uint32_t EntryOf(const CueAttributes& attributes) {
  // Force takes the low 16 bits and spin the high ones, so a force factor above 65535 would spill
  // into the spin.
  return Factor(attributes.force) | Factor(attributes.spin) << 16;
}

}  // namespace

MPMSG::GameUserInfoEx TableAccounts::CardOf(UserId user, TableGameKind game) {
  const Account& account = world_.accounts.At(user);
  const bool snooker = game == TableGameKind::Snooker;
  return {.name = account.GbkName(),
          .userId = user,
          .coins = static_cast<std::uint64_t>(account.coins),
          .experience = static_cast<std::uint64_t>(account.experience),
          .wins = snooker ? account.games.snookerWins : account.games.wins,
          .losses = snooker ? account.games.snookerLosses : account.games.losses,
          .portrait = account.Portrait()};
}

std::vector<UserId> TableAccounts::RobotIds() {
  std::vector<UserId> ids;
  for (const Account* const robot : world_.accounts.Select(&Account::robot)) ids.push_back(robot->id);
  return ids;
}

// The gem fee buys the coins that the stake is short of.
bool TableAccounts::Admit(UserId user, const RoomRules& room, bool payWithGems) {
  // The room's name must be in the catalogue, as the result is dereferenced unchecked.
  const RoomConfig& config = *world_.catalogue.FindRoom(room.name);
  Account& account = world_.accounts.At(user);
  if (account.experience < config.minExperience) return false;
  if (account.coins >= config.stake) return true;
  Books books = world_.BooksOf(account);
  // Payment is tried last, so no gems are spent when another condition already fails.
  if (!payWithGems || config.gemFee == 0 || !books.TryPay(0, kGems, config.gemFee)) return false;
  // With a stake of 1000 and 300 coins, 700 are added. The stake itself is not taken here.
  books.AddCoins(config.stake - account.coins);
  world_.accounts.Save(account);
  for (Connection* const lobby : world_.ConnectionsOf(user, "login")) lobby->Send(MPMSG::MsgPCH{});
  return true;
}

// Robots stay as they are, so they never go broke or crowd the players out of the rankings.
MPMSG::MsgRLA TableAccounts::Settle(UserId user, const Settlement& settlement) {
  Account& account = world_.accounts.At(user);
  if (account.robot) return {};
  const MPMSG::MsgRLA reward = world_.BooksOf(account).Settle(settlement);
  world_.accounts.Save(account);
  return reward;
}

rules::CueTable TableAccounts::Cues() {
  const Catalogue& catalogue = world_.catalogue;
  // The catalogue needs at least one cue, since the maximum of an empty range is undefined.
  const std::int32_t lastCue = std::ranges::max(catalogue.cues, {}, &Prop::id).id;
  rules::CueTable table{static_cast<std::uint16_t>(lastCue - rules::item::kCueBase + 1), kCueRows, {}};
  // The base cue has a single entry and each later one kCueRows. Row r of cue kCueBase + n, with n
  // from 1, is therefore at 1 + (n - 1) * kCueRows + r. Ids without a cue must be filled as well,
  // or the later ones would shift.
  table.cueTable.push_back(EntryOf(catalogue.TableParameters(0, 0)));
  for (std::int32_t cue = rules::item::kCueBase + 1; cue <= lastCue; ++cue) {
    for (int row = 0; row < kCueRows; ++row) table.cueTable.push_back(EntryOf(catalogue.TableParameters(cue, row)));
  }
  return table;
}

// As the client counts it: a cue is worn out when it has neither durability nor rent left.
std::optional<int> TableAccounts::StarOf(UserId user, std::uint16_t prop) {
  const BagItem item = world_.accounts.At(user).Item(prop);
  if (item.count <= 0) return std::nullopt;
  if (!IsCue(prop)) return 1;
  // A cue at level 0 has one star. A cue without durability keeps its stars while its rent runs,
  // up to and including the moment of rentEnd.
  return item.durability == 0 && item.rentEnd < world_.Now() ? 0 : item.level + 1;
}

void TableAccounts::WearCue(UserId user, std::uint16_t cue) {
  Account& account = world_.accounts.At(user);
  world_.BooksOf(account).WearCue(cue, 1);
  world_.accounts.Save(account);
}

}  // namespace standin
