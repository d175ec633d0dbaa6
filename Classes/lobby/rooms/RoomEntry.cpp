/*
 * Turns a tap on a room into a connection, an offer or a refusal. TryToEnterRoom looks the room up
 * at the moment of the tap, lets CheckEntry judge the player, and hands each verdict to one
 * helper. Connect and timeOut share kEnteringRoomTag, so the waiting dialog that the first opens
 * is the one the second removes.
 */
#include "lobby/rooms/RoomEntry.h"

#include "data/SystemData.h"
#include "data/ports/RoomsPort.h"
#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/rooms/RoomRules.h"

namespace lobby {
namespace {

constexpr char kGemOfferTag[] = "msg_use_gems";
constexpr float kEntrySeconds = 20;
constexpr int kDialogDelayTenths = 5;

void Refuse(const std::string& reason) {
  TipDlg::showTipDlg("MODEAL_TAG_TIP_ENTERROOMFAILED", reason, Tips_Type::Alert, true);
}

void timeOut() {
  ModalManager::getInstance()->RemoveModalLayer(std::string(kEnteringRoomTag));
  TipDlg::showTipDlg("MODEAL_TAG_TIP_REGINVALID", "KEY_MSG_ENTERGAME_FAILE_RULE", Tips_Type::Alert);
}

void Connect(const ServerInfoEx& room, int gemFee) {
  // The dialog goes up before the connection is asked for, so that even an immediate answer finds
  // it there to close.
  LoadDlg::ShowLoadDlg(kEnteringRoomTag, "KEY_LOAD_ENTERCITY", kEntrySeconds, timeOut, kDialogDelayTenths);
  if (auto* rooms = Port<RoomsPort>::Get())
    rooms->ConnectServerSocket(room.name.Str(), ServerSocketType::Normal, gemFee);
}

void CloseGemOffer() { ModalManager::getInstance()->RemoveModalLayer(kGemOfferTag); }

// The offer keeps a copy of the room, since a new room list may come while it is open.
void OfferGemFee(const ServerInfoEx& room) {
  const auto accept = [room] {
    CloseGemOffer();
    // The gems are counted again, since the balance may have changed while the offer stood open.
    // With a fee of 50, a player with 50 gems is not let through and one with 51 is.
    if (CanPayGemFee(room, Entrant::ThePlayer().gems)) Connect(room, room.gemFee);
  };
  MsgDlg::ShowMsgDlg(kGemOfferTag, Loc("KEY_ENTER_ROOM_USE_GEMS", room.gemFee), "KEY_MSGBOX_CANCLE", CloseGemOffer,
                     "KEY_MSGBOX_OK", accept, true);
}

void OfferCoins() {
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(RechargeType::Coins, true);
}

}  // namespace

void TellLevelNeeded(int level) { Refuse(Loc("KEY_GAMECARD_LEVELTIPS", level)); }

void TryToEnterRoom(RoomCity city, RoomType type) {
  const ServerInfoEx* room = GameData().GetServerRoomInfo(GameData().GetServerRoom(city, type));
  // With no room on record for this city and type, the tap has no effect.
  if (!room) return;
  const Entrant player = Entrant::ThePlayer();
  switch (CheckEntry(*room, player)) {
    case EntryVerdict::Admitted:
      return Connect(*room, 0);
    case EntryVerdict::LevelTooLow:
      return TellLevelNeeded(JxTool::GetLevelByExp_Net(room->minExperience));
    case EntryVerdict::OfferedGemFee:
      return OfferGemFee(*room);
    case EntryVerdict::TooPoor:
      return OfferCoins();
    case EntryVerdict::TooStrong:
      // This tip names the player's own level, while the one for LevelTooLow names the level the
      // room asks for.
      return Refuse(Loc("KEY_TIP_LV_CANT_CITY", JxTool::GetLevelByExp_Net(player.experience)));
  }
}

}  // namespace lobby
