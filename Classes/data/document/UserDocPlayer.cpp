// The player's record, and the accounting of purchases.
#include <fmt/format.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/catalogue/Amounts.h"
#include "data/ports/RoomsPort.h"
#include "data/ports/ScreenPorts.h"
#include "data/system/PostJson.h"
#include "data/system/SceneLayer.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/platform/Utility.h"
#include "framework/ports/PlayerPort.h"
#include "net/messages/TableMessages.h"

namespace {

void PostPlayerChanged() { PushNotification("Notification_UserInfoUpdata", ""); }

std::int64_t RentSeconds(int priceFactor) {
  const auto period = std::ranges::find(prop::kRentPeriods, priceFactor, &prop::RentPeriod::priceFactor);
  return period != prop::kRentPeriods.end() ? period->days * prop::kSecondsPerDay : 0;
}

}  // namespace

UserType UserDocData::GetCurUserType() const {
  if (player_.accountMark != 0) return UserType::Limited;
  return accounts_.last.type == AccountType::Guest ? UserType::Guest : UserType::Registered;
}

static std::string TutorialDoneKey(UserId user) {
  return fmt::format("GAME_TEATCH_{}", static_cast<std::int64_t>(user));
}

void UserDocData::FinishLobbyTeach() const { engine::Settings::Get().Save(TutorialDoneKey(player_.userId), true); }

bool UserDocData::getLobbyTeach() const {
  return player_.experience <= 0 && bOnLineStatus && !engine::Settings::Get().GetBool(TutorialDoneKey(player_.userId));
}

bool UserDocData::UserInGame() const {
  RoomsPort* rooms = Port<RoomsPort>::Get();
  return (rooms && rooms->bHaveSocketConnect()) || SceneLayer(kOnlineDeskName) || SceneLayer(kChampionDeskName);
}

void UserDocData::UpUserInfo(const MPMSG::UserInfo& user) {
  CheckDocIsUser(user.userId);
  player_.SetIdentity(user.userId, user.name, user.portrait);
  player_.countryCode = Utility::GetLocaleCountryCode();
  PostPlayerChanged();
}

void UserDocData::UpUserInfo(const MPMSG::UserGameInfoBase& figures) {
  if (!SystemData::IsLoggedInAtTable()) {
    player_.experience = figures.experience;
    player_.coins = figures.coins;
    player_.pool.wins = figures.wins;
    player_.pool.losses = figures.losses;
    player_.snooker.wins = figures.snookerWins;
    player_.snooker.losses = figures.snookerLosses;
  }
  WriteUserDocInfo();
  AnnounceBalance();
  PostPlayerChanged();
}

void UserDocData::UpUserInfo(const MPMSG::GameMKQExtraInfoBase& figures) {
  player_.pool.perfectGames = figures.perfectGames;
  player_.pool.knockoutTitles = figures.knockoutTitles;
  player_.pool.knockoutsPlayed = figures.knockoutsPlayed;
  player_.pool.longestSeries = figures.longestSeries;
  player_.snooker.breaks50 = figures.breaks50;
  player_.snooker.breaks100 = figures.breaks100;
  player_.snooker.breaks147 = figures.breaks147;
  player_.snooker.highestBreak = figures.highestBreak;
  player_.weeklyScore = figures.weeklyScore;
  player_.accountMark = figures.accountMark;
  player_.allowsStrangers = !figures.refusesStrangers;
  player_.extraA = figures.extraA;
  player_.extraB = figures.extraB;
  player_.extraByte = figures.extraByte;
  PostPlayerChanged();
}

void UserDocData::UpUserInfo(const MPMSG::GameUserInfoEx& seat) {
  UserDocBaseInfo& user = EditUser(seat.userId);
  user.SetIdentity(seat.userId, seat.name, seat.portrait);
  user.online = true;
  user.experience = seat.experience;
  const RoomType room = GameData().GetCurRoomType();
  if (room != MPMSG::RoomKind::kKnockout) user.coins = seat.coins;
  if (IsSnookerRoom(room)) std::tie(user.snooker.wins, user.snooker.losses) = std::tie(seat.wins, seat.losses);
  if (IsPoolRoom(room)) std::tie(user.pool.wins, user.pool.losses) = std::tie(seat.wins, seat.losses);
  if (seat.userId == player_.userId) {
    AnnounceBalance();
    return PostPlayerChanged();
  }
  PushNotification("Notification_OtherInfoUpdata", PostedId(seat.userId));
}

void UserDocData::UpUserInfo(const std::vector<MPMSG::UserItemInfo>& bag) {
  SetBag(bag);
  WriteUserDocInfo();
  AnnounceBalance();
  PostPlayerChanged();
}

void UserDocData::AddUserCueAtlas(const std::vector<std::uint16_t>& cues) {
  collection_.insert(cues.begin(), cues.end());
  WriteUserDocInfo();
}

void UserDocData::LocAddUserCoin(std::int64_t delta) {
  player_.coins = std::max<std::int64_t>(SaturatingSum(player_.coins, delta), 0);
  AnnounceBalance();
}

void UserDocData::SetUserCoin(std::int64_t coins) {
  player_.coins = coins;
  AnnounceBalance();
}

void UserDocData::AnnounceBalance() {
  const Balance now{player_.coins, GetUserPropCount(prop::kGems)};
  if (now == announced_) return;
  announced_ = now;
  PushNotification(kBalanceChanged);
}

void UserDocData::LocAddCoinsOrProp(int id, std::int64_t count) {
  id == prop::kCoins ? LocAddUserCoin(count) : LocAddUserProp(id, count);
}

void UserDocData::Charge(bool byCoins, std::int64_t amount) {
  LocAddCoinsOrProp(byCoins ? prop::kCoins : prop::kGems, -amount);
}

void UserDocData::LocAddBuyProp(int id, int count, bool byCoins) {
  const PropTypeInfoEX* type = GameData().GetPropInfo(id);
  if (!type || (prop::IsTable(id) && byCoins)) return;
  Charge(byCoins, std::int64_t{count} * (byCoins ? type->coinPrice : type->gemPrice));
  if (!prop::IsCue(id) && !prop::IsTable(id)) return LocAddUserProp(id, count);
  byCoins ? LocAddUserProp(id, 1, 0, prop::kCueDurability) : LocAddUserProp(id, 1, RentSeconds(count));
}

void UserDocData::LocRepairCue(int cue, int count, bool byCoins) {
  const PropTypeInfoEX* type = GameData().GetPropInfo(cue);
  if (!type || !prop::IsCue(cue)) return;
  KeepCueConfigThroughRepair(cue);
  Charge(byCoins, std::int64_t{count} * (byCoins ? type->coinRepairPrice : type->gemRepairPrices[0]));
  byCoins ? LocAddUserProp(cue, 0, 0, prop::kCueDurability) : LocAddUserProp(cue, 0, RentSeconds(count));
}

void UserDocData::LocAddBuyLimitProp(std::uint16_t offerId, int count) {
  const MPMSG::PropDiscount* offer = GameData().GetLimitPropInfo(offerId);
  if (!offer || count == 0) return;
  const bool byCoins = offer->gemPrice == 0;
  Charge(byCoins, std::int64_t{count} * static_cast<std::int32_t>(byCoins ? offer->coinPrice : offer->gemPrice));
  LocAddUserProp(offer->propId, count);
  GameData().TakeLimitPropStock(offerId, count);
}
