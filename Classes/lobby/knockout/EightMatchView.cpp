/*
 * Draws the knockout's bracket from the seat entries of the room and keeps it in step with the
 * games. At the centre is setTableData: it has updataPlayerInfoBySite copy the user of each place
 * into tables and draw head, level and name, then marks the player's own table and draws the
 * lines. In tables lies the state of the games, in seats the widgets, both by table and seat. A
 * progress notification redraws the whole bracket, news of one user goes through RefreshUser to
 * that user's places. The way out through leaveGame stays shut until bObsolete is set.
 */
#include "lobby/knockout/EightMatchView.h"

#include <algorithm>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/online/NetGameDesk.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/panels/PlayerHead.h"
#include "net/room/RgsServerManager.h"
#include "net/room/ServerSocket.h"

using namespace engine;

namespace {

constexpr Vec2 kHeadCentre{71, 71};
constexpr float kHeadWidth = 104;
constexpr int kHeadButtonTag = 100;
constexpr char kOwnMark[] = "MyHeadIcon";
constexpr char kOutCover[] = "Fail_Cover";

// May give null for a place without an entry, so callers test the result before reading it.
const MPMSG::MatchProgressElem* EntryAt(const ServerSocket& room, int table, int seat) {
  return room.GetUserInfoWithLoc(table, seat, GameData().GetCurTableId());
}

bool IsKnown(MPMSG::UserId user) { return UserDoc().GetKnownUsers().contains(user); }

// The name is the key by which a plate is found again and removed: table 4, seat 1 gives
// Name_t4_s1.
std::string PlateName(int table, int seat) { return FormatText("Name_t%hd_s%hd", table, seat); }

}  // namespace

Vec2 EightMatchView::getEverySitPos(int table, int seat) { return bracket::getEverySitPos(table, seat); }

bool EightMatchView::Init() {
  pLayoutRoot = AddChild(addUiFile("PanelUI.bundle/EightGEvent/EightGEvent/EightGEvent.ExportJson"),
                         {.at = DesignCenter() - Vec2(480, 320), .z = 1});
  pPanel8Match = &Require<Widget>(*pLayoutRoot, "Panel8Match");
  pReturnButton = Add<Button>(
      {.at = DesignSize().At(anchor::kTopLeft) + Vec2(60, -60), .z = 2, .name = "ReturnButton", .visible = false},
      "Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", [this](Widget&) { leaveGame(); });
  // Needs the loaded layout, since it looks up the widgets of each seat in it.
  AddTables();
  AddRoomTitle();
  for (const char* name : {"LAYERMSG_MATCH_LEAVE", "Notification_OtherInfoUpdata", "LAYERMSG_MATCH_PROGRESS_UPDATA",
                           "Notification_RoomEnterResult", "Notification_HeadDownFinish"})
    AddObNotification(name);
  return true;
}

void EightMatchView::AddTables() {
  for (int table = 0; table < bracket::kTables; ++table) {
    for (int seat = 0; seat < 2; ++seat) {
      Seat& place = seats[table][seat];
      // The layout numbers its tables from 1 and the code from 0, so table 0, seat 1 is
      // headf_t1_s1.
      place.pHeadFrame = &Require<ImageView>(*pLayoutRoot, FormatText("headf_t%d_s%d", table + 1, seat));
      place.pLevelBg = &Require<ImageView>(*pLayoutRoot, FormatText("lvBg_t%d_s%d", table + 1, seat));
      place.pLevelText = &Require<Label>(*pLayoutRoot, FormatText("lv_t%d_s%d", table + 1, seat));
      place.pLevelBg->SetScale(0.7f);
      place.pLevelText->SetFont(kNumberFont);
      place.pLevelText->SetFontSize(18);
      place.pHeadImage = place.pHeadFrame->Add<Sprite>({.at = kHeadCentre, .z = 1});
      place.pHeadButton = place.pHeadFrame->Add<Button>(
          {.at = kHeadCentre, .z = 3, .name = "InfoButton", .tag = kHeadButtonTag + seat}, "Eight_ZheGai.png",
          "Eight_ZheGai.png", [this](Widget& button) { headBtnClick(button); });
      // The button lies unseen over the head to catch touches. It stays disabled until
      // updataPlayerInfoBySite has a known user for the place, so an empty seat does not react.
      place.pHeadButton->SetOpacity(0);
      place.pHeadButton->SetTouchEnabled(true);
      place.pHeadButton->SetEnabled(false);
    }
  }
}

void EightMatchView::AddRoomTitle() {
  auto& money = Require<Label>(*pLayoutRoot, "money_txt");
  auto& city = Require<Label>(*pLayoutRoot, "cityTxt");
  money.SetFont(kNumberFont);
  city.SetFont(LocFont());
  Require<ImageView>(*pLayoutRoot, "Image_cup").SetPicture(FormatText("eight_cup_%d.png", 0));
  const ServerInfoEx* room = GameData().GetServerRoomInfo(GameData().GetCurRoomName());
  // Without room data the two texts keep what the layout gave them.
  if (!room) return;
  money.SetText(JxTool::MoneyToString(room->firstPrize, " "));
  city.SetText(Loc(room->nameKey));
}

// The user who has moved on from this table, read from the seat that its winner takes in the next
// round. It is 0 while that seat is empty, and where the table leads to no further seat.
MPMSG::UserId EightMatchView::getAdvanceInfo(int table) const {
  const auto advance = bracket::AdvanceOf(table);
  return advance ? tables[advance->table].uUserId[advance->seat] : 0;
}

bool EightMatchView::IsWaiting() const {
  const ServerSocket* room = CurrentRoomSocket();
  return room && room->IsMatchReady();
}

// Fills and draws one place, and returns the result of its entry, or 0 if nothing was drawn. A
// user whose data is not yet known leaves the place untouched; RefreshUser calls again when the
// data arrives.
std::uint32_t EightMatchView::updataPlayerInfoBySite(int table, int seat) {
  const ServerSocket* room = CurrentRoomSocket();
  const MPMSG::MatchProgressElem* entry = room ? EntryAt(*room, table, seat) : nullptr;
  if (!entry || entry->userId == 0 || !IsKnown(entry->userId)) return 0;

  EightMatchTable& record = tables[table];
  record.uUserId[seat] = entry->userId;
  if (entry->userId == UserDoc().GetUserId()) record.iMySeat = static_cast<std::int16_t>(seat);
  // Judged with the second seat, when both places of the table have been read, so seat 0 must be
  // filled before seat 1. A table can be watched if its game is under way, both seats are taken,
  // nobody has advanced from it and the player is not sitting there.
  if (seat == 1) {
    record.bWatchable = false;
    const bool undecided = table == bracket::kFinal || getAdvanceInfo(table) == 0;
    if (!IsWaiting() && !bWillBegin && record.iMySeat == -1 && IsOccupied(table, 0) && undecided) {
      vecWatchTables.push_back(static_cast<std::int16_t>(table));
      record.bWatchable = true;
    }
  }
  const UserDocBaseInfo user = UserDoc().GetUserBaseInfo(entry->userId);
  seats[table][seat].pHeadButton->SetEnabled(true);
  ShowHead(table, seat, user);
  if (table >= bracket::kFirstSemiFinal) ShowNamePlate(table, seat, user);

  Seat& place = seats[table][seat];
  // The level is hidden once somebody has advanced from this table.
  const bool undecided = getAdvanceInfo(table) == 0;
  WriteLevel(*place.pLevelText, user.experience);
  place.pLevelBg->SetPicture(JxTool::GetLvBgWithExp(user.experience));
  place.pLevelBg->SetVisible(undecided);
  place.pLevelText->SetVisible(undecided);
  return static_cast<std::uint32_t>(entry->result);
}

void EightMatchView::ShowHead(int table, int seat, const UserDocBaseInfo& user) {
  Sprite& head = *seats[table][seat].pHeadImage;
  head.SetFrame(HeadOf(user));
  // Scales any picture to the same width: one 208 wide gets 0.5 to fill 104. A width of 0 is left
  // alone, as it would divide by zero.
  if (head.GetWidth() > 0) head.SetScale(kHeadWidth / head.GetWidth());
}

// A plate goes away when the winner has moved on, but the final keeps its plates. One that already
// exists is left as it is, so repeated redraws do not stack them.
void EightMatchView::ShowNamePlate(int table, int seat, const UserDocBaseInfo& user) {
  const std::string name = PlateName(table, seat);
  if (table != bracket::kFinal && getAdvanceInfo(table) != 0) return RemoveChildByName(name);
  if (FindChild(name)) return;
  const Vec2 drop(0, table == bracket::kFinal ? 95 : 80);
  auto* plate =
      Add<Sprite>({.at = DesignCenter() + getEverySitPos(table, seat) - drop, .z = 4, .name = name}, "Eight_Name.png");
  plate->Add<Label>({.at = {92, 34}}, user.ShownName(), "Helvetica-Bold", 22)->SetMaxWidth(140);
}

void EightMatchView::ShowVsBadge(int table) {
  const std::string name = FormatText("VsIcon_t%d", table);
  if (FindChild(name)) return;
  const bracket::BadgePlace badge = bracket::VsBadgeOf(table);
  Add<Sprite>({.at = DesignCenter() + badge.at, .z = 3, .name = name, .scale = badge.scale}, "Common_BigVs.png");
}

// Leaves the mark on one table alone. A player who has moved from table 2 to table 5 has a seat at
// both, so the mark is taken off the first and put on the second.
void EightMatchView::MarkOwnTable(int table) {
  for (int other = 0; other < bracket::kTables; ++other) {
    if (tables[other].iMySeat == -1) continue;
    Node& frame = *seats[other][tables[other].iMySeat].pHeadFrame;
    if (other != table) {
      frame.RemoveChildByName(kOwnMark);
    } else if (!frame.FindChild(kOwnMark)) {
      frame.Add<Sprite>({.at = kHeadCentre, .z = 0, .name = kOwnMark}, "Eight_MyHeadFrame.png");
    }
  }
}

void EightMatchView::AddOutCover(int table, int seat) {
  Node& frame = *seats[table][seat].pHeadFrame;
  if (!IsOccupied(table, seat) || frame.FindChild(kOutCover)) return;
  // The cover lies exactly over the head: 19 plus half of 104 is 71, the centre of the head. Its z
  // of 3 puts it above the picture at 1.
  frame.Add<ColorLayer>({.at = {19, 19}, .z = 3, .name = kOutCover}, color::kBlack.WithAlpha(180), Size(104, 104));
}

// Safe to repeat as far as badges, plates and marks go, since these are looked up by name before
// they are added. Without a room connection the old drawing stays.
void EightMatchView::setTableData() {
  if (!CurrentRoomSocket()) return;
  iMyTable = -1;
  int occupied = 0;
  std::optional<int> championSeat;
  // Runs from the final down, because an earlier table asks getAdvanceInfo who sits in the next
  // round. Upwards, it would read the seats of the previous drawing and show a level or badge too
  // long.
  for (int table = bracket::kFinal; table >= 0; --table) {
    const std::uint32_t first = updataPlayerInfoBySite(table, 0), second = updataPlayerInfoBySite(table, 1);
    occupied += static_cast<int>(IsOccupied(table, 0)) + static_cast<int>(IsOccupied(table, 1));
    if (table == bracket::kFinal && (championSeat = bracket::ChampionSeat(first, second)))
      tables[table].bWatchable = false;
    // The final was read first, so a known champion keeps new badges off every table.
    if (getAdvanceInfo(table) == 0 && IsOccupied(table, 0) && IsOccupied(table, 1) && !championSeat) ShowVsBadge(table);
    // A player who advanced has a seat in several rounds; the highest table is the latest one.
    if (tables[table].iMySeat != -1) iMyTable = std::max<std::int16_t>(iMyTable, static_cast<std::int16_t>(table));
  }
  if (iMyTable != -1) MarkOwnTable(iMyTable);

  vecDrawnTables.clear();
  bool animate = true;
  // Someone who rejoins or watches finds a bracket already under way, so its first drawing shows
  // the lines at once. Clearing bFirstDraw lets later drawings animate.
  if (bFirstDraw && (bRejoin || bWatching)) {
    bFirstDraw = false;
    animate = false;
  }
  if (championSeat) {
    OnFinalDecided(*championSeat, animate);
  } else {
    drawWinRule(bracket::kFinal, 0, animate);
    drawWinRule(bracket::kFinal, 1, animate);
  }
  RemoveBeatenLines();
  // Eight taken places are the four tables of the first round with two seats each. A ninth, taken
  // by the first winner, does not match, but the flags stay set from before.
  if (occupied == 2 * 4) bOpponentKnown = bFirstRoundFull = true;
  if (!bObsolete) UpdateTips();
}

// Besides showing the button, this opens the way through leaveGame and stops setTableData from
// updating the tips.
void EightMatchView::setObsolete() {
  bObsolete = true;
  pReturnButton->SetVisible(true);
}

// After 1.5 s the rejoining ends; if the player's table is then found running a game, the scene
// changes from the bracket to that game.
void EightMatchView::setReConnectFlag() {
  bRejoin = true;
  After(1.5f, [this] {
    bRejoin = false;
    const GameSocket* table = Rooms().GetLastGameSocket(GameData().GetCurRoomName());
    if (table && table->GetGameState() == GameSocket::GameState::Running)
      Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip());
  });
}

void EightMatchView::OnNotification(const std::string& name, const Value& value) {
  // While the sign-up dialog covers a hidden bracket, the answer to leaving is thus handled by the
  // dialog alone.
  if (!IsVisible()) return;
  if (name == "LAYERMSG_MATCH_PROGRESS_UPDATA") {
    CancelTimer("bubbles");
    CancelTimer("bubbles begin");
    iTipsTick = 0;
    // Emptied before the redraw, because updataPlayerInfoBySite appends to it and would enter the
    // same tables again.
    vecWatchTables.clear();
    setTableData();
    return RefreshProfileCard();
  }
  if (name == "Notification_RoomEnterResult") return setTableData();
  if (name == "Notification_HeadDownFinish") return RefreshUser(value.AsInt64(), /*headOnly=*/true);
  if (name == "Notification_OtherInfoUpdata") return RefreshUser(value.AsInt64(), /*headOnly=*/false);
  if (name == "LAYERMSG_MATCH_LEAVE") {
    if (value.AsInt() == 0) return GameData().SystemReturnLobby();
    TipDlg::showTipDlg("Tips_LeaveGame_Fail", "KEY_EGAME_QUITMATCH", Tips_Type::Info);
  }
}

// A place whose user was not yet known is found by its entry.
void EightMatchView::RefreshUser(MPMSG::UserId user, bool headOnly) {
  const ServerSocket* room = CurrentRoomSocket();
  // The search goes on after a hit, since a player who has advanced holds a place in more than one
  // round.
  for (int table = 0; table < bracket::kTables; ++table) {
    for (int seat = 0; seat < 2; ++seat) {
      const MPMSG::MatchProgressElem* entry = room ? EntryAt(*room, table, seat) : nullptr;
      const bool holds = tables[table].uUserId[seat] == user || (entry && entry->userId == user);
      // Empty places hold 0, so a user of 0 would match them all.
      if (!holds || user == 0) continue;
      if (headOnly) {
        ShowHead(table, seat, UserDoc().GetUserBaseInfo(user));
      } else {
        updataPlayerInfoBySite(table, seat);
      }
    }
  }
}

// Brings an open profile card up to date with the new tables; with no card in the running scene
// there is nothing to do.
void EightMatchView::RefreshProfileCard() {
  Scene* scene = RunningScene();
  auto* card = Port<KnockoutProfilePort>::Get();
  if (card && scene && scene->FindChild(KnockoutProfilePort::kName)) card->SetEgameButtonState(tables, IsWaiting());
}

// Finds the place by comparing button pointers, because the tag of a button tells its seat but not
// its table.
void EightMatchView::headBtnClick(Widget& button) {
  PlayButtonSound();
  for (int table = 0; table < bracket::kTables; ++table) {
    for (int seat = 0; seat < 2; ++seat) {
      if (seats[table][seat].pHeadButton != &button) continue;
      const MPMSG::UserId user = tables[aTableIndex[table]].uUserId[seat];
      auto* card = Port<KnockoutProfilePort>::Get();
      if (user != 0 && CurrentRoomSocket() && card) card->setEGame(user, tables, IsWaiting());
    }
  }
}

void EightMatchView::leaveGame() {
  if (!bObsolete) return;
  PlayButtonSound();
  static constexpr char kQuestion[] = "Modal_Msg_RetreatEight";
  MsgDlg::ShowMsgDlg(
      kQuestion, "KEY_EXITVIEW_TAG", "KEY_MSGBOX_CANCLE",
      [] { ModalManager::getInstance()->RemoveModalLayer(kQuestion); }, "KEY_MSGBOX_OK",
      [this] {
        const auto leave = [] {
          Rooms().DisConnectAllServer();
          GameData().SystemReturnLobby();
        };
        const ServerSocket* room = CurrentRoomSocket();
        // If no request to quit goes out, the player leaves at once. Otherwise the answer may
        // bring the lobby sooner, and the timer leaves after 3.5 s even if none comes.
        if (!room || !ServerSocket::QuitEightGame(room->GetRoomName())) return leave();
        LoadDlg::ShowLoadDlg("Modal_Load_LeaveMatch", "KEY_LOAD_EXITING", 15, nullptr, 5);
        After(3.5f, leave);
      });
}
