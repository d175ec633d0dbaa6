/*
 * Turns the number of players signed up into lamps, and hands the screen to the bracket once every
 * place is taken. The number comes from the room when the dialog opens and from notifications
 * afterwards. Fill stores it first, because ShowSite draws from iSignedUp and the call of
 * EnterViewLayer depends on bFull. Leaving goes another way: MenuReturn asks, Leave sends the
 * request to the room, and OnLeaveAnswer acts on the reply.
 */
#include "lobby/knockout/EightMatchLoad.h"

#include "data/SystemData.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"
#include "lobby/knockout/Bracket.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "net/room/ServerSocket.h"

using namespace engine;

namespace {

constexpr char kQuestion[] = "Modal_Msg_RetreatEight";
constexpr char kLeaving[] = "Modal_Load_LeaveMatch";
constexpr char kGreyLamp[] = "E_colorNode_gray.png";
constexpr Color kYellow{255, 220, 60};

// The grey lamp has a picture name without a number; a colour of 2, if it is not the grey one,
// gives E_colorNode_2.png.
std::string LampPicture(int colour) {
  return colour == signup::kGrey ? kGreyLamp : FormatText("E_colorNode_%d.png", colour);
}

}  // namespace

EightMatchLoad::EightMatchLoad() { GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::KnockoutSignUp); }

// Both dialogs are held by the ModalManager under their tags, not by this layer, so they have to
// be taken down here or they could outlast it.
EightMatchLoad::~EightMatchLoad() {
  ModalManager::getInstance()->DelModalLayer(kQuestion);
  ModalManager::getInstance()->RemoveModalLayer(kLeaving);
}

bool EightMatchLoad::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetName(EightMatchLayer::kSignUpName);
  addListFile("NormalTex.bundle/EightGOther/EightGOther.plist");
  const Vec2 centre = DesignCenter();
  Add<NineSlice>({.at = centre}, "Common_Bg_Common.png", Size(540, 180));
  Add<Label>({.at = centre + Vec2(0, 40), .z = 1, .color = kYellow}, Loc("KEY_EGAME_BAOMING"), LocFont(), 26);
  for (int lamp = 0; lamp < signup::kPlaces; ++lamp) {
    const Vec2 at = centre + signup::LampOffset(lamp);
    Add<Sprite>({.at = at, .z = 2}, kGreyLamp);
    // This upper sprite is the one ShowSite repaints; the grey one beneath it stays as it is.
    vecLamp[lamp] = Add<Sprite>({.at = at, .z = 3, .name = FormatText("SignUpLamp_%d", lamp)}, kGreyLamp);
  }
  pSelectLamp = Add<Sprite>({.at = centre + signup::LampOffset(0), .z = 4, .name = "SignUpMarker", .visible = false},
                            "E_color_select.png");
  pSelectLamp->RunAction(act::Forever(act::FadeOut(0.5f), act::FadeIn(0.5f)));
  Add<Button>({.at = DesignSize().At(anchor::kTopLeft) + Vec2(60, -60), .z = 4, .name = "SignUpBack"},
              "Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", [this](Widget&) { MenuReturn(); });
  for (const char* name : {"LAYERMSG_MATCH_LEAVE", "LAYERMSG_MATCH_SINGUPOVER", "LAYERMSG_MATCH_USERCOUNT_UPDATA"})
    AddObNotification(name);
  return true;
}

void EightMatchLoad::OnEnterFinished() {
  ModalLayerEx::OnEnterFinished();
  if (ServerSocket* room = CurrentRoomSocket()) {
    room->FlushCacheMessage();
    // The flush may dispatch messages that close the connection, so the socket is looked up again
    // instead of using room.
    if (const ServerSocket* flushed = CurrentRoomSocket()) Fill(flushed->GetMatchUserCount(GameData().GetCurTableId()));
  }
  auto* layer = dynamic_cast<EightMatchLayer*>(GetParent());
  // The end of the sign-up may have been announced before this dialog was there to hear it. The
  // layer kept a note of it, which outweighs the count from the room.
  if (layer && layer->TakeSignUpOver()) Fill(signup::kPlaces);
  ShowSite();
  if (bFull) EnterViewLayer();
}

// Keeps the count within the lamps: with eight places 9 becomes 8 and sets bFull, and -1 becomes
// 0.
void EightMatchLoad::Fill(int signedUp) {
  iSignedUp = std::clamp(signedUp, 0, signup::kPlaces);
  bFull = iSignedUp == signup::kPlaces;
}

void EightMatchLoad::ShowSite() {
  for (int lamp = 0; lamp < signup::kPlaces; ++lamp)
    vecLamp[lamp]->SetPicture(LampPicture(signup::LampColour(lamp, iSignedUp)));
  const auto marker = signup::MarkerOffset(iSignedUp);
  pSelectLamp->SetVisible(marker.has_value());
  if (marker) pSelectLamp->SetPosition(DesignCenter() + *marker);
}

void EightMatchLoad::OnNotification(const std::string& name, const Value& value) {
  if (name == "LAYERMSG_MATCH_LEAVE") return OnLeaveAnswer(value.AsInt());
  if (name == "LAYERMSG_MATCH_SINGUPOVER") {
    Fill(signup::kPlaces);
  } else {
    const ServerSocket* room = CurrentRoomSocket();
    // Once full, later counts are ignored, so a late lower number cannot turn lamps off again.
    if (bFull || !room) return;
    // An update without a number makes the dialog ask the room for the count.
    Fill(value.AsString().empty() ? room->GetMatchUserCount(GameData().GetCurTableId()) : value.AsInt());
  }
  ShowSite();
  if (bFull) EnterViewLayer();
}

// Without a running knockout scene the dialog stays open. Removal comes last, because it may
// destroy this object.
void EightMatchLoad::EnterViewLayer() {
  EightMatchLayer* layer = EightMatchLayer::Running();
  if (!layer) return;
  // The seat of the bracket comes after the bracket itself, so the player is not yet seen seated.
  layer->ShowBracket(/*checkSeat=*/false);
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::KnockoutBracket);
  RemoveFromParent();
}

void EightMatchLoad::MenuReturn() {
  PlayButtonSound();
  MsgDlg::ShowMsgDlg(
      kQuestion, "KEY_RETREATGAME_TAG", "KEY_MSGBOX_CANCLE",
      [] { ModalManager::getInstance()->RemoveModalLayer(kQuestion); }, "KEY_MSGBOX_OK",
      // The game may start, and take the sign-up away, while the question is open.
      [self = Weak<EightMatchLoad>(this)] {
        if (self) return self->Leave();
        ModalManager::getInstance()->DelModalLayer(kQuestion);
      });
}

// The wait opens only when a request was sent; OnLeaveAnswer, or the destructor, takes it down.
// Without a room no answer could come, so a tip is shown instead.
void EightMatchLoad::Leave() {
  PlayButtonSound();
  if (ServerSocket* room = CurrentRoomSocket()) {
    room->SendSTD();
    LoadDlg::ShowLoadDlg(kLeaving, "KEY_LOAD_EXITING", 15, nullptr, 0);
  } else {
    TipDlg::showTipDlg("Modal_Tips_CantLeaveMatch", "KEY_CANNOT_LEAVE", Tips_Type::Info);
  }
  ModalManager::getInstance()->DelModalLayer(kQuestion);
}

void EightMatchLoad::OnLeaveAnswer(int code) {
  ModalManager::getInstance()->RemoveModalLayer(kLeaving);
  if (code == 0) return GameData().SystemReturnLobby();
  TipDlg::showTipDlg("Tips_LeaveGame_Fail", "KEY_EGAME_QUITMATCH", Tips_Type::Info);
}
