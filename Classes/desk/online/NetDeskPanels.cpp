// The two players above the table, what they say, and the banner for one who is out.
#include <fmt/format.h>

#include "data/UserDocData.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/online/NetGameDesk.h"
#include "desk/ports/CueShopPort.h"
#include "desk/ports/OnlinePorts.h"
#include "desk/screen/ByLayout.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "net/table/ChatCodes.h"
#include "net/table/GameSocket.h"

using namespace engine;
using PanelLook = NetDeskUserLayer::Look;
using MPMSG::GameUserInfoEx;

namespace {

constexpr int kBannerZ = 100;
constexpr int kBubbleZ = 101;
constexpr float kChatLineSeconds = 2.3F;
constexpr float kChatEmoticonHeight = 36;

void LightRow(UserBallInhole& row, bool lit) {
  for (Sprite* slot : row.slots)
    slot->SetPicture(lit ? "BallDeskLayer_BallInHoleBg.png" : "BallDeskLayer_BallInHoleBgGrey.png");
  // The covers are the reverse of the lit state: they show on a grey row.
  for (Sprite* cover : row.covers) cover->SetVisible(!lit);
}

// The login's record has no experience.
GameUserInfoEx AsSeatRecord(const MPMSG::UserInfo& user) {
  // The experience is taken from the user's own document, so this suits only the user's own
  // record. Fields not named here, such as the seat flags, keep their defaults.
  return {.name = user.name,
          .userId = user.userId,
          .experience = static_cast<std::uint64_t>(UserDoc().getuserInfo().experience),
          .portrait = user.portrait};
}

void ShowProfileCard(const NetDeskUserLayer& panel) {
  PlayButtonSound();
  if (auto* cards = Port<ProfileCardPort>::Get())
    ModalManager::getInstance()->AddModalLayer(cards->create(panel.GetUserId()));
}

}  // namespace

// Refreshes both panels from the seats. An empty left seat falls back to the user's login record,
// except for a watcher, whose left panel then stays as it was. An empty right seat clears its
// panel and brings up the waiting view.
void NetGameDesk::UpdataUserInfo() {
  if (!m_pSocket) return UpdataDeskScore();
  const GameUserInfoEx* opponent = UserAt(RightSeat());
  if (const GameUserInfoEx* user = UserAt(LeftSeat()))
    FillPanel(m_LeftPanel, *user);
  else if (!IsWatching())
    FillPanel(m_LeftPanel, AsSeatRecord(m_pSocket->GetOwnRecord()));
  opponent ? FillPanel(m_RightPanel, *opponent) : m_RightPanel.ForgetUser();
  ShowOpponentSide(opponent != nullptr);
  // This has to follow ShowOpponentSide, which has just made both ball rows visible; in practice
  // the right one is hidden again.
  if (opponent && m_pRematchButton) {
    ShowRematchButton(IsPractice());
    if (IsPractice()) RightRow().panel->SetVisible(false);
  }
  V_UpdatePlayerInfo();
  UpdataDeskScore();
}

void NetGameDesk::FillPanel(NetDeskUserLayer& panel, const GameUserInfoEx& user) {
  // The user's own auto-play flag is stored in the settings, while the ready flag is passed on
  // only for the other player.
  const bool own = user.userId == m_pSocket->GetOwnRecord().userId;
  if (own) GameConfig::getInstance()->setbLastAutoGame(user.state & MPMSG::SeatFlag::kAutoPlayOn);
  panel.ShowUser(user, m_pSocket->IsKnockout(), !own && (user.state & MPMSG::SeatFlag::kMayReady));
}

// The waiting view and the opponent's side exclude each other. Snooker keeps the solids and
// stripes rows hidden even with an opponent present.
void NetGameDesk::ShowOpponentSide(bool present) {
  waiting_.root->SetVisible(!present);
  Screen().solids.panel->SetVisible(present && !IsSnooker());
  Screen().stripes.panel->SetVisible(present && !IsSnooker());
  score_.SetVisible(present);
  m_RightPanel.SetVisible(present);
  Screen().buttons.talk->SetVisible(present);
}

// The two rows can stand on either side, so the right one is found by position. With solids at x
// 700 and stripes at 300, solids is returned.
UserBallInhole& NetGameDesk::RightRow() {
  return Screen().solids.panel->GetX() > Screen().stripes.panel->GetX() ? Screen().solids : Screen().stripes;
}

void NetGameDesk::V_UpdatePlayerInfo() {
  // With a seat empty, or outside versus mode, the looks stay as they are; recoverPlayerInfo is
  // what sets them back to neutral.
  if (!V_IsVsMode() || !UserAt(LeftSeat()) || !UserAt(RightSeat())) return;
  const bool left = IsLeftOnTurn();
  m_LeftPanel.SetLook(left ? PanelLook::OnTurn : PanelLook::Waiting);
  m_RightPanel.SetLook(left ? PanelLook::Waiting : PanelLook::OnTurn);
  Screen().panels.hitPragma->setGreyHitVisible(!left);
  // With the left player on turn, the right row gives true != true and goes grey, while the other
  // gives false != true and is lit. With the right player on turn both results flip.
  for (UserBallInhole* row : {&Screen().solids, &Screen().stripes}) LightRow(*row, (row == &RightRow()) != left);
}

void NetGameDesk::recoverPlayerInfo() {
  m_LeftPanel.SetLook(PanelLook::Neutral);
  m_RightPanel.SetLook(PanelLook::Neutral);
  LightRow(Screen().solids, true);
  LightRow(Screen().stripes, true);
  Screen().panels.hitPragma->setGreyHitVisible(false);
}

void NetGameDesk::UpdataDeskScore() {
  // A knockout table has no running count of games to show, nor has a desk without a socket.
  if (!m_pSocket || m_pSocket->IsKnockout()) return score_.HideNumbers();
  const GameSocket::VsScore games = m_pSocket->GetStaticVsScore();
  score_.ShowGames(games.own, games.other);
}

void NetGameDesk::BtLeftHead() { ShowProfileCard(m_LeftPanel); }

void NetGameDesk::BtRightHead() { ShowProfileCard(m_RightPanel); }

void NetGameDesk::V_BtCue(Node* sender) {
  DeskLayer::V_BtCue(sender);
  if (auto* shop = Port<CueShopPort>::Get()) shop->ShowCueStore();
}

// ---- The banner

void NetGameDesk::ShowTimeDeadAction(const std::string& gbkName) {
  constexpr Vec2 kOffScreen{0, 1000};
  CleanClockTime();
  // The banner is made at its first use and kept, so later calls only place it anew.
  if (!m_pTimeOutSprite)
    m_pTimeOutSprite = Add<Sprite>({.z = kBannerZ}, addImgFile("OtherImage.bundle/OtherImg/Match_Time_Out_Over.png"));
  // A flight still under way has to be stopped, or its callback would run TimeDeadActionEnd in the
  // middle of the new one.
  m_pTimeOutSprite->StopAllActions();
  m_pTimeOutSprite->Place({.at = DesignCenter() + kOffScreen, .scale = 0.8F, .visible = true});
  PlaySound("Sound.bundle/Cp_Timeover.mp3");
  // The banner flies in, rests, grows and stays: 0.3 + 0.3 + 0.3 + 3.4 gives 4.3 seconds before
  // TimeDeadActionEnd. Only then does it fly out on the other side and hide.
  m_pTimeOutSprite->RunAction(act::Sequence(act::MoveTo(0.3F, DesignCenter()), act::Delay(0.3F), act::ScaleTo(0.3F, 1),
                                            act::Delay(3.4F), act::Call([this] { TimeDeadActionEnd(); }),
                                            act::MoveTo(0.3F, DesignCenter() - kOffScreen), act::Hide()));
  // The name arrives in GBK and is converted for display. An empty one, as ShowDeadSeat passes for
  // an unknown seat, shows the banner without words.
  if (!gbkName.empty()) I_ShowCenterRiseTip(Loc("KEY_GAMEDEAD_TIME", JxTool::GBKTOUTF8(gbkName)), 0);
}

// Ends the hold that ShowDeadSeat put on the messages before it started the banner.
void NetGameDesk::TimeDeadActionEnd() {
  I_StopCenterRiseTip();
  ReleaseMessages();
}

// ---- Chat

void NetGameDesk::V_BtTalk(Node* sender) {
  DeskLayer::V_BtTalk(sender);
  if (auto* chat = Port<ChatPort>::Get()) chat->addChatLayer();
}

void NetGameDesk::ShowEmoticonAndChat(ChatBubbleType type, bool left, int index, const std::string& name,
                                      const std::string& text) {
  // The left side has index 0 and the right side 1. Both kinds are removed, so that a new text
  // also replaces an emoticon on the same side.
  RemoveChildByName(ChatPort::kEmoticonNames[!left]);
  RemoveChildByName(ChatPort::kTextNames[!left]);
  // For the left player in the tall layout this is 90 left of the centre and 294 from it in y.
  const Vec2 head = DesignCenter() + Vec2(left ? -90 : 90, IsTallLayout() ? 294 : 264);
  if (auto* chat = Port<ChatPort>::Get()) AddChild(chat->create(type, left, index, head, name, text), kBubbleZ);
}

void NetGameDesk::I_ShowObserverTalk(MPMSG::UserId user, int code) {
  const bool isPhrase = chat::IsPhrase(code);
  // Codes that are not phrases must lie strictly between the two bases; others are dropped before
  // the tip is touched.
  if (!isPhrase && (code <= chat::kEmoticonBase || code >= chat::kFirstPhrase)) return;
  ResetRbTip();
  const DeskScreen::CornerTip& tip = Screen().cornerTip;
  tip.speaker->SetText(UserDoc().GetUserBaseInfo(user).ShownName() + ":");
  tip.speaker->Place({.color = color::kYellow, .visible = true});
  // The width has to be measured after the text is set, because what was said is placed 4 units
  // past the name.
  const float nameWidth = tip.speaker->GetWidth();
  const Placement said{.at = tip.speaker->GetPosition() + Vec2(nameWidth + 4, 0), .visible = true};
  if (isPhrase) {
    // Keys count from 1, so a code equal to kFirstPhrase gives the key ending in COMMONCHAT1.
    tip.phrase->SetText(Loc(FormatText("KEY_NETCHAT_COMMONCHAT%d", code - chat::kFirstPhrase + 1)));
    tip.phrase->SetContentSize(tip.size - Size(nameWidth + 60, 0));
    tip.phrase->Place(said);
  } else {
    // A code 7 above kEmoticonBase gives EmoticonList007.png.
    tip.emoticon->SetPicture(FormatText("EmoticonList%.3d.png", code - chat::kEmoticonBase));
    // Pictures of different heights are brought to 36: one of 72 is scaled by 0.5. The test avoids
    // dividing by zero for a picture without height.
    if (tip.emoticon->GetHeight() > 0) tip.emoticon->SetScale(kChatEmoticonHeight / tip.emoticon->GetHeight());
    tip.emoticon->Place(said);
  }
  RaiseRbTip(kChatLineSeconds);
}
