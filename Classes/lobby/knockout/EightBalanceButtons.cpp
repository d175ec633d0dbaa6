/*
 * Answers the buttons of the result panel and the notifications that reach it, and takes a player
 * who wants another knockout back into a room. A button name enters at menuCallBack; for another
 * game bCanAgain checks the means, SignUpAgain drops the connections, and Reconnect runs from a
 * timer, checks again and connects. A gem payment leaves that line: bCanAgain returns false, and
 * the answer to its question calls SignUpAgain later. Follow and OnFollowed are two halves of one
 * request, joined by the tag of the waiting dialog.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/account/LimitedTips.h"
#include "lobby/knockout/EightBalance.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/knockout/EightMatchView.h"
#include "lobby/ports/KnockoutPorts.h"
#include "net/room/RgsServerManager.h"

using namespace engine;

namespace {

constexpr char kFollowWait[] = "Modal_Tag_Load_Info";
constexpr char kCityFailure[] = "MODEAL_TAG_TIP_ENTERROOMFAILED";
constexpr char kGemQuestion[] = "msg_use_gems";
constexpr float kReconnectSeconds = 5;

void OfferRecharge(RechargeType type) {
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(type, true);
}

void CannotEnter() { TipDlg::showTipDlg(kCityFailure, "KEY_TIP_CANTCITY", Tips_Type::Alert); }

// Reads the count anew at each call, so gems gained while the question was open count when it is
// answered.
std::int64_t Gems() { return UserDoc().GetUserPropCount(prop::kGems); }

}  // namespace

void EightBalance::menuCallBack(const std::string& button) {
  // A panel on its way out is no longer there: what it would start, it could not see through.
  if (IsHiding()) return;
  PlayButtonSound();
  if (button == "EightBalance_Button_Back") {
    Rooms().DisConnectAllServer();
    return GameData().SystemReturnLobby();
  }
  if (button == "EightBalance_Bt_Link") return Follow();
  if (button == "EightBalance_View_Bt") {
    GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::KnockoutBracket);
    return ReturnToBracket();
  }
  if (button == "EightBalance_Again_Bt") {
    if (bCanAgain()) SignUpAgain();
    return;
  }
  if (button == "EightBalance_Share_Bt") {
    if (auto* share = Port<TournamentSharePort>::Get()) share->ShowShareTournament(balanceInfo);
  }
}

// A player who won a round before the final stays, since the next game is still to come; a loser,
// or either player of the final, may leave.
void EightBalance::BackToLobby() {
  if (IsHiding() || (IsWinMatch() && !IsFinal())) return;
  Rooms().DisConnectAllServer();
  GameData().SystemReturnLobby();
}

void EightBalance::Follow() const {
  if (LimitedTips::I_VisitorCantSupply()) return;
  GameData().LmLikeUser(balanceInfo.emyResult.userId);
  const auto timeOut = [] { TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_TIPS_TIMEOUT", Tips_Type::Info); };
  LoadDlg::ShowLoadDlg(kFollowWait, "KEY_LOAD_TIPS", 15, timeOut, /*delayTenths=*/5);
}

void EightBalance::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_LikeUserResult") return OnFollowed(value.AsString());
  if (name != "Notification_OtherLeave" || balanceInfo.bEmyRunAway) return;
  Part<Label>("EightBalance_Label_EmyTip").SetText(Loc("KEY_BALANCE_OTHERLEFT"));
  bTipSet = true;
  UpdateTipBox();
}

void EightBalance::OnFollowed(const std::string& reply) {
  // Goes first, so that a reply that cannot be parsed also ends the wait.
  ModalManager::getInstance()->RemoveModalLayer(kFollowWait);
  const Json::Value result = json::Parse(reply);
  if (result.isNull()) return;
  const bool followed = json::IntMember(result, "code") == 0;
  if (followed) Part("EightBalance_Bt_Link").SetVisible(false);
  TipDlg::showTipDlg("MODEAL_TAG_TIP_LINK", followed ? "KEY_TIP_LINK_SUCCESS" : "KEY_TIP_LINK_FAIL", Tips_Type::Info);
}

// True means that SignUpAgain may run at once, which needs at least minCoins. Too few coins give
// false in two ways: without a gem fee a recharge is offered, with one the question opens and its
// OK button carries on by itself.
bool EightBalance::bCanAgain() {
  const ServerInfoEx* room = GameData().GetServerRoomInfo(balanceInfo.szServerName);
  if (!room) {
    CannotEnter();
    return false;
  }
  if (UserDoc().getuserInfo().coins >= room->minCoins) return true;
  if (room->gemFee <= 0) {
    OfferRecharge(RechargeType::Coins);
    return false;
  }
  pGemRoom = room->name.View();
  const int fee = room->gemFee;
  MsgDlg::ShowMsgDlg(
      kGemQuestion, Loc("KEY_ENTER_ROOM_USE_GEMS", fee), "KEY_MSGBOX_CANCLE",
      [] { ModalManager::getInstance()->RemoveModalLayer(kGemQuestion); }, "KEY_MSGBOX_OK",
      // The next game of the knockout may take the panel away while the question is open.
      [self = Weak<EightBalance>(this), fee] {
        ModalManager::getInstance()->RemoveModalLayer(kGemQuestion);
        if (!self) return;
        if (fee < Gems()) return self->SignUpAgain();
        OfferRecharge(RechargeType::Gems);
      },
      /*plain=*/true);
  return false;
}

void EightBalance::SignUpAgain() {
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::KnockoutSignUp);
  Rooms().DisConnectAllServer();
  // The old connections get this time to close before a new one is opened to the room.
  After("reconnect", kReconnectSeconds, [this] { Reconnect(); });
  LoadDlg::ShowLoadDlg("MODEAL_TAG_LOAD_CONNECTSEVER", "KEY_LOAD_ENTERCITY", 15, CannotEnter, /*delayTenths=*/5);
}

// Looks the room up and tests the limits again, because five seconds or more have passed since
// bCanAgain, which did not test experience.
void EightBalance::Reconnect() const {
  const ServerInfoEx* room = GameData().GetServerRoomInfo(balanceInfo.szServerName);
  if (!room) return;
  const UserDocInfo& player = UserDoc().getuserInfo();
  const std::string name = balanceInfo.szServerName;
  if (player.experience < room->minExperience) return CannotEnter();
  if (player.coins < room->minCoins) {
    if (room->gemFee > 0 && room->gemFee < Gems())
      Rooms().ConnectServerSocket(name, ServerSocketType::Normal, room->gemFee);
    return;
  }
  // The upper limits refuse a player only when both are set and both are exceeded. With
  // maxExperience 1000 and maxCoins 50000, a player with 1200 and 40000 still enters, one with
  // 1200 and 60000 does not; a limit of 0 switches the refusal off.
  if (room->maxExperience <= 0 || player.experience <= room->maxExperience || room->maxCoins <= 0 ||
      player.coins <= room->maxCoins)
    return Rooms().ConnectServerSocket(name, ServerSocketType::Normal, 0);
  TipDlg::showTipDlg(kCityFailure, Loc("KEY_TIP_LV_CANT_CITY", JxTool::GetLevelByExp_Net(player.experience)),
                     Tips_Type::Alert, /*plain=*/true);
}
