/*
 * Shows users in a grid, three to a row: the player's followed friends or the answer to a search.
 * Data runs from ids_ through upDataListInfo, which rebuilds records_ and the sorted shown_, to
 * the table's rows; ids_ and searching_ have to be set before that call. A unit knows its user by
 * the index in shown_, and unfolded_ is such an index too, or -1. Follow, unfollow and search send
 * a request under a wait dialog, and OnNotification ends the wait and refreshes the grid. busy_
 * holds off further touches while a unit folds or unfolds.
 */
#include "social/friends/AttentionLayer.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "social/challenge/SelectStadium.h"
#include "social/common/SocialLooks.h"
#include "social/ports/SocialPorts.h"
#include "social/profile/UserInfoLayer.h"

using namespace engine;

namespace friends {

// Two users with the same online state count as equal, so the stable sort keeps their order:
// offline A, online B, online C, offline D becomes B, C, A, D.
bool infoSort(const UserDocBaseInfo* first, const UserDocBaseInfo* second) { return first->online && !second->online; }

// Reads ids separated by commas and drops a part that is empty, zero, too large or not wholly
// digits: "12,,x7,0,30," gives 12 and 30. A space is not skipped either, so " 7" is dropped.
std::vector<std::uint64_t> ParseIds(std::string_view text) {
  std::vector<std::uint64_t> ids;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    // Without a comma left, the count is npos and the part is the whole rest.
    const std::string_view part = text.substr(0, comma);
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The end must be reached too, or "5a" would pass as 5.
    if (error == std::errc() && end == part.data() + part.size() && id != 0) ids.push_back(id);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ids;
}

// The limits count GBK bytes, not characters: one Chinese character takes two bytes and passes,
// one Latin letter does not, and eight Chinese characters are the longest such text.
bool IsSearchable(std::string_view gbkText) { return gbkText.size() >= 2 && gbkText.size() <= 16; }

// Rounds up, so a started row counts: 0 users give 0 rows, 3 give 1 and 4 give 2.
int RowCountFor(std::size_t users) { return static_cast<int>((users + 2) / 3); }

}  // namespace friends

namespace {

enum Tag { kUnfollow = 10, kChallenge = 11, kFollow = 12, kHeadBase = 170, kMenuBase = 100 };

constexpr char kFriendsUpdate[] = "Notification_UserFriendUpdata";
constexpr char kLiked[] = "Notification_LikeUserResult";
constexpr char kUnliked[] = "Notification_UnlikeUserResult";
constexpr char kSearched[] = "Notification_SearchUserResult";
constexpr char kHeadDown[] = "Notification_HeadDownFinish";
constexpr float kTimeOut = 15;
constexpr int kDialogDelayTenths = 5;
constexpr float kFoldSeconds = 0.15f;
// Longer than kFoldSeconds, so TimerUp releases busy_ after an unfolding has run its course. A
// fold that runs to its end releases it a little earlier, in foldedCallBack.
constexpr float kBusySeconds = 0.2f;
constexpr float kFoldedHeight = 125;
// The ground runs from 128 down to 3 when folded. Open, it reaches from 128 down to -127, or from
// 3 up to 258 in a last row that opens upwards.
constexpr float kUnfoldedHeight = 255;
constexpr float kTitleHeight = 100;
constexpr Color kLevelColour{137, 188, 245};
constexpr Color kPanelColour{51, 51, 51};
constexpr char kNameFont[] = "Helvetica-Bold";
constexpr int kFoldedZ = 10;
constexpr int kUnfoldedZ = 100;
// Unfollow and challenge side by side, 10 apart, inside the narrowest unit.
constexpr float kPairWidth = 140;
constexpr float kPairOffset = 75;
constexpr float kUnfoldRise = 130;

ModalManager& Modals() { return *ModalManager::getInstance(); }

// A copy, so the grid keeps its list until a refresh even if the followed users change meanwhile.
std::vector<std::uint64_t> FollowedIds() {
  const auto& followed = UserDoc().GetFollowedUsers();
  return {followed.begin(), followed.end()};
}

std::string UnitName(std::string_view part, int index) { return FormatText("%s_%d", part, index); }

}  // namespace

Ref<AttentionLayer> AttentionLayer::create() { return Create<AttentionLayer>(); }

AttentionLayer::AttentionLayer() {
  SetLayerType(LayerAppearType::Slide);
  // Asked for before Init, which meanwhile fills the grid with the followed users already known;
  // the friends notification refreshes it later.
  GameData().UpdataUserFriend();
}

void AttentionLayer::Init() {
  ModalLayerEx::Init();
  SetName(kTag);
  addListFile(social::kSheet);
  const Size design = DesignSize();
  // Three units and four gaps of 5 fill the width: with a design 920 wide a unit is 300, and the
  // left edges lie at 5, 310 and 615.
  unitWidth_ = (design.width - 20) / 3;
  Add<ColorLayer>({}, color::kBlack, design);
  Add<ColorLayer>({.name = "AttentionPanel"}, kPanelColour, Size(design.width, design.height - 136));
  Add<NineSlice>({.at = {design.width / 2, design.height - kTitleHeight / 2}, .z = 1}, "Common_TitleBg.png",
                 Size(design.width, kTitleHeight));
  auto* back = Add<Menu>({.z = 2});
  auto backButton = MenuItemSpriteEx::create("Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", "",
                                             [this](MenuItem&) { closebutton(); });
  backButton->SetName("Attention_Back");
  backButton->SetPosition({56, design.height - 48});
  back->AddChild(backButton);
  Add<Sprite>({.at = {112, design.height - 48}, .z = 2}, "Common_white_point.png");
  title_ = Add<Label>({.at = {128, design.height - 48}, .z = 2, .anchor = anchor::kLeft, .name = "Attention_Title"},
                      Loc("KEY_FRI_TITLE"), LocFont(), 28);
  input_ = Add<EditBox>({.at = {design.width - 205, design.height - 48}, .z = 2, .name = "InputBox"}, Size(290, 54),
                        "Friend_input.png");
  input_->SetFont(kNameFont, 20);
  input_->SetCapitalizesWords(true);
  input_->SetTextColor(color::kBlack);
  input_->SetOnEnded([this](EditBox&) { OnSearchEnded(); });
  // The search starts when editing ends, or from the magnifier beside the box.
  auto* search = Add<Menu>({.z = 2});
  auto searchButton =
      MenuItemSpriteEx::create("Friend_Search.png", "Friend_Search.png", "", [this](MenuItem&) { OnSearchEnded(); });
  searchButton->SetName("Friend_Search");
  searchButton->SetPosition({design.width - 32, design.height - 48});
  search->AddChild(searchButton);

  table_ = Add<TableView>({.z = 1, .anchor = anchor::kBottomLeft, .name = "AttentionView"}, this,
                          Size(design.width, design.height - 136));
  // The table must exist by now, because upDataListInfo reads its size and offset.
  ids_ = FollowedIds();
  upDataListInfo(true);
  // Registered last, so that a notification finds the title, the table and the lists in place.
  for (const char* name : {kFriendsUpdate, kLiked, kUnliked, kSearched, kHeadDown}) AddObNotification(name);
}

// Reads the records of ids_ afresh, sorts them and reloads the table. With resetOffset the list
// stays where the reload puts it; otherwise the old scroll position is carried over where it still
// makes sense.
void AttentionLayer::upDataListInfo(bool resetOffset) {
  records_.clear();
  records_.reserve(ids_.size());
  for (const std::uint64_t id : ids_) records_.push_back(UserDoc().GetUserBaseInfo(id));
  shown_.clear();
  // shown_ points into records_, so the pointers are taken once records_ is complete, and both
  // lists have to be cleared and rebuilt together.
  for (const auto& record : records_) shown_.push_back(&record);
  std::ranges::stable_sort(shown_, friends::infoSort);
  const int oldRows = rows_;
  rows_ = friends::RowCountFor(shown_.size());
  const float viewHeight = table_->GetContentSize().height;
  // True when the view has no room for one more row below the grid, in which case the last row
  // opens upwards. In a view exactly 5 rows high, 4 rows still open downwards and 5 do not.
  upward_ = viewHeight < static_cast<float>(rows_ + 1) * kRowHeight;
  const Vec2 oldOffset = table_->GetOffset();
  table_->DropSpareRows();
  table_->Reload();
  if (resetOffset) return;
  // In the friends view a grid too short to fill the view keeps the place the reload gave it. With
  // a view 5.4 rows high the old offset counts from 6 rows on.
  const bool applies = searching_ || rows_ >= static_cast<int>(viewHeight / kRowHeight + 1);
  if (!applies) return;
  // One row fewer raises y by one row height and one row more lowers it, so the rows keep their
  // place as counted from the top.
  float y = oldOffset.y + kRowHeight * static_cast<float>(oldRows - rows_);
  // Outside the search view y is held at 0 or below, so the grid is not left scrolled past its
  // end.
  if (!searching_) y = std::min(y, 0.f);
  table_->SetOffset({oldOffset.x, y});
}

int AttentionLayer::RowCount(TableView& /*table*/) { return rows_; }

Size AttentionLayer::RowSize(TableView& /*table*/, int /*index*/) { return {DesignSize().width, kRowHeight}; }

Ref<TableRow> AttentionLayer::MakeRow(TableView& table, int index) {
  table.DropSpareRows();
  auto row = Create<TableRow>();
  row->SetName(FormatText("AttentionRow_%d", index));
  bool anyUnfolded = false;
  for (int column = 0; column < 3; ++column) {
    const int user = index * 3 + column;
    // The x is the middle of the unit: 155, 460 and 765 for units 300 wide.
    auto* unit = row->Add<Node>({.at = {unitWidth_ / 2 + 5 + (unitWidth_ + 5) * static_cast<float>(column), 0},
                                 .name = FormatText("UnitBg%d", column),
                                 .tag = 65535 + column});
    // The last row may have fewer than three users. With 4 users, row 1 fills column 0 and leaves
    // two hidden, empty units.
    if (user >= static_cast<int>(shown_.size())) {
      unit->SetVisible(false);
      continue;
    }
    FillUnit(*unit, user, column);
    anyUnfolded = anyUnfolded || user == unfolded_;
  }
  // An open unit reaches over the neighbouring row, so its row has to be drawn above the others.
  row->SetZ(anyUnfolded ? kUnfoldedZ : kFoldedZ);
  return row;
}

// The button handlers keep the index, not the user, so the rows must be rebuilt whenever shown_
// changes, or a button would act on someone else. The child names set here are those the fold
// methods search for.
void AttentionLayer::FillUnit(Node& unit, int index, int column) {
  const UserDocBaseInfo& user = *shown_[static_cast<std::size_t>(index)];
  const float half = unitWidth_ / 2;
  auto* background =
      unit.Add<NineSlice>({.at = {0, 128}, .anchor = anchor::kTop, .name = "UnitFrame"}, "Common_background.png",
                          Size(unitWidth_, kFoldedHeight), Rect(30, 60, 20, 10));
  (void)background;
  auto touch = MenuEx::create();
  // The touch is tied to the table and not swallowed, so a drag that begins on a unit can still
  // scroll the list.
  touch->setEventNode(table_);
  touch->SetSwallowsTouches(false);
  touch->SetName("UnitTouch");
  const int row = index / 3;
  auto area = MenuItemSpriteEx::create(
      "", "", "", [this, row, column](MenuItem&) { UnfoldedFrame(row, column); }, Size(unitWidth_, kFoldedHeight));
  area->SetName(UnitName("AttentionUnit", index));
  touch->AddChild(area);
  unit.AddChild(touch);

  auto* content = unit.Add<Node>({.at = {0, 3}, .z = 2, .name = "UnitNode"});
  // A touch on the head opens the card and leaves the unit as it is; a drag from it still moves the list.
  auto heads = MenuEx::create();
  heads->setEventNode(table_);
  heads->setMoveEnable(true);
  auto frame = MenuItemSpriteEx::create("Common_headFrame2.png", "Common_headFrame2.png", "",
                                        [this, index](MenuItem&) { HeadClick(index); });
  frame->SetName("HeadBgFrame");
  frame->SetTag(kHeadBase + column);
  frame->SetPosition({-half + 62, 60});
  heads->AddChild(frame);
  content->AddChild(heads);
  auto* head = content->Add<Sprite>({.at = {-half + 62, 60}, .z = 3, .name = "HeadImg"});
  head->SetFrame(JxTool::GetHeadWithId(static_cast<std::int64_t>(user.userId), static_cast<std::int8_t>(user.sex),
                                       static_cast<std::int8_t>(user.headKind), user.face, false));
  // Scales the head to 84 wide, a picture of 168 by 0.5 for example. The test avoids a division by
  // 0 while there is no picture.
  if (head->GetWidth() > 0) head->SetScale(84 / head->GetWidth());
  content
      ->Add<ColorLayer>({.at = {-half + 22, 20}, .z = 4, .name = "HeadBlack"}, color::kBlack.WithAlpha(170),
                        Size(80, 80))
      ->SetVisible(!searching_ && !user.online);
  content->Add<Label>({.at = {-half + 122, 82}, .z = 3, .anchor = anchor::kLeft, .name = "LevelLabel"},
                      FormatText("Lv.%lld", JxTool::GetLevelByExp_Net(user.experience)),
                      TextStyle{.font = kNumberFont, .size = 22, .color = kLevelColour});
  content->Add<Label>(
      {.at = {-half + 122, 46}, .z = 3, .anchor = anchor::kLeft, .name = "NameLabel"}, user.ShownName(),
      TextStyle{.font = kNameFont, .size = 24, .verticalAlign = VerticalAlign::Center, .box = {unitWidth_ - 140, 32}});
  content->Add<Sprite>({.at = {half - 28, 100}, .z = 3, .name = "Face_Logo", .scale = 0.6f}, "Share_facebook.png")
      ->SetVisible(social::IsSocialFriend(user.userId));

  auto menu = MenuEx::create();
  menu->setEventNode(table_);
  menu->SetSwallowsTouches(false);
  menu->SetName("FuncMenu");
  menu->SetTag(kMenuBase + index);
  // The tag chooses the handler, and a tag that is neither follow nor challenge leads to the
  // unfollow handler. An empty key gives the button the add picture in place of a text.
  const auto button = [&](std::string_view normal, std::string_view pressed, Size size, std::string_view key, int tag,
                          std::string_view name) {
    const auto touched = [this, index, tag](MenuItem&) {
      if (tag == kFollow) return AttentionCallBack(index);
      if (tag == kChallenge) return ChallengeCallBack(index);
      DeleteCallBack(index);
    };
    auto item = key.empty()
                    ? MenuItemSpriteEx::create(normal, pressed, "", touched, size, Create<Sprite>("Friend_add.png"))
                    : MenuItemSpriteEx::create(normal, pressed, "", touched, size, Loc(key), 24);
    item->SetTag(tag);
    item->SetName(UnitName(name, index));
    return menu->AddChild(item);
  };
  MenuItem* unfollow = button("Common_Bt_Red_Normal.png", "Common_Bt_Red_Press.png", {kPairWidth, 80},
                              "KEY_ATTENTION_DELFRI", kUnfollow, "Attention_Unfollow");
  MenuItem* follow =
      button("Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", {270, 80}, "", kFollow, "Attention_Follow");
  // The add picture is the child added last; it is moved to the middle of the button, at 135, 40.
  if (auto* picture = follow->GetChildren().empty() ? nullptr : follow->GetChildren().back().Get())
    picture->SetPosition(Size(270, 80).Center());
  MenuItem* challenge = button("Common_Bt_Blue2_Normal.png", "Common_Bt_Blue2_Press.png", {kPairWidth, 80},
                               "KEY_ATTENTION_CHLLENGE", kChallenge, "Attention_Challenge");
  // An online friend can be challenged; the unfollow button then moves aside.
  const bool challengeable = !searching_ && user.online;
  challenge->SetVisible(challengeable);
  challenge->SetPosition({kPairOffset, 0});
  // Unfollow and follow exclude each other, so both can use the middle. In the friends view
  // unfollow shows for each user, in the search view just for those already followed.
  unfollow->SetVisible(!searching_ || user.followed);
  follow->SetVisible(searching_ && !user.followed);
  // Beside a challenge button it covers -145 to -5, and the challenge button covers 5 to 145.
  unfollow->SetPosition({challengeable ? -kPairOffset : 0.f, 0});
  follow->SetPosition({0, 0});
  unit.AddChild(menu);
  unit.Add<Sprite>({.at = {0, 12}, .z = 3, .name = "FolderImg"}, "Common_unfolder.png");
  // Comes last, because it looks up the children made above by name.
  DrawUnitFolded(unit, index == unfolded_, row == rows_ - 1);
}

// Puts a unit into its folded or open state at once, without animation. It lets a row that is
// built anew, after scrolling for example, come back with its open unit still open.
void AttentionLayer::DrawUnitFolded(Node& unit, bool unfolded, bool lastRow) {
  auto* background = unit.FindChild<NineSlice>("UnitFrame");
  auto* content = unit.FindChild("UnitNode");
  auto* menu = unit.FindChild("FuncMenu");
  auto* marker = unit.FindChild("FolderImg");
  // Opening upwards is for the last row alone; the other rows have a row below them to cover.
  const bool up = unfolded && upward_ && lastRow;
  background->SetContentSize({unitWidth_, unfolded ? kUnfoldedHeight : kFoldedHeight});
  background->SetAnchor(up ? anchor::kBottom : anchor::kTop);
  background->SetPosition({0, up ? 3.f : 128.f});
  // Upwards the details rise and the buttons take their place; downwards the buttons open below them.
  content->SetPosition({0, up ? 130.f : 3.f});
  menu->SetPosition({0, up ? 62.f : -62.f});
  menu->SetVisible(unfolded);
  marker->SetVisible(!unfolded);
  FitTouchArea(unit, unfolded ? kUnfoldedHeight : kFoldedHeight, up);
}

// The unit takes every touch on its ground, folded or open, so that none reaches a unit that the open ground covers.
void AttentionLayer::FitTouchArea(Node& unit, float height, bool up) {
  Node* touch = unit.FindChild("UnitTouch");
  // A hidden unit of an incomplete row has no touch menu.
  if (!touch || touch->GetChildren().empty()) return;
  Node& area = *touch->GetChildren().front();
  area.SetContentSize({unitWidth_, height});  // It has no pictures to take a size from.
  // From the ground's fixed edge: its bottom at 3 when it opens upwards, else its top at 128.
  area.SetPosition({0, up ? 3 + height / 2 : 128 - height / 2});
}

// Folds the open unit, if there is one, and opens the touched one unless it was the open one
// itself. So at most one unit is open.
void AttentionLayer::UnfoldedFrame(int row, int column) {
  if (busy_) return;
  PlayButtonSound();
  busy_ = true;
  // Row 2 and column 1 give index 7; 7 / 3 and 7 % 3 lead back to them in unitOf.
  const int touched = row * 3 + column;
  const int previous = unfolded_;
  // Gives null for a row the table does not hold at the moment, for example one scrolled out of
  // view; its state is then drawn when the row is built again.
  const auto unitOf = [this](int index) -> Node* {
    TableRow* cell = table_->GetRow(index / 3);
    return cell ? cell->FindChild(FormatText("UnitBg%d", index % 3)) : nullptr;
  };
  if (previous >= 0) {
    // Cleared before the fold starts, so foldedCallBack can tell whether the row still has an open
    // unit.
    unfolded_ = -1;
    if (Node* unit = unitOf(previous)) AnimateFold(*unit, previous);
  }
  if (touched != previous) {
    unfolded_ = touched;
    // Raised before the ground starts to grow, or the neighbouring row could cover it.
    if (TableRow* cell = table_->GetRow(row)) cell->SetZ(kUnfoldedZ);
    if (Node* unit = unitOf(touched)) AnimateUnfold(*unit, touched);
  }
  // Releases busy_ even when no unit was on show to animate; without it a touch could then lock
  // the grid for good.
  RunAction(act::Sequence(act::Delay(kBusySeconds), act::Call([this] { TimerUp(); })));
}

// The ground grows from its fixed edge; upwards the details rise with it, downwards they stay and the buttons open
// below them once it is done.
void AttentionLayer::AnimateUnfold(Node& unit, int index) {
  // The same rule as in DrawUnitFolded; if the two differed, a rebuilt row would jump to the other
  // direction.
  const bool up = upward_ && index / 3 == rows_ - 1;
  auto* background = unit.FindChild<NineSlice>("UnitFrame");
  auto* content = unit.FindChild("UnitNode");
  unit.FindChild("FolderImg")->SetVisible(false);
  unit.FindChild("FuncMenu")->SetVisible(false);
  unit.FindChild("FuncMenu")->SetPosition({0, up ? 62.f : -62.f});
  FitTouchArea(unit, kUnfoldedHeight, up);
  // A fold still running on this ground would work against the new height.
  background->StopAllActions();
  background->SetAnchor(up ? anchor::kBottom : anchor::kTop);
  background->SetPosition({0, up ? 3.f : 128.f});
  Resize(*background, kUnfoldedHeight);
  content->StopAllActions();
  // Downwards the details already lie at 3, and the move then serves as a delay, so the buttons
  // show once the ground has its full height.
  content->RunAction(act::Sequence(act::MoveTo(kFoldSeconds, {0, up ? kUnfoldRise : 3.f}),
                                   act::Call([this, index] { unfoldedCallBack(index); })));
}

void AttentionLayer::AnimateFold(Node& unit, int index) {
  auto* background = unit.FindChild<NineSlice>("UnitFrame");
  auto* content = unit.FindChild("UnitNode");
  auto* marker = unit.FindChild("FolderImg");
  unit.FindChild("FuncMenu")->SetVisible(false);
  // Shrunk at once to the folded place, so the area given up no longer takes touches during the
  // animation.
  FitTouchArea(unit, kFoldedHeight, false);
  marker->StopAllActions();
  marker->RunAction(act::Sequence(act::Delay(kFoldSeconds), act::Show()));
  background->StopAllActions();
  Resize(*background, kFoldedHeight);
  content->StopAllActions();
  // The anchor changes after the shrinking. A ground that opened upwards stands on 3 and ends at 3
  // + 125 = 128, so hanging it from its top at 128 does not move it.
  content->RunAction(act::Sequence(act::MoveTo(kFoldSeconds, {0, 3}), act::Call([this, index, background] {
                                     background->SetAnchor(anchor::kTop);
                                     background->SetPosition({0, 128});
                                     foldedCallBack(index / 3);
                                   })));
}

// Runs on the ground itself, so the reference in the tween stays valid as long as the action does.
// From 125 to 255, a progress of 0.5 gives 190.
void AttentionLayer::Resize(NineSlice& background, float height) {
  const float from = background.GetContentSize().height;
  background.RunAction(act::Tween(kFoldSeconds, [&background, from, height, width = unitWidth_](float progress) {
    background.SetContentSize({width, from + (height - from) * progress});
  }));
}

void AttentionLayer::foldedCallBack(int row) {
  busy_ = false;
  TableRow* cell = table_->GetRow(row);
  // The row stays on top when another of its units has opened meanwhile: after unit 3 folds and
  // unit 4 opens, 4 / 3 is still row 1.
  if (cell && (unfolded_ < 0 || unfolded_ / 3 != row)) cell->SetZ(kFoldedZ);
}

void AttentionLayer::unfoldedCallBack(int index) {
  // The unit may have been closed, or the grid refreshed, since the animation began; its buttons
  // then stay hidden.
  if (index != unfolded_) return;
  TableRow* cell = table_->GetRow(index / 3);
  if (!cell) return;
  if (auto* unit = cell->FindChild(FormatText("UnitBg%d", index % 3))) unit->FindChild("FuncMenu")->SetVisible(true);
}

void AttentionLayer::TimerUp() { busy_ = false; }

void AttentionLayer::HeadClick(int index) {
  PlayButtonSound();
  // A handler may hold an index from before the list became shorter, so the range is tested before
  // the lookup.
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  Modals().AddModalLayer(UserInfoLayer::create(shown_[static_cast<std::size_t>(index)]->userId, false));
}

// Shared by follow and unfollow, which differ in the method run at the time-out. The tag is the
// one OnNotification removes when the answer arrives.
void AttentionLayer::Wait(void (AttentionLayer::*timeOut)()) {
  LoadDlg::ShowLoadDlg(kLoadTag, "KEY_LOAD_TIPS", kTimeOut, WhileAlive(this, [this, timeOut] { (this->*timeOut)(); }),
                       kDialogDelayTenths);
}

void AttentionLayer::DeleteTimeOut() { TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_TIPS_TIMEOUT", Tips_Type::Info); }

void AttentionLayer::AttentionTimeOut() {
  TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_TIPS_TIMEOUT", Tips_Type::Info);
}

// An unanswered search leaves the grid of the search view empty, and says so.
void AttentionLayer::LoadTimeOut() {
  // The answer has come already or the search was given up, so there is nothing to report.
  if (!searchPending_) return;
  searchPending_ = false;
  TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_TIPS_TIMEOUT", Tips_Type::Info);
  if (!searching_ || !ids_.empty()) return;
  unfolded_ = -1;
  upDataListInfo(true);
}

void AttentionLayer::DeleteCallBack(int index) {
  PlayButtonSound();
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  const std::uint64_t user = shown_[static_cast<std::size_t>(index)]->userId;
  // Friends from the social network cannot be unfollowed here: the player gets a tip and no
  // request is sent.
  if (social::IsSocialFriend(user)) {
    TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_DELETEFRI_FACEBOOK", Tips_Type::Info);
    return;
  }
  // One that cannot be sent leaves the dialog to its time-out, which tells the player.
  GameData().LmUnlikeUser(user);
  Wait(&AttentionLayer::DeleteTimeOut);
}

void AttentionLayer::AttentionCallBack(int index) {
  PlayButtonSound();
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  // Without a VisitorPort the follow goes ahead; with one, a true answer ends it before a request
  // is sent.
  if (auto* visitors = Port<VisitorPort>::Get(); visitors && visitors->I_VisitorCantSupply()) return;
  GameData().LmLikeUser(shown_[static_cast<std::size_t>(index)]->userId);
  Wait(&AttentionLayer::AttentionTimeOut);
}

void AttentionLayer::ChallengeCallBack(int index) {
  PlayButtonSound();
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  Modals().AddModalLayer(SelectStadium::create(shown_[static_cast<std::size_t>(index)]->userId));
}

// The index of the open unit and the search flag belong to the view being left, so both are reset
// before the rebuild, which reads them.
void AttentionLayer::BackToFriends(bool keepOffset) {
  unfolded_ = -1;
  searching_ = false;
  title_->SetText(Loc("KEY_FRI_TITLE"));
  ids_ = FollowedIds();
  upDataListInfo(!keepOffset);
}

void AttentionLayer::closebutton() {
  PlayButtonSound();
  // In the search view the first press returns to the friends; the next one closes the layer.
  if (searching_) {
    input_->SetText("");
    BackToFriends(true);
    return;
  }
  Modals().RemoveModalLayer(kTag);
}

void AttentionLayer::OnSearchEnded() {
  const std::string text = input_->GetText();
  if (text.empty()) {
    // Ending an edit with an empty box keeps the scroll position in the friends view, but leaving
    // the search view this way starts the list afresh.
    BackToFriends(!searching_);
    return;
  }
  const std::string gbk = TextTool::UTF8TOGBK(text);
  // The old result goes before the new search. rows_ is zeroed together with shown_, because the
  // reload asks RowCount for rows_ and the units read shown_.
  unfolded_ = -1;
  rows_ = 0;
  ids_.clear();
  records_.clear();
  shown_.clear();
  table_->Reload();
  if (!friends::IsSearchable(gbk)) {
    // An earlier search may still be waiting; its flag and its dialog go, so its time-out no
    // longer counts.
    searchPending_ = false;
    Modals().RemoveModalLayer(kLoadTag);
    TipDlg::showTipDlg("Modal_Tag_Tip_Attention", "KEY_TIP_INPUTNORULE", Tips_Type::Alert);
    return;
  }
  GameData().LmSearchUser(gbk);
  searchPending_ = true;
  LoadDlg::ShowLoadDlg(kLoadTag, "KEY_LOAD_TIPS", kTimeOut, WhileAlive(this, [this] { LoadTimeOut(); }),
                       kDialogDelayTenths);
  searching_ = true;
  title_->SetText(Loc("KEY_FRI_SEARCH_TITLE"));
}

void AttentionLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == kFriendsUpdate) {
    // The search result stays on show; BackToFriends reads the followed ids again later.
    if (searching_) return;
    ids_ = FollowedIds();
    upDataListInfo(false);
  } else if (name == kLiked) {
    Modals().RemoveModalLayer(kLoadTag);
    // An answer without a readable code becomes -1 and is treated as a failure.
    const int code = json::IntMember(json::Parse(value.AsString()), "code").value_or(-1);
    if (code != 0) {
      TipDlg::showTipDlg("LikeUserResult",
                         code == 4   ? "KEY_FRIEND_NOTALLOW"
                         : code == 5 ? "KEY_FRIEND_LASTDEL"
                                     : "",
                         Tips_Type::Info);
      return;
    }
    unfolded_ = -1;
    // In the search view the ids stay, and the records read anew decide whether follow or unfollow
    // shows.
    if (!searching_) ids_ = FollowedIds();
    upDataListInfo(false);
    TipDlg::showTipDlg("Modal_Tips_help", "KEY_TIPS_SUCCEED", Tips_Type::Info);
  } else if (name == kUnliked) {
    Modals().RemoveModalLayer(kLoadTag);
    if (!searching_) {
      unfolded_ = -1;
      ids_ = FollowedIds();
    }
    upDataListInfo(false);
  } else if (name == kSearched) {
    // An answer the player no longer looks for still ends its wait.
    if (std::exchange(searchPending_, false)) Modals().RemoveModalLayer(kLoadTag);
    if (!searching_) return;
    ids_.clear();
    const Json::Value answer = json::Parse(value.AsString());
    // A failed search leaves ids_ empty, and the grid with it.
    if (json::IntMember(answer, "code").value_or(-1) == 0) {
      ids_ = friends::ParseIds(json::TextMember(answer, "userIdArray").value_or(""));
    }
    upDataListInfo(true);
  } else if (name == kHeadDown) {
    upDateUserSocialHead(value.AsInt64());
  }
}

void AttentionLayer::upDateUserSocialHead(std::int64_t userId) {
  if (userId <= 0) return;
  const auto found = std::ranges::find_if(shown_, [userId](const UserDocBaseInfo* user) {
    // Both ids are cut to 32 bits before they are compared, so 4294967301, which is 2^32 + 5,
    // matches 5.
    return static_cast<std::int32_t>(user->userId) == static_cast<std::int32_t>(userId);
  });
  if (found == shown_.end()) return;
  const int row = static_cast<int>(found - shown_.begin()) / 3;
  // A row not on show needs nothing now, since MakeRow fetches the head picture when it builds the
  // row.
  if (table_->GetRow(row)) table_->ReloadRow(row);
}
