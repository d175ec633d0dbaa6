/*
 * Lists the challenge rooms the player can pay for and sends a challenge for the tapped one. Init
 * reads the coins once and fills both room lists; the tabs then switch gameType_, and Rooms()
 * hands the matching list to the table callbacks. A tap sends the request and opens a wait dialog.
 * The answer comes back through OnNotification, which removes that dialog and shows a tip or
 * replaces the scene; without an answer the dialog's time-out shows a tip.
 */
#include "social/challenge/SelectStadium.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/online/NetGameDesk.h"
#include "engine/scene/Director.h"
#include "framework/tool/JxTool.h"
#include "net/table/GameSocket.h"
#include "social/challenge/ChallengeRooms.h"

using namespace engine;

namespace {

constexpr char kRefused[] = "Notification_RefuseChallenge";
constexpr char kFailed[] = "Notification_ChallengeResult";
constexpr char kGameStart[] = "Notification_GameStart";
constexpr Size kWindow{520, 424};
constexpr Size kList{490, 290};
constexpr Size kCell{470, 54};
constexpr Color kNameColour{139, 186, 245};
constexpr float kWaitSeconds = 15;
constexpr int kDialogDelayTenths = 5;
constexpr float kHeaderDepth = 32;

ModalManager& Modals() { return *ModalManager::getInstance(); }

// The toast of a failed challenge, by the server's code.
std::string_view FailureKey(int code) {
  // Codes 5 and 6 have a text of their own, while 1 to 4 share one.
  if (code == 5) return "KEY_FFARESULT_LOWVERSION";
  if (code == 6) return "KEY_PLAYGAME_STARTFAILED";
  if (code >= 1 && code <= 4) return "KEY_CHALLENGEGAME_FAILED";
  return "";
}

}  // namespace

Ref<SelectStadium> SelectStadium::create(std::uint64_t userId) { return Create<SelectStadium>(userId); }

SelectStadium::SelectStadium() { SetLayerType(LayerAppearType::Drop); }

void SelectStadium::Init(std::uint64_t userId) {
  ModalLayerEx::Init();
  SetName(kTag);
  userId_ = userId;
  const std::int64_t coins = UserDoc().getuserInfo().coins;
  // Both lists are taken with the coins of this moment and are not refreshed while the window is
  // open. They must be filled before the table's Reload, since the rows are counted through
  // Rooms().
  poolRooms_ = challenge::PoolRooms(GameData(), coins);
  snookerRooms_ = challenge::SnookerRooms(GameData(), coins);
  AddFrame();
  const Vec2 centre = DesignCenter();
  if (poolRooms_.empty()) {
    Add<Label>({.at = centre, .z = 2, .name = "SelectStadium_None"}, Loc("KEY_CHALLENGE_NOMATCH"),
               TextStyle{.font = LocFont(),
                         .size = 24,
                         .align = Align::Center,
                         .verticalAlign = VerticalAlign::Center,
                         .box = {400, 300}});
  } else {
    // The list starts 202 below the centre and is 290 high, so its top at 88 stays just under the
    // tabs, whose lower edge is at 95.
    table_ = Add<TableView>({.at = centre + Vec2(-kList.width / 2, -kWindow.height / 2 + 10),
                             .z = 2,
                             .anchor = anchor::kBottomLeft,
                             .name = "SelectStadium_List"},
                            this, kList);
    table_->Reload();
  }
  for (const char* name : {kRefused, kFailed, kGameStart}) AddObNotification(name);
}

void SelectStadium::AddFrame() {
  const Vec2 centre = DesignCenter();
  Add<NineSlice>({.at = centre}, "Common_Bg_Small.png", kWindow, Rect(160, 140, 200, 50));
  const float top = centre.y + kWindow.height / 2 - kHeaderDepth;
  const float left = centre.x - kWindow.width / 2;
  Add<Sprite>({.at = {left + 34, top}, .z = 2}, "Common_white_point.png");
  Add<Label>({.at = {left + 50, top}, .z = 2, .anchor = anchor::kLeft, .name = "SelectStadium_Title"},
             Loc("KEY_FRI_CHALLENGE"), LocFont(), 28);
  auto* menu = Add<Menu>({.z = 3});
  auto close = MenuItemSpriteEx::create("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", "",
                                        [this](MenuItem&) { closeCallBack(); });
  close->SetName("SelectStadium_Close");
  close->SetPosition({left + kWindow.width - 40, top});
  menu->AddChild(close);
  // Build selects the first tab without calling the callback, so typeSelected does not run here,
  // before the table is made.
  tabs_.Build(*this, {left + 15 + social::GameTypeTabs::kTabSize.width / 2, top - 50},
              [this](int type) { typeSelected(type); });
}

void SelectStadium::closeCallBack() {
  PlayButtonSound();
  Modals().RemoveModalLayer(kTag);
}

// The tabs play the sound and change their own looks.
void SelectStadium::typeSelected(int type) {
  // A type other than 1 counts as pool, which keeps gameType_ at 0 or 1.
  gameType_ = type == 1 ? 1 : 0;
  // table_ is null when Init has put up the label instead of a list.
  if (table_) table_->Reload();
}

int SelectStadium::RowCount(TableView& /*table*/) { return static_cast<int>(Rooms().size()); }

Size SelectStadium::RowSize(TableView& /*table*/, int /*index*/) { return kRowSize; }

Ref<TableRow> SelectStadium::MakeRow(TableView& table, int index) {
  // Rows are built from scratch for the list now chosen, so spare rows, perhaps from the other
  // tab, are of no use.
  table.DropSpareRows();
  const ServerInfoEx& room = Rooms()[static_cast<std::size_t>(index)];
  auto row = Create<TableRow>();
  row->SetName(FormatText("StadiumRow_%d", index));
  const float middle = kRowSize.height / 2;
  row->Add<NineSlice>({.at = {kRowSize.width / 2, middle}, .name = "CellBg"}, "Common_Gray.png", kCell);
  row->Add<Label>({.at = {24, middle}, .z = 2, .anchor = anchor::kLeft, .name = "StadiumName", .color = kNameColour},
                  Loc(social::CityNameKey(room)), LocFont(), 24);
  // Made before the coin picture, whose place depends on the width of this number.
  const auto* fee =
      row->Add<Label>({.at = {466, middle}, .z = 2, .anchor = anchor::kRight, .name = "String_Fee"},
                      JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(room.minCoins, 0)), " "),
                      TextStyle{.font = kNumberFont, .size = 24, .color = color::kYellow});
  // The number ends at 466, so its left edge is at 466 minus its width, and the coin goes 20
  // further left: a number 60 wide puts it at 386.
  row->Add<Sprite>({.at = {446 - fee->GetWidth(), middle}, .z = 2, .name = "CoinImg"}, "Common_Coin_Icon.png");
  return row;
}

void SelectStadium::OnRowPressed(TableView& /*table*/, TableRow& row) {
  // Removed first, so that two presses in a row do not leave two lights, of which a release would
  // take away one.
  row.RemoveChildByName("celllight");
  row.Add<NineSlice>({.at = {kRowSize.width / 2, kRowSize.height / 2}, .z = 1, .name = "celllight"},
                     "Common_CellBlue_S.png", kCell);
  if (auto* name = row.FindChild("StadiumName")) name->SetColor(color::kBlack);
}

void SelectStadium::OnRowReleased(TableView& /*table*/, TableRow& row) {
  row.RemoveChildByName("celllight");
  if (auto* name = row.FindChild("StadiumName")) name->SetColor(kNameColour);
}

void SelectStadium::OnRowTapped(TableView& /*table*/, TableRow& row) {
  const int index = row.GetIndex();
  // Guards the lookups below against a row whose index lies outside the list now chosen.
  if (index < 0 || index >= static_cast<int>(Rooms().size())) return;
  PlayButtonSound();
  const ServerInfoEx room = Rooms()[static_cast<std::size_t>(index)];
  // A request that cannot be sent leaves the dialog to its time-out.
  GameData().LmChallengeUser(userId_, room.name.Str());
  // OnNotification takes this dialog away by the same tag when an answer comes; otherwise its
  // callback runs after 15 s.
  LoadDlg::ShowLoadDlg(kWaitTag, "KEY_PLAYGAME_STARTLOAD", kWaitSeconds,
                       WhileAlive(this, [this] { waitForChallengeTimeOut(); }), kDialogDelayTenths);
}

// The picker stays open, so the player can tap a room again.
void SelectStadium::waitForChallengeTimeOut() {
  TipDlg::showTipDlg("Modal_Tips_ChaTimeOut", "KEY_PLAYGAME_STARTFAILED", Tips_Type::Info);
}

void SelectStadium::OnNotification(const std::string& name, const Value& value) {
  if (name == kRefused) {
    Modals().RemoveModalLayer(kWaitTag);
    // A value other than 0 selects the time-out text, 0 the general one.
    TipDlg::showTipDlg("Modal_Tips_RefuseCha",
                       value.AsInt() != 0 ? "KEY_PLAYGAME_START_TIMEOUT" : "KEY_PLAYGAME_STARTFAILED", Tips_Type::Info);
  } else if (name == kFailed) {
    Modals().RemoveModalLayer(kWaitTag);
    TipDlg::showTipDlg("Modal_Tips_ChallengeFail", FailureKey(value.AsInt()), Tips_Type::Alert);
  } else if (name == kGameStart) {
    Modals().RemoveModalLayer(kWaitTag);
    Scene* scene = RunningScene();
    // A table already in the running scene is left alone, so a second start notification does not
    // build another.
    if (scene && !scene->FindChild("NetGameDesk"))
      Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip(0.3f));
  }
}
