/*
 * Sets up the result screen's buttons and carries out their presses. AddButtons gives the fixed
 * buttons their handlers and builds the bottom row, whose holders are kept in vecButtonNames so
 * that the row can be laid out again when one drops out. Every press arrives in menuCallBack,
 * which passes it to the online desk, the recharge window, the sharing port or the follow request.
 * Another game, with the same opponent or a new one, first has to pass bCanAgain.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/online/NetGameDesk.h"
#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/ui/UiKit.h"
#include "lobby/account/LimitedTips.h"
#include "lobby/ports/ResultSharePort.h"
#include "lobby/result/NetBalance.h"
#include "net/room/RgsServerManager.h"

using namespace engine;

namespace {

constexpr char kShareHolder[] = "Balance_ShareBt_Bg";
constexpr Size kButtonSize{220, 100};

void OfferRecharge(RechargeType type, bool isShort) {
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(type, isShort);
}

// Confirming the message takes the player back to the lobby.
void TellOfFailure() {
  MsgDlg::ShowMsgDlg("MODEAL_TAG_MSG_FAILAGAIN", "KEY_MSG_AGAIN_FAIL", "KEY_MSGBOX_OK",
                     [] { GameData().SystemReturnLobby(); });
}

}  // namespace

void NetBalance::AddButtons() {
  for (const auto& [name, press] : {std::pair{"Balance_Button_Back", Press::Back},
                                    {"Balance_Bt_AddCoin", Press::AddCoins},
                                    {"Balance_Bt_AddGem", Press::AddGems},
                                    {"Balance_Bt_Link", Press::Follow}}) {
    Part(name).SetTag(static_cast<int>(press));
    Part<Widget>(name).SetOnClick([this, press = press] { menuCallBack(press); });
  }
  // The order of these calls is the order of the row from the left: share, change, again. Each
  // button has its own condition, so the row may hold fewer than three.
  if (bHaveShare()) {
    MenuItemSpriteEx& share = AddBottomButton(kShareHolder, "Blue", "KEY_BALANCE_SHARETITLE", Press::Share);
    share.Add<Sprite>({.at = {50, kButtonSize.height / 2}, .z = 1}, "facebook_Icon.png");
    share.setLabelPos(kButtonSize.width / 2 + 30, kButtonSize.height / 2);
  }
  if (bHaveChange()) AddBottomButton(kChangeHolder, "Green", "KEY_BALANCE_CHANGETITLE", Press::Change);
  if (!balanceInfo.bEmyRunAway) AddBottomButton(kAgainHolder, "Yellow", "KEY_BALANCE_AGAIN", Press::Again);

  // Placed only now, because ButtonX needs the final number of buttons.
  const int count = static_cast<int>(vecButtonNames.size());
  for (int i = 0; i < count; ++i) Part(vecButtonNames[i]).Place({.at = {ButtonX(i, count), 75}, .visible = true});
}

MenuItemSpriteEx& NetBalance::AddBottomButton(const char* holder, const char* colour, const char* key, Press press) {
  // Recording the holder is what gives it a place in the row.
  vecButtonNames.emplace_back(holder);
  const auto button = MenuItemSpriteEx::create(
      FormatText("Common_Bt_%s2_Normal.png", colour), FormatText("Common_Bt_%s2_Press.png", colour), "",
      [this, press] { menuCallBack(press); }, kButtonSize, Loc(key), 22);
  return *Part(holder)
              .Add<Menu>({.at = Part(holder).GetContentCenter()})
              ->AddChild(button, {.tag = static_cast<int>(press)});
}

// Spreads the row evenly around x = 40, which makes up for the 40 by which Init shifts the bottom
// group to the left. Three buttons stand at -180, 40 and 260, two at -70 and 150, a single one at
// 40.
float NetBalance::ButtonX(int index, int count) {
  return kButtonSize.width * (static_cast<float>(index) + static_cast<float>(1 - count) / 2) + 40;
}

void NetBalance::menuCallBack(Press press) {
  // Once the screen is closing, further presses are dropped, so no second request goes out.
  if (IsHiding()) return;
  PlayButtonSound();
  switch (press) {
    case Press::Back:
      if (NetGameDesk* desk = NetGameDesk::Running()) desk->ExitGame();
      return;
    case Press::AddCoins:
      return OfferRecharge(RechargeType::Coins, false);
    case Press::AddGems:
      return OfferRecharge(RechargeType::Gems, false);
    case Press::Follow:
      return Follow();
    case Press::Share:
      if (auto* share = Port<ResultSharePort>::Get()) share->ShowShareNetGame(balanceInfo, iRoomType);
      return;
    case Press::Change:
      return PlayOn(&NetGameDesk::ChangeUserToGame);
    case Press::Again:
      return PlayOn(&NetGameDesk::AgainToGame);
  }
}

void NetBalance::Follow() const {
  // A visitor's press ends here, before any request is sent.
  if (LimitedTips::I_VisitorCantSupply()) return;
  GameData().LmLikeUser(balanceInfo.emyResult.userId);
  const auto timeOut = [] { TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_TIPS_TIMEOUT", Tips_Type::Info); };
  // OnFollowed removes this dialog by its tag when the reply arrives.
  LoadDlg::ShowLoadDlg(kFollowWaitTag, "KEY_LOAD_TIPS", 15, timeOut, /*delayTenths=*/5);
}

// The request is a member of the desk, so both ways of playing on share the same checks. The
// screen closes only if the desk accepts; otherwise it stays, under the failure message.
void NetBalance::PlayOn(bool (NetGameDesk::*request)()) {
  NetGameDesk* desk = NetGameDesk::Running();
  if (!bCanAgain() || !desk) return;
  (desk->*request)() ? CloseWindow() : TellOfFailure();
}

// Holding exactly the room's minimum is enough. Too few coins lead to the recharge window, an
// unknown room to the failure message.
bool NetBalance::bCanAgain() const {
  const ServerInfoEx* room = GameData().GetServerRoomInfo(balanceInfo.szServerName);
  if (room && UserDoc().getuserInfo().coins >= room->minCoins) return true;
  room ? OfferRecharge(RechargeType::Coins, true) : TellOfFailure();
  return false;
}

// Challenge tables offer no change of opponent. With no table socket to ask, the change is
// offered.
bool NetBalance::bHaveChange() {
  using namespace MPMSG::RoomKind;
  const GameSocket* table = Rooms().GetLastGameSocket(GameData().GetCurRoomName());
  return !table || (table->GetRoomType() != kPoolChallenge && table->GetRoomType() != kSnookerChallenge);
}
