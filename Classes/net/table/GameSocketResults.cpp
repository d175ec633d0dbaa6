// Coins and props: purchases at the table, rewards, and the end of a game.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/store/StoreResults.h"
#include "data/system/PostJson.h"
#include "engine/scene/Director.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/modal/ModalManager.h"
#include "net/ports/MatchScreens.h"
#include "net/room/RgsServerManager.h"
#include "net/table/GameSocket.h"

using namespace MPMSG;

void GameSocket::SendBUY(std::uint16_t propId, std::int32_t count) {
  SendPackMsg(MsgBUY{{.propId = propId, .count = count}});
  ExpectReply();
}

void GameSocket::SendBPD(std::uint16_t propId, std::int32_t count) {
  SendPackMsg(MsgBPD{.sender = {0, {}}, .prop = {.propId = propId, .count = count}});
  ExpectReply();
}

void GameSocket::OnRLA(const MsgRLA& message) {
  // RLA brings both rewards and bought items, and the kind tells them apart. Kinds other than
  // these three are ignored.
  if (message.kind == MsgRLA::Kind::Reward) return TakeRewards(message);
  if (message.kind != MsgRLA::Kind::CoinPurchase && message.kind != MsgRLA::Kind::GemPurchase) return;
  for (const PropAmount& bought : message.props)
    store::ApplyPurchase(bought, message.kind == MsgRLA::Kind::CoinPurchase);
}

void GameSocket::TakeRewards(const MsgRLA& message) {
  if (message.coins != 0) {
    // The user's record is credited at once, while game_.rewards keeps the entry for the result
    // until Settle takes it.
    game_.rewards.emplace(prop::kCoins, message.coins);
    UserDoc().LocAddUserCoin(message.coins);
    if (!IsKnockout()) SendPackMsg(MsgAWA{});
  }
  for (const PropAmount& reward : message.props) {
    game_.rewards.emplace(reward.propId, reward.count);
    UserDoc().LocAddUserProp(reward.propId, reward.count);
  }
}

void GameSocket::OnRER(const MsgRER& message) {
  // Code 0 is no refusal, and only the two purchase requests have a notification to post.
  if (message.code == 0 || (message.request != MsgId::BPD && message.request != MsgId::BUY)) return;
  PostJson(message.request == MsgId::BPD ? "Notification_GemResult" : "Notification_CoinResult",
           {{"code", message.code}, {"itemType", 0}, {"itemCount", 0}});
}

void GameSocket::OnMIR(const MsgMIR& message) {
  if (message.userId != login_.user.userId || IsKnockout()) return;
  // This sets the balance outright, where LocAddUserCoin adds to it.
  UserDoc().SetUserCoin(static_cast<std::int64_t>(message.coins));
}

void GameSocket::OnGDF(const MsgGDF& message) {
  // The end is played out only with a desk and with all seats taken.
  if (desk_ && HaveFreeSeat() == rules::kNoSeat) FinishGame(message);
  // Both flags are cleared even when the game was not finished above. Otherwise later seat changes
  // would go on being held.
  game_.resultWaits = false;
  game_.seatsCacheable = false;
}

void GameSocket::FinishGame(const MsgGDF& message) {
  TableDesk& desk = *desk_;
  desk.EndNetGame();
  // The state is assigned, not added to, so whatever a seat's state held from the game is gone.
  for (int seat = 0; seat < rules::kSeatCount; ++seat)
    if (GameUserInfoEx* user = seats_.At(seat)) user->state = SeatFlag::kMayReady;
  desk.QuitEightMatchObserver();
  // Watchers and players without a seat stop here: the desk and the seats are wound up, but there
  // are no coins to book and no result to show.
  if (!IsSeated() || IsWatching()) return;

  const GameBalanceInfo result = Settle(message, desk.GetTableRules());
  GameConfig::getInstance()->setbLastWin(result.selfResult.coinChange > 0);
  // Must come before ShowResult, which may add the result as a modal layer that this call would
  // remove again.
  ModalManager::getInstance()->RemoveAllLayer();
  ShowResult(result);
  // Fetches both players' records anew. An id of 0 means that side had no result.
  for (const UserId user : {result.selfResult.userId, result.emyResult.userId})
    if (user != 0) GameData().WebDownLoadUserInfo(user);
}

// Books the player's coins, and hands the game's rewards over.
GameBalanceInfo GameSocket::Settle(const MsgGDF& message, TableRules& rules) {
  GameBalanceInfo info;
  if (const ServerInfoEx* room = GameData().GetServerRoomInfo(request_.roomName)) {
    info.szServerName = room->name.Str();
    info.szRoomName = room->nameKey;
  }
  int winner = rules::kNoSeat;
  // The message may hold fewer results than there are seats, so the smaller number is the bound.
  for (int seat = 0; seat < std::min<int>(rules::kSeatCount, std::ssize(message.results)); ++seat) {
    const GameEndUserInfo& result = message.results[seat];
    if (result.userId == 0) continue;
    // The winner is the seat that gained coins: changes of -500 and 500 make it seat 1. Without a
    // gain it stays kNoSeat, and GetSnMaxScore below is asked with that.
    if (result.coinChange > 0) winner = seat;
    const bool own = seat == ownSeat_;
    (own ? info.selfResult : info.emyResult) = result;
    (own ? info.bSelfClear : info.bEmyClear) = rules.GetBPerfectHit(seat);
    (own ? info.bSelfRunAway : info.bEmyRunAway) = result.RanAway();
  }
  // Coins are booked only when the result in the own seat carries the id that logged in. A missing
  // result or another user's leaves the balance alone.
  if (info.selfResult.userId == login_.user.userId)
    UserDoc().LocAddUserCoin(static_cast<std::int32_t>(info.selfResult.coinChange));
  info.iMatchRound = game_.tableValue;
  info.iEndResult = rules.GetEndResult();
  // Taking the list also empties it, so the next game starts without these rewards.
  info.mapLevelReward = std::exchange(game_.rewards, {});
  info.iSnEndReason = rules.GetSnEndReason();
  info.iSnMaxBreak = static_cast<std::uint32_t>(rules.GetSnMaxScore(winner));
  return info;
}

void GameSocket::ShowResult(const GameBalanceInfo& result) {
  // The screen follows the room that is current now, whose connection need not be this one.
  // Without such a connection nothing is shown, and the state and the loss count stay as they are.
  const GameSocket* current = Rooms().GetLastGameSocket(GameData().GetCurRoomName());
  if (!current) return;
  game_.state = GameState::Over;
  losses_ = 0;
  const RoomType type = current->GetRoomType();
  if (current->IsKnockout()) {
    // A knockout result replaces the whole scene, so what the cache still holds for this table is
    // dropped first.
    ClearCacheMessage();
    if (auto* knockout = Port<KnockoutScenePort>::Get()) engine::Director::Get().ReplaceScene(knockout->scene(result));
  } else if (auto* screen = Port<ResultScreenPort>::Get(); screen && (IsPoolRoom(type) || IsSnookerRoom(type))) {
    ModalManager::getInstance()->AddModalLayer(screen->create(result, type), ResultScreenPort::kTag);
  }
}
