/*
 * Builds a window with a city card and two answer buttons, then lets a challenge fill it. Init
 * creates the widgets with empty texts, so setInfo, which writes into them and starts the answer
 * timer, needs Init to have run first. The timer, the close button and the two answer buttons lead
 * to a refusal or an acceptance, and both send the stored challenger id and room name. After an
 * acceptance a wait dialog runs until the game-start notification replaces the scene or its
 * time-out calls playFail.
 */
#include "social/challenge/ChallengeLayer.h"

#include "data/UserDocData.h"
#include "desk/online/NetGameDesk.h"
#include "engine/scene/Director.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "net/table/GameSocket.h"
#include "social/challenge/ChallengeRooms.h"
#include "social/common/SocialLooks.h"

using namespace engine;

namespace {

constexpr char kGameStart[] = "Notification_GameStart";
// The cards, and the fee icons that lie on them.
constexpr char kCardSheet[] = "NormalTex.bundle/LobbyLayer/LobbyLayerRes2.plist";
constexpr char kFeeIconSheet[] = "NormalTex.bundle/LobbyLayer/LobbyLayerRes4.plist";
constexpr Size kWindow{492, 390};
constexpr Size kButton{190, 74};
constexpr Vec2 kCardPlace{-110, -8};
constexpr float kCardScale = 0.6f;
constexpr float kEnterSeconds = 12;
constexpr int kDialogDelayTenths = 5;
constexpr int kTimeUpTag = 0x43484c;
constexpr TextShadow kShadow{{0, 0, 0, 160}, {1, -2}};

// A negative amount is raised to 0 first, since the cast to an unsigned type would turn -1 into
// 18446744073709551615.
std::string Coins(int amount) { return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(amount, 0)), " "); }

}  // namespace

Ref<ChallengeLayer> ChallengeLayer::create() { return Create<ChallengeLayer>(); }

ChallengeLayer::ChallengeLayer() { SetLayerType(LayerAppearType::Slide); }

void ChallengeLayer::Init() {
  ModalLayerEx::Init();
  SetName(kTag);
  // Both sheets are registered before AddCard builds the sprites that take their pictures from
  // them.
  addListFile(kCardSheet);
  addListFile(kFeeIconSheet);
  const Vec2 centre = DesignCenter();
  // With a window 390 high the header line lies 195 - 38 = 157 above the centre; the title and the
  // close button share it.
  const float top = centre.y + kWindow.height / 2 - 38;
  const float left = centre.x - kWindow.width / 2;
  Add<NineSlice>({.at = centre}, "Common_Bg_Common.png", kWindow, Rect(160, 140, 40, 50));
  Add<Label>({.at = {left + 34, top}, .z = 2, .anchor = anchor::kLeft, .name = "Challenge_Title"},
             Loc("KEY_FRI_CHALLENGE"), TextStyle{.font = LocFont(), .size = 28, .color = color::kYellow});
  const Vec2 side = centre + Vec2(112, 0);
  name_ = Add<Label>({.at = side + Vec2(0, 62), .z = 2, .name = "Challenge_Name"}, "",
                     TextStyle{.font = "Helvetica-Bold",
                               .size = 16,
                               .color = color::kYellow,
                               .align = Align::Center,
                               .verticalAlign = VerticalAlign::Center,
                               .box = {210, 24}});
  Add<Label>({.at = side + Vec2(0, 10), .z = 2, .name = "Challenge_Desc"}, Loc("KEY_FRICHAN_DESC"),
             TextStyle{.font = LocFont(),
                       .size = 20,
                       .align = Align::Center,
                       .verticalAlign = VerticalAlign::Top,
                       .box = {210, 70}});
  auto* menu = Add<Menu>({.z = 3, .name = "Challenge_Menu"});
  auto close = MenuItemSpriteEx::create("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", "",
                                        [this](MenuItem&) { closeCallBack(); });
  close->SetName("Challenge_Close");
  close->SetPosition({left + kWindow.width - 40, top});
  menu->AddChild(close);
  // menuCallBack tells the buttons apart by this name, so a renamed button would do nothing when
  // touched. The two are 190 wide and stand 105 to either side of the centre, which leaves a gap
  // of 20.
  const auto button = [&](std::string_view name, std::string_view colour, std::string_view key, float x) {
    auto item = MenuItemSpriteEx::create(
        FormatText("Common_Bt_%s1_Normal.png", colour), FormatText("Common_Bt_%s1_Press.png", colour), "",
        [this](MenuItem& touched) { menuCallBack(touched); }, kButton, Loc(key), 26);
    item->SetName(name);
    item->SetPosition(centre + Vec2(x, -kWindow.height / 2 + 52));
    menu->AddChild(item);
  };
  button("Refuse", "Red", "KEY_FRI_REFUSE", -105);
  button("Accept", "Green", "KEY_FRI_ACCEPT", 105);
  AddCard();
  AddObNotification(kGameStart);
}

void ChallengeLayer::AddCard() {
  card_ = Add<Sprite>({.at = DesignCenter() + kCardPlace, .z = 1, .name = "Challenge_Card", .scale = kCardScale},
                      "lb_1v1_hongkong_card.png");
  const Size size = card_->GetContentSize();
  roomName_ = card_->Add<Label>({.at = {size.width / 2, size.height - 60}, .z = 1, .name = "Challenge_Room"}, "",
                                TextStyle{.font = LocFont(), .size = 34, .outline = {{13, 20, 40}, 2}});
  feeIcon_ =
      card_->Add<Sprite>({.at = size.Center() + Vec2(75, -45), .z = 1, .name = "Challenge_FeeIcon"}, "Pay_Coin_1.png");
  card_->Add<Label>({.at = {110, 135}, .z = 1, .name = "RewardTitle"}, Loc("KEY_BALANCE_GETITEMSTITLE"),
                    TextStyle{.font = LocFont(), .size = 24, .shadow = kShadow});
  rewardCoins_ =
      card_->Add<Label>({.at = {110, 90}, .z = 1, .name = "RewardCoins"}, "",
                        TextStyle{.font = kNumberFont, .size = 40, .color = color::kYellow, .shadow = kShadow});
  limitTitle_ = card_->Add<Label>({.at = {40, 44}, .z = 1, .anchor = anchor::kLeft, .name = "LimitTitle"},
                                  Loc("KEY_MODEL_CARD_BASE"), LocFont(), 22);
  // Starts where the title ends, and the title's width depends on its text, so the title has to
  // exist already. The coin icon gets its x in setInfo, once the number is known.
  limitCoins_ = card_->Add<Label>(
      {.at = {limitTitle_->GetBoundingBox().MaxX() + 5, 45}, .z = 1, .anchor = anchor::kLeft, .name = "LimitCoins"}, "",
      TextStyle{.font = kNumberFont, .size = 22, .color = color::kYellow});
  limitCoinIcon_ =
      card_->Add<Sprite>({.at = {0, 45}, .z = 1, .name = "limitCoinIcon", .scale = 0.8f}, "Comm_ChaCoin.png");
}

// Can be called again on an open window: the new challenge replaces the texts, the id and the room
// of the old one and gets the full answer time.
void ChallengeLayer::setInfo(const UserDocBaseInfo& challenger, const ServerInfoEx& room) {
  // Without this the timer of an earlier challenge would run on and refuse the new one too soon:
  // after 3 s, if the first was 7 s old.
  StopActionByTag(kTimeUpTag);
  const challenge::CityCard look = challenge::CardOf(room);
  card_->SetPicture(look.picture);
  card_->SetScale(kCardScale);
  // The room is named by its city, as the lobby's cards name it.
  roomName_->SetText(GameConfig::getInstance()->LocLangStr(social::CityNameKey(room)));
  rewardCoins_->SetText(Coins(room.prize));
  limitCoins_->SetText(Coins(room.minCoins));
  // Placed after the text is set, because it follows the right edge of the number; a longer amount
  // pushes it further right.
  limitCoinIcon_->SetX(limitCoins_->GetBoundingBox().MaxX() + 15);
  feeIcon_->SetPicture(FormatText("Pay_Coin_%d.png", look.feeIcon));
  name_->SetText(JxTool::GBKTOUTF8(challenger.name.View()));
  challengerName_ = challenger.name;
  // Refuse and the acceptance read the id and the room from these copies, long after the caller's
  // objects may be gone.
  challengerId_ = challenger.userId;
  room_ = room;
  RunAction(act::Sequence(act::Delay(kAnswerSeconds), act::Call([this] { timeUpAndClose(); })), kTimeUpTag);
}

// Sends the refusal, then closes the window. The kind tells a press of the refuse button from the
// other cases, which pass Automatic: the time-out, the close button and too few coins.
void ChallengeLayer::Refuse(ChallengeRefusal kind) {
  GameData().LmRefuseChallenge(challengerId_, room_.name.Str(), kind);
  Close();
}

// Closes this pop-up alone: a newer challenge may have taken the tag while it slides out.
void ChallengeLayer::Close() {
  // The window lives on while it slides out, so a timer left running could send a second refusal.
  StopActionByTag(kTimeUpTag);
  CloseWindow();
}

void ChallengeLayer::timeUpAndClose() { Refuse(ChallengeRefusal::Automatic); }

void ChallengeLayer::closeCallBack() {
  // Keeps a second touch during the slide from sending another refusal.
  if (IsHiding()) return;
  PlayButtonSound();
  Refuse(ChallengeRefusal::Automatic);
}

// A pop-up on its way out has given its answer; its buttons still lie under the finger for a moment.
void ChallengeLayer::menuCallBack(MenuItem& button) {
  if (IsHiding()) return;
  PlayButtonSound();
  if (button.GetName() == "Refuse") return Refuse(ChallengeRefusal::ByPlayer);
  if (button.GetName() != "Accept") return;
  // Coins spent since the challenge came leave the player short of the room.
  if (UserDoc().getuserInfo().coins < room_.minCoins) return Refuse(ChallengeRefusal::Automatic);
  GameData().LmAgreeChallenge(challengerId_, room_.name.Str());
  // The answer has been given; a timer still running would refuse the accepted challenge when its
  // 10 s are over.
  StopActionByTag(kTimeUpTag);
  // The window stays open during the wait. The callback uses this and may come 12 s later, hence
  // the WhileAlive around it.
  LoadDlg::ShowLoadDlg(kWaitTag, "KEY_PLAYGAME_ENTER", kEnterSeconds, WhileAlive(this, [this] { playFail(); }),
                       kDialogDelayTenths);
}

// Reached when an acceptance is not followed by a start in time. It closes without a refusal,
// since the agreement has already been sent.
void ChallengeLayer::playFail() {
  TipDlg::showTipDlg("Modal_Tips_PlayResoult", "KEY_PLAYGAME_FAILED", Tips_Type::Alert);
  Close();
}

void ChallengeLayer::OnNotification(const std::string& name, const Value& /*value*/) {
  if (name != kGameStart) return;
  Scene* scene = RunningScene();
  // A table that is already in the running scene stays as it is, so a repeated notification does
  // not start it over.
  if (scene && !scene->FindChild("NetGameDesk"))
    Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip(0.3f));
}
