// The wait for an opponent: a search where players pick their seats, a roll of heads where the server deals them.
#include "desk/online/NetGameDesk.h"
#include "desk/online/RematchRoll.h"
#include "desk/screen/ByLayout.h"
#include "framework/ui/UiKit.h"
#include "net/table/GameSocket.h"

using namespace engine;

namespace {

constexpr int kWaitingZ = 40;
constexpr int kRollZ = 9997;
// Above the roll, so the roll cannot cover the button.
constexpr int kRematchButtonZ = 9999;

constexpr char kSearchTimer[] = "SearchUserTimeOut";
constexpr float kSearchSeconds = 8;

bool IsFreeSeating() { return GameConfig::getInstance()->getbFreeSitMode(); }

}  // namespace

void NetGameDesk::AddWaitingBlock() {
  // The block is placed from the right panel, which must have been built by now.
  const Vec2 head = m_RightPanel.HeadPoint();
  waiting_.root = Add<Node>({.z = kWaitingZ, .visible = false});
  Node* bubble = waiting_.root->Add<NineSlice>({.at = head + Vec2(175, 0)}, "Desk_Tip_Search.png", Size(278, 96));
  const TextStyle style{.font = LocFont(),
                        .size = 22,
                        .color = color::kYellow,
                        .align = Align::Center,
                        .verticalAlign = VerticalAlign::Center,
                        .box = {232, 58}};
  waiting_.tip =
      bubble->Add<Label>({.at = bubble->GetContentCenter() + Vec2(4, 0)}, Loc("KEY_GAME_HIT_WAITING"), style);
  // Just one of the two buttons is made and the other pointer stays null, which is why ResetSearch
  // and ShowRematchButton test theirs.
  IsFreeSeating() ? AddSearchButton(head - Vec2(24, 0)) : AddRematchButton();
}

// ---- The search

void NetGameDesk::AddSearchButton(Vec2 at) {
  constexpr char kPlate[] = "Desk_Bt_Green_Normal.png";
  waiting_.search = waiting_.root->Add<Menu>()->AddChild(
      MenuItemSpriteEx::create(kPlate, kPlate, kPlate, [this] { BtSearch(); }, {120, 74}),
      {.at = at, .name = "DeskSearch"});
  waiting_.spinner =
      waiting_.search->Add<Sprite>({.at = waiting_.search->GetContentCenter(), .z = 1}, "Desk_Resreach_User.png");
}

void NetGameDesk::BtSearch() {
  PlayButtonSound();
  // 30 degrees every 0.1 seconds, a full turn in 1.2.
  waiting_.spinner->RunAction(act::Forever(act::RotateBy(0.1F, 30)));
  waiting_.tip->SetText(Loc("KEY_GAME_HIT_SEACHRE"));
  // Stays disabled until ResetSearch, so a second tap cannot send another request or start a
  // second spin.
  waiting_.search->SetEnabled(false);
  if (m_pSocket) m_pSocket->AskForOtherTable();
  After(kSearchTimer, kSearchSeconds, [this] { SearchUserTimeOut(); });
}

void NetGameDesk::SearchUserTimeOut() {
  // Somebody may have sat down within the eight seconds; only an empty right panel counts as a
  // failed search.
  ResetSearch(m_RightPanel.GetUserId() == 0 ? "KEY_FRIEND_LOOKFAIL" : "KEY_GAME_HIT_WAITING");
}

void NetGameDesk::ResetSearch(std::string_view tipKey) {
  // A new game also ends the search through here, and a timer left running would later replace its
  // tip.
  CancelTimer(kSearchTimer);
  waiting_.tip->SetText(Loc(tipKey));
  if (!waiting_.search) return;
  waiting_.spinner->StopAllActions();
  waiting_.search->SetEnabled(true);
}

// ---- The roll

void NetGameDesk::AddRematchButton() {
  const auto button = MenuItemSpriteEx::create(
      "Common_Bt_Yellow1_Normal.png", "Common_Bt_Yellow1_Press.png", "", [this] { RematchBt(); }, {130, 64},
      Loc("KEY_BALANCE_CHANGETITLE"), 24);
  button->GetCaption()->SetShadow(color::kBlack, {1, -1});
  m_pRematchButton =
      Add<Menu>({.z = kRematchButtonZ})
          ->AddChild(button,
                     {.at = m_RightPanel.BadgePoint() - Vec2(100, 46), .name = "DeskRematch", .visible = false});
}

void NetGameDesk::ShowRematchButton(bool shown) {
  if (m_pRematchButton) m_pRematchButton->SetVisible(shown);
}

void NetGameDesk::RematchBt() {
  PlayButtonSound();
  if (m_pSocket) {
    m_pSocket->KeepTableValue();
    m_pSocket->AskForRematch();
    m_pSocket->SetRematchPending();
  }
  // Hidden even without a connection, when no request goes out.
  m_RightPanel.SetVisible(false);
}

void NetGameDesk::ShowRematchLayer() {
  // OnGameStart sets this when the opponent was already present, so there is nothing to roll for
  // and the messages may run.
  if (m_bRematchShown) return ReleaseMessages();
  // Keeps the coming game from starting under the roll; RematchContinueGame lets the messages go.
  HoldMessages();
  if (m_pSocket) m_pSocket->StopCachingSeats();
  if (IsFreeSeating()) return;
  RemoveChild(m_pRollClip);
  // Cleared before the roll is made, so RolledOpponent answers null until OnGameStart sets it
  // again.
  m_bOpponentPresent = false;
  m_pRollClip =
      Add<RematchRoll>({.at = m_RightPanel.HeadPoint(), .z = kRollZ, .name = "RematchRoll"},
                       RematchRoll::Callbacks{[this] { return RolledOpponent(); }, [this] { RematchContinueGame(); }});
}

Ref<SpriteFrame> NetGameDesk::RolledOpponent() {
  ShowRematchButton(false);
  // Both are needed: the game has been announced, and the right seat has its user. Before that a
  // person in the seat may be the previous opponent.
  const MPMSG::GameUserInfoEx* opponent = m_bOpponentPresent ? UserAt(RightSeat()) : nullptr;
  return opponent ? HeadOf(*opponent) : nullptr;
}

void NetGameDesk::RematchContinueGame() {
  // The pointer is emptied before the node goes, so WaitForRematch no longer sees a roll in
  // progress.
  RemoveChild(std::exchange(m_pRollClip, nullptr));
  m_bRematchShown = false;
  RightRow().panel->SetVisible(!IsSnooker());
  // During an online shot the messages stay held until the balls rest, when V_StopStepLogic deals
  // with them. Practice has no such game to protect.
  if (State().GetCurDeskState() != DeskStateType::Running || IsPractice()) ReleaseMessages();
}
