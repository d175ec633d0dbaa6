/*
 * Runs the wait for an opponent with a one-second tick and a roll of heads that restarts itself
 * after each step. A notification only records who the opponent is; the end of a roll step picks
 * that up, brings in the real head and later reveals the card. A timer then leads on to the table.
 * If the ticks run out first, the roll ends and a dialog takes over. The two outcomes exclude each
 * other, because settling on an opponent cancels the tick and a time-out ends the roll.
 */
#include "lobby/versus/VsLayer.h"

#include <utility>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/online/ClothChoice.h"
#include "desk/online/NetGameDesk.h"
#include "desk/ports/OnlinePorts.h"
#include "desk/screen/DeskScreen.h"
#include "engine/render/TextureCache.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/panels/PlayerHead.h"
#include "lobby/versus/EnterGameFrame.h"
#include "net/room/RgsServerManager.h"

using namespace engine;

namespace {

constexpr char kRollSound[] = "Sound.bundle/Random.wav";
constexpr char kTick[] = "tick";
// Heads roll for at least this many ticks, even if the opponent is known at once.
constexpr int kLeastTicksOfRolling = 3;
constexpr int kLastTick = 6;
constexpr float kRevealSeconds = 3;
// One step moves the strip by exactly the window's width, so one head leaves as the next takes its
// place.
constexpr float kRollPitch = VersusCard::kHeadSize.width;
// Ten less than the pitch, which leaves a gap of 10 between passing heads.
constexpr Size kPassingHeadSize{128, 128};

GameConfig& Config() { return *GameConfig::getInstance(); }

// Null unless the player is connected to a known room.
const ServerInfoEx* CurrentRoom() {
  const std::string& name = GameData().GetCurRoomName();
  return Rooms().GetServerWithName(name) ? GameData().GetServerRoomInfo(name) : nullptr;
}

// False without a room, so the callers that choose pictures then fall back to pool.
bool IsRoomOf(const ServerInfoEx* room, RoomType kind) { return room && room->type == Config().GetRealRoomType(kind); }

std::string_view Background(bool snooker) {
  return snooker ? "OtherImage.bundle/OtherImg/VsSnook_0.png" : "OtherImage.bundle/OtherImg/LoginLayer_Bg.png";
}

void SetHead(Sprite& sprite, Ref<SpriteFrame> head, Size size) {
  sprite.SetFrame(std::move(head));
  sprite.SetContentSize(size);
}

}  // namespace

VsLayer::VsLayer(bool fromLobby) : m_bFromLobby(fromLobby) { Config().PreloadEffect(kRollSound); }

VsLayer::~VsLayer() {
  // The sound must stop before its effect is unloaded below.
  StopRollSound();
  const ServerInfoEx* room = CurrentRoom();
  if (IsRoomOf(room, MPMSG::RoomKind::kPool)) Config().setlastFaceType(StatisticsFaceType::PoolTable);
  if (IsRoomOf(room, MPMSG::RoomKind::kSnooker)) Config().setlastFaceType(StatisticsFaceType::SnookerTable);
  Config().UnloadEffect(kRollSound);
}

void VsLayer::PrefetchPictures(bool snooker) { TextureCache::Get().Prefetch(Background(snooker)); }

bool VsLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetName(VersusPort::kTag);
  // The table follows this screen, so its pictures are requested while the heads roll.
  DeskLayer::PrefetchPictures(IsRoomOf(CurrentRoom(), MPMSG::RoomKind::kSnooker) ? kSnookerTable : kPoolTable);
  AddRoom();
  ownCard_ = Add<VersusCard>({.at = DesignCenter(), .z = 1}, /*left=*/true);
  opponentCard_ = Add<VersusCard>({.at = DesignCenter(), .z = 1}, /*left=*/false);
  Add<Sprite>({.at = DesignCenter(), .z = 3, .scale = 0.4f}, "Common_BigVs.png");
  // Needs the opponent's card, whose head point places the window.
  AddRoll();
  SetInfo(true);

  Every(kTick, 1, [this] { Tick(); });
  AddObNotification("Notification_GameStart");
  m_nRollSound = Config().PlayEffect(kRollSound, /*loop=*/true);
  Roll();
  return true;
}

void VsLayer::AddRoom() {
  const ServerInfoEx* room = CurrentRoom();
  const bool snooker = IsRoomOf(room, MPMSG::RoomKind::kSnooker);
  Config().setlastFaceType(snooker ? StatisticsFaceType::SnookerVersus : StatisticsFaceType::PoolVersus);
  Add<Sprite>({.at = DesignCenter()}, addImgFile(std::string(Background(snooker))));

  const Vec2 place = DesignRect::top() - Vec2(0, 80);
  const auto* name =
      Add<Label>({.at = place, .z = 2, .name = "ServerName"}, room ? Loc(room->nameKey) : "", LocFont(), 26);
  Add<NineSlice>({.at = place, .z = 1, .name = "CityBg"}, "Common_addCoin_bg.png",
                 Size(room ? name->GetWidth() + 120 : 220, 62))
      ->Add<Sprite>({.at = {30, 31}}, "Common_city_icon.png");
}

void VsLayer::AddRoll() {
  auto* window = Add<Node>({.at = DesignCenter() + opponentCard_->HeadPoint(),
                            .z = 4,
                            .anchor = anchor::kCenter,
                            .name = "Opponent",
                            .size = VersusCard::kHeadSize});
  // The strip holds two heads side by side. Without clipping, the one outside the window would
  // show over the card.
  window->SetClipsToBounds(true);
  roll_.strip = window->Add<Node>();
  roll_.coming = roll_.strip->Add<Sprite>({.at = window->GetContentCenter(), .name = "Sprite1"});
  roll_.shown = roll_.strip->Add<Sprite>({.at = window->GetContentCenter() + Vec2(kRollPitch, 0), .name = "Sprite2"});
  for (Sprite* head : {roll_.coming, roll_.shown}) SetHead(*head, JxTool::RandUserHead(false), kPassingHeadSize);
}

void VsLayer::Roll() {
  // At -138 the right-hand head, shown, fills the window and coming waits to its left. Moving back
  // to 0 brings coming into the middle.
  roll_.strip->SetX(-kRollPitch);
  roll_.strip->RunAction(act::Sequence(act::MoveBy(0.15f, {kRollPitch, 0}), act::Call([this] { EndRollStep(); })));
}

void VsLayer::EndRollStep() {
  // Returning without another Roll is what ends the loop after a time-out.
  if (m_bTimeOut) return;
  // The flag was set at the end of the previous step, so the opponent's head has had one full step
  // to roll in.
  if (m_bRollStop) return StopOnOpponent();

  // The head now in the middle is copied to shown. When Roll sets the strip back, the same picture
  // is in the window and the jump does not show.
  SetHead(*roll_.shown, roll_.coming->GetFrame(), kPassingHeadSize);
  m_bRollStop = m_bOpponentKnown && m_nTick >= kLeastTicksOfRolling;
  if (m_bRollStop) {
    // Without this, a time-out could still come while the opponent is being revealed.
    CancelTimer(kTick);
    // Fills the whole window, unlike the smaller passing heads.
    SetHead(*roll_.coming, HeadOf(UserDoc().GetUserBaseInfo(m_nOpponentId)), VersusCard::kHeadSize);
    // Counted from the start of the last step, so the revealed card is up for slightly less than
    // this.
    After(kRevealSeconds, [this] { EnterGame(); });
  } else {
    SetHead(*roll_.coming, JxTool::RandUserHead(false), kPassingHeadSize);
  }
  Roll();
}

void VsLayer::StopOnOpponent() {
  StopRollSound();
  // Fills the card while its cue is still hidden, so that Reveal shows the opponent's own level
  // and cue.
  SetInfo(false);
  PrefetchOpponentsPictures(UserDoc().GetUserBaseInfo(m_nOpponentId));
  opponentCard_->Reveal();
  PlaySound("Sound.bundle/Opponent.mp3");
}

// The table shows the opponent's cue on their turn, after this screen has gone, and the opponent's cloth when theirs
// is the dearer table.
void VsLayer::PrefetchOpponentsPictures(const UserDocBaseInfo& opponent) {
  TextureCache::Get().Prefetch(JxTool::GetCueResFileName(opponent.cue.id, opponent.cue.skin));
  if (IsRoomOf(CurrentRoom(), MPMSG::RoomKind::kSnooker) || !prop::IsTable(opponent.table)) return;
  const int table = ChooseTable(UserDoc().GetCurEquipProp(PropItemType::Table), opponent.table, GameData());
  TextureCache::Get().Prefetch(ClothPicture(/*snooker=*/false, table));
}

void VsLayer::StopRollSound() {
  // The exchange empties the id before the stop, so later calls, such as the one in the
  // destructor, do nothing.
  if (const auto sound = std::exchange(m_nRollSound, std::nullopt)) Config().StopEffect(*sound);
}

void VsLayer::SetInfo(bool me) {
  if (!me) {
    const UserDocBaseInfo opponent = UserDoc().GetUserBaseInfo(m_nOpponentId);
    // No head is set on this card, because the roll window over it already shows the opponent's.
    opponentCard_->ShowPlayer(opponent);
    return opponentCard_->ShowCue({opponent.cue.id, opponent.cue.skin, opponent.cue.grade});
  }
  const int cue = UserDoc().GetCurEquipProp(PropItemType::Cue);
  ownCard_->ShowPlayer(UserDoc().getuserInfo());
  ownCard_->ShowHead(HeadOf(UserDoc().getuserInfo()));
  // The player's own star value is lowered by one: 4 shows three yellow stars.
  ownCard_->ShowCue({cue, UserDoc().GetUserCueConfig(cue).skin, UserDoc().GetUserCueStar(cue) - 1});
}

// Any notification makes it look at the other of seats 0 and 1. With no table or nobody there it
// changes nothing, so a later one can still succeed. The screen itself is left to EndRollStep.
void VsLayer::OnNotification(const std::string& /*name*/, const Value& /*value*/) {
  const GameSocket* table = Rooms().GetLastGameSocket(GameData().GetCurRoomName());
  const MPMSG::GameUserInfoEx* opponent =
      table ? table->GetUserInfoWithSeat(table->GetOwnSeat() == 0 ? 1 : 0) : nullptr;
  if (!opponent) return;
  m_nOpponentId = opponent->userId;
  m_bOpponentKnown = true;
}

void VsLayer::Tick() {
  // Six calls raise the count from 0 to 6, and the seventh times out.
  if (m_nTick == kLastTick) return TimeOut();
  ++m_nTick;
}

void VsLayer::TimeOut() {
  CancelTimer(kTick);
  StopRollSound();
  // The roll stops at the end of its current step. An opponent who arrives after this is still
  // recorded, but this screen no longer reveals them.
  m_bTimeOut = true;
  // With a table connection still active the player may go in and wait there; otherwise the
  // failure is reported.
  if (Rooms().GetActiveGameSocket(GameData().GetCurRoomName()))
    return ModalManager::getInstance()->AddModalLayer(Create<EnterGameFrame>());

  static constexpr char kFailure[] = "MODEAL_TAG_MSG_FAILAGAIN";
  // The origin is copied, so the answer does not read this screen. Coming from the lobby, closing
  // the dialog and this screen is enough; otherwise the player is sent back to the lobby.
  MsgDlg::ShowMsgDlg(kFailure, "KEY_MSG_AGAIN_FAIL", "KEY_SIGNUP_MODIFY", [fromLobby = m_bFromLobby] {
    if (!fromLobby) return GameData().SystemReturnLobby();
    for (const char* tag : {kFailure, VersusPort::kTag}) ModalManager::getInstance()->RemoveModalLayer(tag);
  });
}

void VsLayer::EnterGame() {
  NetGameDesk* desk = NetGameDesk::Running();
  if (!desk) return GoToOnlineDesk();
  // The desk is held in a local, so the call after closing needs no member of this screen.
  CloseWindow();
  desk->ShowRematchLayer();
}
