// The lobby's furniture and input. LobbyStrips.cpp switches its strips, and LobbyNews.cpp has its pop-ups.
#include "lobby/hub/LobbyLayer.h"

#include "data/SystemData.h"
#include "engine/render/TextureCache.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/hub/Destinations.h"
#include "lobby/panels/LobbyPanelTouch.h"
#include "lobby/panels/lbpAddMoney.h"
#include "lobby/panels/lbpDownProp.h"
#include "lobby/panels/lbpFetchMoney.h"
#include "lobby/panels/lbpUserInfo.h"
#include "lobby/rooms/RoomRules.h"

using namespace engine;

namespace {

// PrefetchPictures and Init both walk this list, so a sheet added here is decoded ahead as well as
// loaded.
constexpr const char* kSheets[] = {
    "NormalTex.bundle/LobbyLayer/LobbyLayerRes1.plist", "NormalTex.bundle/LobbyLayer/LobbyLayerRes2.plist",
    "NormalTex.bundle/LobbyLayer/LobbyLayerRes3.plist", "NormalTex.bundle/LobbyLayer/LobbyLayerRes4.plist",
    "NormalTex.bundle/OtherEffect/LobbyEntrys.plist",   "NormalTex.bundle/OtherEffect/LobbySnooks.plist",
};

// Loaded by the lobby's panels: the money counters' sparkles and the shop strip's backing.
constexpr const char* kPanelSheets[] = {
    "NormalTex.bundle/OtherEffect/LobbyCoins.plist",
    "NormalTex.bundle/OtherEffect/LobbyGems.plist",
};
constexpr char kShopBacking[] = "OtherImage.bundle/OtherImg/lb_down_bg.png";

constexpr char kBackground[] = "OtherImage.bundle/OtherImg/LoginLayer_Bg.png";
constexpr char kExitDialogTag[] = "MODEAL_TAG_GAMEEXICT";
constexpr double kDoublePressSeconds = 2;

void ExitApp() { GameConfig::getInstance()->GameAppExit(); }

// The dialog lets the back key through to the lobby, whose OnBackKey counts the presses. It is
// found there by the same tag that the cancel button uses to remove it.
void AskWhetherToExit() {
  const auto stay = [] { ModalManager::getInstance()->RemoveModalLayer(kExitDialogTag); };
  // A second press soon after the first ends the app.
  if (MsgDlg* question =
          MsgDlg::ShowMsgDlg(kExitDialogTag, "KEY_LOBBY_EXIT", "KEY_MSGBOX_CANCLE", stay, "KEY_MSGBOX_OK", ExitApp))
    question->PassBackKeyOn();
}

void OnLoginPressed() {
  PlayButtonSound();
  lobby::GoToLogin(true);
}

}  // namespace

Ref<Scene> LobbyLayer::scene(bool online, bool showGuide) {
  return EngineExtend::SceneEx::create(Create<LobbyLayer>(online, showGuide), kName);
}

// The strip is noted here for the next lobby to reopen. The pointer is cleared only if it is still
// this lobby's, because a new lobby sets it in its constructor and may exist before the old one is
// destroyed.
LobbyLayer::~LobbyLayer() {
  s_nLastCardFlag = m_nCardFlag;
  if (current_ == this) current_ = nullptr;
}

// Clearing the pointer now, before the destructor runs, keeps callers and delayed pop-ups from
// using a lobby that is on its way out.
void LobbyLayer::OnExitStarted() {
  if (current_ == this) current_ = nullptr;
}

void LobbyLayer::PrefetchPictures() {
  for (const char* sheet : kSheets) FrameCache::Get().PrefetchSheet(sheet);
  for (const char* sheet : kPanelSheets) FrameCache::Get().PrefetchSheet(sheet);
  TextureCache::Get().Prefetch(kBackground);
  TextureCache::Get().Prefetch(kShopBacking);
  // Now rather than in the lobby's first frame, which puts the player's head together.
  JxTool::PrepareHeads();
}

// The order matters: the sheets are added before the panels are built, and the panels exist before
// news is observed, because OnNotification uses m_pFetchMoney without a test.
void LobbyLayer::Init(bool online, bool showGuide) {
  m_bOnline = online;
  m_bShowGuide = showGuide;
  for (const char* sheet : kSheets) addListFile(sheet);
  initRoomInfo();
  Add<Sprite>({.at = DesignCenter()}, addImgFile(kBackground));
  AddPanels();
  if (!online) AddLoginButton();
  ObserveNews();
  ListenForTouches();
  ListenForBackKey();
}

// Only the names are gathered here. The strips are built from them when a mode is first opened.
void LobbyLayer::initRoomInfo() {
  for (const RoomMode mode : {RoomMode::Pool, RoomMode::Knockout, RoomMode::Snooker}) {
    RoomsOf(mode).names = ListRooms(GameData().GetServerRooms(), RoomTypeOf(mode));
  }
}

void LobbyLayer::AddPanels() {
  m_pUserInfo = Add<lbpUserInfo>();
  m_pFetchMoney = Add<lbpFetchMoney>();
  m_pAddMoney = Add<lbpAddMoney>({.z = 10});
  m_pDownProp = Add<lbpDownProp>();
  // A time of 0 hides the panels at once; they slide in with the first strip.
  for (LobbyPanel* panel : Panels()) panel->hide(0);
}

// Valid only after AddPanels has set the four pointers, since callers do not test them.
std::array<LobbyPanel*, 4> LobbyLayer::Panels() const { return {m_pUserInfo, m_pFetchMoney, m_pAddMoney, m_pDownProp}; }

void LobbyLayer::AddLoginButton() {
  constexpr Size kSize{240, 100};
  const Vec2 place = DesignSize().At(anchor::kTopRight) - Vec2(130, 120);
  auto* button = Add<Button>({.at = place, .name = "lb_login", .size = kSize}, "Common_Bt_Green2_Normal.png",
                             "Common_Bt_Green2_Press.png", OnLoginPressed);
  button->SetNineSlice(true);
  button->SetTitle(Loc("KEY_LOGIN_TITLE"), LocFont(), 30);
  // The place is worked out from the button's lower left corner and then shifted to count from its
  // centre. A title 100 wide gets (70, 49) - (120, 50) = (-50, -1), which leaves 20 free on its
  // left.
  button->Title().SetPosition(Vec2(button->Title().GetWidth() / 2 + 20, 49) - kSize.Center());
  button->Add<Sprite>({.at = {kSize.width - 50, 50}, .scale = 0.9f},
                      addImgFile("OtherImage.bundle/OtherImg/LoginLayer_8Ball.png"));
}

bool LobbyLayer::OnTouchBegan(const Touch& touch) {
  LobbyPanelTouch* strip = StripOf(m_nCardFlag);
  // Before the first strip has been opened there is none to ask, and the touch is refused.
  return strip && strip->OnTouchBegan(touch);
}

// This and the next two do without a null test because they rely on OnTouchBegan having accepted
// the touch. Once a strip has been opened, m_nCardFlag does not go back to None and the strips are
// kept.
void LobbyLayer::OnTouchMoved(const Touch& touch) { StripOf(m_nCardFlag)->OnTouchMoved(touch); }

void LobbyLayer::OnTouchEnded(const Touch& touch) { StripOf(m_nCardFlag)->OnTouchEnded(touch); }

void LobbyLayer::OnTouchCancelled(const Touch& touch) { StripOf(m_nCardFlag)->OnTouchCancelled(touch); }

void LobbyLayer::OnBackKey() {
  // Without the dialog a press only opens it and is not timed. With the dialog open, a press at 10
  // s is remembered and one at 11.5 s ends the app; one at 13 s comes too late and becomes the new
  // first press.
  if (!RunningScene()->FindChild(kExitDialogTag)) return AskWhetherToExit();
  const double now = Director::Get().GetTime();
  if (exitPressTime_ && now - *exitPressTime_ <= kDoublePressSeconds) return ExitApp();
  exitPressTime_ = now;
}
