/*
 * Shows the tutorial's talk panel or its award window, and leads the player onward from there.
 * Init builds one of the two; a talk stays hidden until SetTalkStage has filled it, and then
 * slides in. The intro's button starts the lesson and removes the layer, while the closing button
 * gives the player's cue back, marks the lesson finished and goes to the lobby or a first room.
 * Entering a room ends in OnNotification, which opens the versus layer or falls back to the lobby.
 */
#include "teach/first/TeachTalkLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ScreenPorts.h"
#include "desk/ports/OnlinePorts.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"
#include "net/room/RgsServerManager.h"
#include "teach/first/FirstRoom.h"

using namespace engine;

// Written by the teaching desk before it equips the free cue, and read by BtOk to undo that. With
// no desk before it, BtOk equips the free cue.
int g_TeachPropId = prop::kFreeCue;

namespace {

constexpr char kRoomEntered[] = "Notification_RoomEnterResult";
constexpr char kEnteringTag[] = "load_entercity";
constexpr float kEnteringSeconds = 20;
constexpr int kEnteringDelayTenths = 5;

constexpr int kDimOpacity = 120;
constexpr int kAwardZ = 42;
constexpr float kPanelHeight = 320;
constexpr float kLineWidth = 500;
constexpr float kLineGap = 4;
// The name's top left corner, from the panel's centre.
constexpr Vec2 kWordsCorner{-60, 136};
constexpr Size kAwardSize{560, 400};

bool TeachesSnooker() { return GameConfig::getInstance()->getbSnookerTeach(); }

void ShowLobby() {
  // Without a registered lobby port the current scene simply stays.
  if (auto* lobby = Port<LobbyScenePort>::Get()) {
    Director::Get().ReplaceScene(lobby->scene(UserDoc().getbOnLineStatus(), false), Transition::ZoomFlip());
  }
}

Ref<Menu> MakeButton(Vec2 place, const char* key, Callback action) {
  const auto press = [action = std::move(action)] {
    PlayButtonSound();
    action();
  };
  const auto button =
      MenuItemSpriteEx::create("Common_Bt_Blue3_Normal.png", "Common_Bt_Blue3_Press.png", "", press, {178, 78});
  button->Add<Label>({.at = button->GetContentCenter(), .z = 1}, Loc(key), LocFont(), 26.0F)->SetShadow();
  auto menu = Create<Menu>();
  // The place belongs to the button inside the menu, not to the menu, so a caller can move the
  // whole menu without disturbing it.
  menu->AddChild(button, {.at = place, .name = "TeachButton"});
  return menu;
}

// The coin and the sum, centred as a pair.
void AddCoins(Node& window, Vec2 center) {
  constexpr float kGap = 12;
  auto* coin = window.Add<Sprite>({.anchor = anchor::kLeft}, "TeachGame_BigCoin.png");
  auto* sum = window.Add<Label>({.anchor = anchor::kLeft, .color = color::kYellow},
                                FormatText("X  %lld", UserDoc().getuserInfo().coins), LocFont(), 38.0F);
  // Both are anchored at their left edge. A coin of 60, the gap of 12 and a sum of 128 make 200,
  // so the coin starts 100 left of the centre and the sum 28 left of it.
  coin->SetPosition(center - Vec2((coin->GetWidth() + kGap + sum->GetWidth()) / 2, 0));
  sum->SetPosition(coin->GetPosition() + Vec2(coin->GetWidth() + kGap, 0));
}

}  // namespace

Ref<TeachTalkLayer> TeachTalkLayer::create(bool award) { return Create<TeachTalkLayer>(award); }

bool TeachTalkLayer::Init(bool award) {
  if (!ModalLayer::Init()) return false;
  award_ = award;
  SetName("TeachTalkLayer");
  AddObNotification(kRoomEntered);
  Add<ColorLayer>({.z = award ? kAwardZ : 0}, color::kClear)->RunAction(act::FadeTo(0.5F, kDimOpacity));
  if (award) {
    AddAwardForm();
  } else {
    AddTalkForm();
    // Without words yet; SlideIn makes it visible.
    SetVisible(false);
  }
  return true;
}

void TeachTalkLayer::AddTalkForm() {
  panel_ = Add<NineSlice>({.z = 0}, "Common_Bg_Common.png", Size(DesignSize().width + 20, kPanelHeight));
  portrait_ = Add<Sprite>({.z = 1}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Girl.png"));
  nameLabel_ = panel_->Add<Label>(
      {.at = panel_->GetContentCenter() + kWordsCorner, .anchor = anchor::kTopLeft, .color = color::kYellow},
      Loc("KEY_TEACH_GIRL_NAME"), LocFont(), 32.0F);
  // A reference to the pointer, so each new label lands in the member array that Say fills.
  for (Label*& line : lines_) {
    line = panel_->Add<Label>({.anchor = anchor::kLeft}, "",
                              TextStyle{.font = LocFont(), .size = 24, .maxWidth = kLineWidth});
  }
}

void TeachTalkLayer::AddAwardForm() {
  addListFile("NormalTex.bundle/TeachGame/TeachGame.plist");
  auto* window =
      Add<NineSlice>({.at = DesignCenter(), .z = kAwardZ + 1, .scale = 0.1F}, "Common_Bg_Small.png", kAwardSize);
  const Vec2 middle = kAwardSize.Center();
  const Vec2 heading{36, kAwardSize.height - 40};
  window->Add<Sprite>({.at = heading}, "Common_white_point.png");
  window->Add<Label>({.at = heading + Vec2(18, 0), .anchor = anchor::kLeft}, Loc("KEY_NEW_TEACH_AWARD"), LocFont(),
                     26.0F);
  AddCoins(*window, middle + Vec2(0, 60));
  window->Add<Label>({.at = middle + Vec2(0, -46)}, Loc("KEY_NEW_TEACH_GAME"),
                     TextStyle{.font = LocFont(), .size = 24, .align = Align::Center, .box = {480, 0}});
  window->AddChild(MakeButton({middle.x, 64}, "KEY_BT_BEGIN", [this] { BtOk(); }));
  window->RunAction(ModalLayerEx::PopAnimation());
}

void TeachTalkLayer::SetTalkStage(TeachTalkStage stage) {
  // A layer made for the award has no panel, so the talk form is built when it is first asked to
  // speak.
  if (!panel_) AddTalkForm();
  // Leaves null behind, so a stage without a button is not given the old one, and SlideIn skips
  // it.
  if (buttonMenu_) std::exchange(buttonMenu_, nullptr)->RemoveFromParent();
  talkStage_ = stage;
  if (stage == TeachTalkStage::Intro) {
    Say({"KEY_TEACH_STR_1", "KEY_NEW_TEACH_TALK1"});
    OfferButton({360, -150}, "KEY_BT_BEGIN", [this] { BtNext(); });
  } else if (stage == TeachTalkStage::End) {
    Say({"KEY_TEACH_STR_2", award_ ? "KEY_TEACH_FIRST_STARTGAME" : "KEY_TEACH_STR_5", "KEY_TEACH_STR_7"});
    OfferButton({270, -150}, award_ ? "KEY_TEACH_FIRST_START" : "KEY_MSGBOX_OK", [this] { BtOk(); });
  }
  SlideIn();
}

void TeachTalkLayer::Say(const std::vector<const char*>& keys) {
  // The corner is the top left of the next line, starting 8 below the name.
  Vec2 corner = nameLabel_->GetPosition() - Vec2(0, nameLabel_->GetHeight() + 2 * kLineGap);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Label* line = lines_[i];
    // Unused lines are blanked, so words of an earlier stage do not remain. The text is set before
    // the height is read, as wrapping changes it.
    line->SetText(i < keys.size() ? Loc(keys[i]) : "");
    // The label is anchored at half its height: with the corner at 100 and a height of 30 it goes
    // to 85, and the next corner is 66.
    line->SetPosition(corner - Vec2(0, line->GetHeight() / 2));
    corner.y -= line->GetHeight() + kLineGap;
  }
}

void TeachTalkLayer::OfferButton(Vec2 place, const char* key, Callback action) {
  // The menu starts 600 to the right; sliding it to the origin brings the button to its place.
  buttonMenu_ = AddChild(MakeButton(DesignCenter() + place, key, std::move(action)), {.at = {600, 0}, .z = 3});
}

void TeachTalkLayer::SlideIn() {
  const auto slide = [](Node* node, Vec2 from, float delay, float seconds, Vec2 to) {
    // Earlier moves are stopped first, or they would pull the node away from its starting place.
    node->StopAllActions();
    node->SetPosition(from);
    node->RunAction(act::Sequence(act::Delay(delay), act::MoveTo(seconds, to)));
  };
  const Vec2 center = DesignCenter();
  SetVisible(true);
  // The panel lands at 0.3 s, the portrait at 0.4 s and the button at 0.7 s.
  slide(panel_, center + Vec2(0, 1200), 0, 0.3F, center + Vec2(0, -50));
  slide(portrait_, center + Vec2(-1400, 0), 0.2F, 0.2F, center + Vec2(-280, -50));
  if (buttonMenu_) slide(buttonMenu_, buttonMenu_->GetPosition(), 0.5F, 0.2F, {});
}

void TeachTalkLayer::OnTouchEnded(const Touch& /*touch*/) {
  // In the other stages a touch does nothing here, and the layer waits for its button.
  if (talkStage_ == TeachTalkStage::ShowOnly) RemoveFromParent();
}

void TeachTalkLayer::BtNext() {
  // Enters Begin on the teaching desk. It is sent before the removal, after which nothing should
  // rely on this layer.
  if (talkStage_ == TeachTalkStage::Intro) PushNotification("TEATCH_1");
  RemoveFromParent();
}

void TeachTalkLayer::BtOk() {
  // Comes before either way out, so the player leaves the lesson with their own cue.
  UserDoc().EquipProp(PropItemType::Cue, g_TeachPropId);
  UserDoc().FinishLobbyTeach();
  // Straight into a room only from the award and only for pool; snooker and the plain closing talk
  // go to the lobby.
  if (award_ && !TeachesSnooker()) {
    enterGameLayer();
  } else {
    ShowLobby();
  }
}

void TeachTalkLayer::getFirstSeverName() {
  const RoomType type = TeachesSnooker() ? MPMSG::RoomKind::kSnooker : MPMSG::RoomKind::kPool;
  firstRoomName_ = ChooseFirstRoom(GameData().GetServerRooms(), GameConfig::getInstance()->GetRealRoomType(type));
}

void TeachTalkLayer::enterGameLayer() {
  getFirstSeverName();
  const ServerInfoEx* room = GameData().GetServerRoomInfo(firstRoomName_);
  const UserDocInfo& player = UserDoc().getuserInfo();
  // A room that is missing, or whose limits the player does not meet, leads to the lobby before
  // any connection is tried.
  if (!room || !MayEnterFirstRoom(*room, player.experience, player.coins)) return ShowLobby();
  // After a time-out the button can simply be pressed again.
  LoadDlg::ShowLoadDlg(kEnteringTag, "KEY_LOAD_ENTERCITY", kEnteringSeconds, kEnteringDelayTenths);
  Rooms().ConnectServerSocket(firstRoomName_, ServerSocketType::Normal, 0);
}

void TeachTalkLayer::OnNotification(const std::string& /*name*/, const Value& value) {
  // The waiting dialog goes first, whatever the outcome.
  ModalManager::getInstance()->RemoveModalLayer(kEnteringTag);
  // A text in the value counts as a failed entry. An empty room name means this layer has chosen
  // no room, so there is no game to open.
  if (!value.AsString().empty() || firstRoomName_.empty()) return ShowLobby();
  if (auto* versus = Port<VersusPort>::Get()) ModalManager::getInstance()->AddModalLayer(versus->create(false));
}
