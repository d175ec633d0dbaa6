/*
 * Shows the running week's level and world lists and the followed users in one table, with prizes,
 * a countdown to the week's end and a way to last week's results. The constructor asks for ranks
 * and friends; Init builds the parts and shows what is already held. Answers come as
 * notifications, which replace the copies in ranks_ or friends_ and redraw an affected tab through
 * initUI, as a tab press does. initUI settles row data, count and sizes before it reloads the
 * table, because the table asks this layer for its rows.
 */
#include "social/ranks/RankListLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/system/PostJson.h"
#include "engine/render/ColorLayer.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "social/challenge/SelectStadium.h"
#include "social/ports/SocialPorts.h"
#include "social/profile/UserInfoLayer.h"
#include "social/ranks/CWeeklyResults.h"
#include "social/ranks/RankRules.h"
#include "social/ranks/RankUpLayer.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "NormalTex.bundle/KqRankList/KqRankList.plist";
constexpr char kRanksUpdated[] = "Notification_RankUpdata";
constexpr char kFriendsUpdated[] = "Notification_UserFriendUpdata";
constexpr char kHeadDownloaded[] = "Notification_HeadDownFinish";
constexpr Color kBackground{68, 68, 68};
constexpr Color kTimeColour{2, 179, 255};
constexpr Color kPrizeColour{2, 203, 255};
constexpr Color kColumnColour{187, 187, 187};
constexpr Color kPrizeFrame{44, 44, 44};
constexpr float kTitleBarHeight = 97;
// These bottoms are distances from the top of the screen and leave no gaps: the prize bar is 80
// high and starts at 177 - 80 = 97, right under the title bar, and the strip of 22 ends at 199. On
// the friends tab, without the prize bar, the strip ends at 97 + 22 = 119.
constexpr float kPrizeBarBottom = 177;
constexpr float kStripBottom = 199;
constexpr float kFriendsStripBottom = 119;
constexpr float kListBottom = 8;
constexpr float kTabPitch = 140;

}  // namespace

// Both requests go out before anything is built. Their results tell whether an answer is to be
// expected, which Init needs for the waiting text. firstData_ limits the rank-up check to the
// first answer.
RankListLayer::RankListLayer() {
  firstData_ = true;
  ranksAsked_ = GameData().FlushUserRankInfo();
  friendsAsked_ = GameData().UpdataUserFriend();
}

bool RankListLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  addListFile(kSheet);
  const Size design = DesignSize();
  Add<ColorLayer>({}, kBackground, design);
  AddPrizeBar();
  AddColumnStrip();
  AddList();
  AddTitleBar();
  AddTabs();
  ranks_ = UserDoc().GetRankData();
  // Without a connection nothing comes, and the window shows what is held.
  awaitingRanks_ = ranksAsked_ && !ranks_.thisWeekArrived;
  awaitingFriends_ = friendsAsked_;
  // Has to follow the Add calls, since it looks up their parts by name and uses the table, the bar
  // and the tab buttons.
  initUI(kLevel);
  Every("schduleMethod", 1.0f, [this] { schduleMethod(1.0f); });
  // Fills the countdown at once, without waiting a second for the timer.
  schduleMethod(0);
  for (const char* name : {kRanksUpdated, kFriendsUpdated, kHeadDownloaded}) AddObNotification(name);
  SetName(kTag);
  return true;
}

void RankListLayer::AddTitleBar() {
  const Size design = DesignSize();
  Add<NineSlice>({.at = {design.width / 2, design.height}, .z = 2, .anchor = anchor::kTop}, "RL_Bg.png",
                 Size(design.width, kTitleBarHeight));
  auto* back = Add<Button>({.at = {60, design.height - 45}, .z = 3, .name = "RankList_Back"},
                           "Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", [](const Widget&) {
                             PlayButtonSound();
                             ModalManager::getInstance()->RemoveModalLayer(kTag);
                           });
  back->SetDisabledPicture("Common_Bt_Back_Normal.png");
  Add<Button>({.at = {design.width - 60, design.height - 45}, .z = 3, .name = "HelpButton"}, "Common_Help_A.png",
              "Common_Help_B.png", [this](const Widget&) { helpInfo(); });
}

void RankListLayer::AddPrizeBar() {
  const Size design = DesignSize();
  prizeBar_ = Add<NineSlice>({.at = {design.width / 2, design.height - kPrizeBarBottom},
                              .z = 1,
                              .anchor = anchor::kBottom,
                              .name = "RankList_PrizeBar"},
                             "RL_second.png", Size(design.width, 80));
  const float middle = 40;
  prizeBar_->Add<Sprite>({.at = {70, middle}, .name = "Level_Value"});
  prizeBar_->Add<Sprite>({.at = {70, middle}, .name = "Sprite_World", .scale = 0.8f, .visible = false}, "RL_world.png");
  // The countdown keeps to the room between the widest prize frame and the last-week button, on narrow screens too.
  const float frameX = 300;
  // Midpoint between the widest frame's right edge, 300 + 210, and the button's left edge, which
  // is its centre at width - 97 less half of 184. For a width of 1136 that is (510 + 947) / 2 =
  // 728.5.
  const float timeX = (frameX + 210 + design.width - 97 - 184 / 2.f) / 2;
  const TextStyle timeStyle{.font = LocFont(), .size = 20, .color = kTimeColour, .align = Align::Center};
  prizeBar_->Add<Label>({.at = {timeX, middle + 14}, .name = "Time_Left"}, Loc("KEY_RANK_TIMELEFT"), timeStyle);
  countdown_ = prizeBar_->Add<Label>({.at = {timeX, middle - 14}, .name = "Time_Left_Value"}, "", timeStyle);
  auto last = MenuItemSpriteEx::create(
      "Common_Bt_Blue1_Normal.png", "Common_Bt_Blue1_Press.png", "", [this](MenuItem&) { lastWeekCallBack(); },
      {184, 76}, Loc("KEY_RANK_LASKWEEK"), 20);
  last->SetName("RankList_LastWeek");
  if (Label* caption = last->GetCaption()) caption->SetShadow(Color{0, 0, 0, 170}, {2, -2});
  auto* menu = prizeBar_->Add<Menu>({.at = {design.width - 97, middle}});
  menu->AddChild(last);
  // The prize sits between the badge and the countdown: its title right-aligned before its frame.
  prizeBar_->Add<ColorLayer>({.at = {frameX, middle - 32}, .name = "ItemParent"}, kPrizeFrame, Size(168, 64));
  prizeBar_->Add<Label>({.at = {frameX - 10, middle}, .anchor = anchor::kRight, .name = "PrizeTitle"},
                        Loc("KEY_RANK_PRIZE"),
                        TextStyle{.font = LocFont(), .size = 25, .color = kPrizeColour, .align = Align::Right});
}

void RankListLayer::AddColumnStrip() {
  const Size design = DesignSize();
  columnStrip_ = Add<ColorLayer>({.at = {0, design.height - kStripBottom}, .z = 1, .name = "RankList_Columns"},
                                 kBackground, Size(design.width, 22));
  const TextStyle style{.font = LocFont(), .size = 15, .color = kColumnColour};
  const float xs[] = {70, 415, design.width - 110};
  const char* keys[] = {"KEY_RANKTITLE_RANKX", "KEY_RANKTITLE_NAME", "KEY_RANKTITLE_WEEK"};
  for (int i = 0; i < 3; ++i) {
    columnStrip_->Add<Label>({.at = {xs[i], 11}, .name = FormatText("titleLabel_%d", i)}, Loc(keys[i]), style);
  }
}

void RankListLayer::AddTabs() {
  const Size design = DesignSize();
  const char* stems[] = {"RL_levle_", "RL_zone_", "RL_friend_"};
  for (int tab = 0; tab < 3; ++tab) {
    const std::string normal = FormatText("%sA.png", stems[tab]), pressed = FormatText("%sB.png", stems[tab]);
    // The middle tab sits in the centre and the others 140 to either side. The tag carries the tab
    // number, which changeList gets back by subtracting kTabTag.
    auto* button = Add<Button>({.at = {design.width / 2 + kTabPitch * static_cast<float>(tab - 1), design.height - 49},
                                .z = 3,
                                .name = FormatText("RankList_Tab_%d", tab),
                                .tag = kTabTag + tab},
                               normal, pressed, [this](const Widget& sender) { changeList(sender.GetTag()); });
    // initUI disables the selected tab's button, so the pressed picture marks the selection.
    button->SetDisabledPicture(pressed);
    tabButtons_.push_back(button);
  }
}

void RankListLayer::AddList() {
  const Size design = DesignSize();
  const float height = design.height - kStripBottom - kListBottom;
  auto bar = TableViewBar::create("RL_BarBg.png", "RL_BarSlider.png", {12, height});
  bar_ = AddChild(bar, {.at = {design.width - 8, kListBottom + height / 2}, .z = 1});
  // The layer answers the table's questions through RowCount and RowSize. This size is
  // provisional, since initUI sets it for each tab.
  auto table = UserDefindTableView::create(this, {design.width, height});
  table_ = AddChild(table, {.at = {0, kListBottom}, .anchor = anchor::kBottomLeft, .name = "RankList_Rows"});
  table_->setProgressBar(bar_);
  waiting_ = Add<Label>({.z = 2, .name = "RankList_Waiting", .visible = false}, Loc("KEY_LOAD_TIPS"),
                        TextStyle{.font = LocFont(), .size = 24, .color = kColumnColour, .align = Align::Center});
}

void RankListLayer::changeList(int tag) {
  PlayButtonSound();
  // A visitor may be kept out of the friends tab. Returning before initUI leaves the current tab
  // as it was; with no port registered the tab opens.
  if (tag == kTabTag + kFriends) {
    if (auto* visitor = Port<VisitorPort>::Get(); visitor && visitor->I_VisitorCantSupply()) return;
  }
  initUI(static_cast<std::uint8_t>(tag - kTabTag));
}

void RankListLayer::initUI(std::uint8_t tab) {
  tab_ = tab;
  const Size design = DesignSize();
  const bool friends = tab == kFriends;
  FindChild("HelpButton")->SetVisible(!friends);
  for (Button* button : tabButtons_) button->SetEnabled(button->GetTag() != kTabTag + tab);
  if (friends) {
    const auto own = std::ranges::find(friends_, UserDoc().GetUserId(), &UserDocBaseInfo::userId);
    if (own != friends_.end()) ownIndex_ = static_cast<int>(own - friends_.begin());
    // On this tab the rank is the place in the sorted list, so index 4 is rank 5.
    ownRank_ = ownIndex_ + 1;
    rowCount_ = static_cast<int>(friends_.size());
  } else {
    const MPMSG::MsgRCW& week = ranks_.thisWeek;
    const auto& list = tab == kLevel ? week.lists.level : week.lists.world;
    const auto& own = tab == kLevel ? week.lists.myLevel : week.lists.myWorld;
    ranks::ShownList shown = ranks::ShowList(list, own, ownIndex_);
    // Moves just the rows out, so the index and rank can still be read below. shown_ has to keep
    // them, because a downloaded head is matched against them later.
    shown_ = std::move(shown.rows);
    ownIndex_ = shown.ownIndex;
    ownRank_ = shown.ownRank;
    rowCount_ = static_cast<int>(shown_.size());
  }
  const float area = friends ? design.height - 130 : design.height - 200;
  // Rows taller than the area take 10 off the table's width, and the last column's title moves
  // left by the same amount to stay over its column. Rows that exactly fill the area cause no
  // shift.
  titleShift_ = static_cast<float>(rowCount_) * ranks::kRowHeight > area ? -10.f : 0.f;
  auto* weekTitle = columnStrip_->FindChild<Label>("titleLabel_2");
  weekTitle->SetText(Loc(friends ? "KEY_RANKTITLE_WEEKLY" : "KEY_RANKTITLE_WEEK"));
  weekTitle->SetX((friends ? design.width - 240 : design.width - 110) + titleShift_);

  prizeBar_->SetVisible(!friends);
  const float stripBottom = friends ? kFriendsStripBottom : kStripBottom;
  columnStrip_->SetColor(friends ? color::kBlack : kBackground);
  // The strip is 80 higher on the friends tab, 119 instead of 199, which is the height of the
  // hidden prize bar.
  columnStrip_->SetY(design.height - stripBottom);
  // For the two rank tabs this is the height AddList used: 207 is 199 down to the strip's bottom
  // plus 8 under the list.
  const float height = friends ? design.height - 130 : design.height - 207;
  table_->SetContentSize({design.width + titleShift_, height});
  bar_->SetContentSize({12, height});
  bar_->SetY(kListBottom + height / 2);
  if (!friends) FillPrizeFrame();
  ShowWaiting(height);
  // Reload asks for the rows, so the count, the data and the size have to be final here.
  table_->Reload();
  table_->upDataProgressBar();
  mySelfInfo();
}

void RankListLayer::FillPrizeFrame() {
  auto* frame = prizeBar_->FindChild<ColorLayer>("ItemParent");
  frame->RemoveAllChildren();
  const bool world = tab_ == kWorld;
  frame->SetContentSize({world ? 210.f : 168.f, 64});
  if (world) {
    FillWorldPrize(*frame);
  } else {
    FillLevelPrizes(*frame);
  }
  prizeBar_->FindChild("Sprite_World")->SetVisible(world);
  prizeBar_->FindChild("Level_Value")->SetVisible(!world);
  // Runs after the two lines above, since it may hide the level badge again while the ranks are
  // awaited; in the other order the badge would reappear.
  ShowWeekFigures();
}

// Until the first rank data come, unless some were held already, there are no prizes and no week end to show.
void RankListLayer::ShowWeekFigures() {
  const bool known = !awaitingRanks_;
  for (const char* name : {"ItemParent", "PrizeTitle", "Level_Value", "Time_Left", "Time_Left_Value"}) {
    if (!known) prizeBar_->FindChild(name)->SetVisible(false);
  }
  if (!known) return;
  for (const char* name : {"ItemParent", "PrizeTitle", "Time_Left", "Time_Left_Value"})
    prizeBar_->FindChild(name)->SetVisible(true);
  // The badge is left out of the loop above because it belongs to the level tab; shown on the
  // world tab it would share its place with the world emblem.
  prizeBar_->FindChild("Level_Value")->SetVisible(tab_ != kWorld);
}

// In the middle of the list, while the shown tab's answer is awaited.
void RankListLayer::ShowWaiting(float listHeight) {
  waiting_->SetPosition({DesignSize().width / 2, kListBottom + listHeight / 2});
  // The friends and the ranks come separately, so one tab may still be waiting while another
  // already has its rows.
  waiting_->SetVisible(tab_ == kFriends ? awaitingFriends_ : awaitingRanks_);
}

void RankListLayer::FillWorldPrize(Node& frame) {
  const int prop = ranks_.thisWeek.worldPrizes[0].propId;
  auto* picture = frame.Add<Sprite>({.at = {34, 32}, .name = "RankList_WorldPrize"}, JxTool::GetPropResFileName(prop));
  if (picture->GetWidth() > 0) picture->SetScale(54 / picture->GetWidth());
  const std::string name = ranks::IsCueBallTail(prop) ? Loc("KEY_PROP_BAIQIUTAIL") : JxTool::GetPropShowName(prop);
  frame.Add<Label>({.at = {66, 2}, .anchor = anchor::kBottomLeft, .name = "RankList_WorldPrizeName"}, name,
                   TextStyle{.font = LocFont(),
                             .size = 20,
                             .align = Align::Left,
                             .verticalAlign = VerticalAlign::Center,
                             .box = {140, 60}});
}

void RankListLayer::FillLevelPrizes(Node& frame) {
  const MPMSG::MsgRCW& week = ranks_.thisWeek;
  const float heights[] = {50, 30, 12};
  const float scales[] = {1.0f, 0.8f, 0.7f};
  for (int place = 0; place < 3; ++place) {
    const auto y = heights[place];
    frame.Add<Label>({.at = {8, y}, .anchor = anchor::kLeft, .scale = scales[place]}, FormatText("%d.", place + 1),
                     kNumberFont, 20);
    frame.Add<Label>({.at = {104, y}, .anchor = anchor::kRight, .name = FormatText("RankList_Prize_%d", place)},
                     ranks::PrizeAmount(week.levelPrizes[static_cast<std::size_t>(place)].count),
                     TextStyle{.font = kNumberFont, .size = 20, .align = Align::Right});
  }
  // One picture, that of the first prize, serves all three lines, which differ in their amounts.
  auto* picture = frame.Add<Sprite>({.at = {136, 32}, .name = "RankList_LevelPrize"},
                                    JxTool::GetPropResFileName(week.levelPrizes[0].propId));
  if (picture->GetWidth() > 0) picture->SetScale(50 / picture->GetWidth());
  auto* badge = prizeBar_->FindChild<Sprite>("Level_Value");
  // The picture lookup takes experience, not a level, so the week's level is converted first. The
  // badge lies in the prize bar and not in the frame, so clearing the frame does not remove it.
  badge->SetPicture(JxTool::GetLvBgWithExp(ranks::BandBadgeExperience(week.level)));
}

void RankListLayer::schduleMethod(float /*dt*/) {
  const std::int64_t now = GameConfig::getInstance()->GetServerTime();
  // Works out the remaining time anew from the week's end and the server time instead of counting
  // down, so a late or missed tick causes no drift.
  countdown_->SetText(ranks::TimeLeft(ranks_.thisWeek.weekEnd, now));
}

void RankListLayer::lastWeekCallBack() {
  PlayButtonSound();
  ModalManager::getInstance()->AddModalLayer(CWeeklyResults::create(tab_ == kWorld ? 1 : 0), CWeeklyResults::kTag);
}

void RankListLayer::helpInfo() {
  PlayButtonSound();
  if (tab_ == kLevel) CommonHelpLayer::showHelpLayer("dengjipaihangbang", 520, 80);
  if (tab_ == kWorld) CommonHelpLayer::showHelpLayer("shijiepaihangbang", 520, 80);
}

void RankListLayer::friendChallenge(std::uint64_t userId) {
  PlayButtonSound();
  ModalManager::getInstance()->AddModalLayer(SelectStadium::create(userId));
}

void RankListLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == kRanksUpdated) {
    // The copy and the flag are set before the redraw, since initUI reads both; with the flag
    // still set the prizes and the countdown would stay hidden.
    ranks_ = UserDoc().GetRankData();
    awaitingRanks_ = false;
    schduleMethod(0);
    // The friends tab shows nothing of ranks_, and a later switch to another tab reads the new
    // copy.
    if (tab_ != kFriends) initUI(tab_);
    if (firstData_) {
      firstData_ = false;
      checkIfUpdata();
    }
  } else if (name == kFriendsUpdated) {
    FriendsUpdated();
  } else if (name == kHeadDownloaded) {
    // A notified id is the low half of the user's.
    const int user = value.AsInt();
    // rowCount_ matches friends_ on the friends tab and shown_ on the others, so the tab decides
    // which array is indexed. The search goes on after a match, because different ids can have the
    // same low half.
    for (int index = 0; index < rowCount_; ++index) {
      const bool same = tab_ == kFriends ? PostedId(friends_[static_cast<std::size_t>(index)].userId) == user
                                         : PostedId(shown_[static_cast<std::size_t>(index)].userId) == user;
      if (same) table_->ReloadRow(index);
    }
  }
}

void RankListLayer::FriendsUpdated() {
  awaitingFriends_ = false;
  // Rebuilt from nothing, or each update would add everyone again. The player is added to the
  // followed users, so that initUI finds the own row among them.
  friends_.clear();
  followed_ = UserDoc().GetFollowedUsers();
  for (const UserId id : followed_) friends_.push_back(UserDoc().GetUserBaseInfo(id));
  friends_.push_back(UserDoc().getuserInfo());
  friends_ = ranks::SortFriends(std::move(friends_));
  if (tab_ == kFriends) initUI(tab_);
}

void RankListLayer::showUserInfo(const engine::Node& sender) {
  PlayButtonSound();
  // The sender's tag has to hold the user's id. The card opens as not editable, even for the
  // player's own row.
  const auto user = static_cast<UserId>(static_cast<std::int64_t>(sender.GetTag()));
  ModalManager::getInstance()->AddModalLayer(UserInfoLayer::create(user, false));
}

// Compares the player's place in the level list with the week and rank kept in the settings.
// Announcing and storing are separate answers of CheckRankUp, so a rank may be recorded without a
// message.
void RankListLayer::checkIfUpdata() {
  Settings& settings = Settings::Get();
  const MPMSG::MsgRCW& week = ranks_.thisWeek;
  const int rank = week.lists.myLevel.rank;
  const ranks::RankUpCheck check =
      ranks::CheckRankUp(settings.GetString("MyRanXTime", "0"), settings.GetInt("MyRanX", ranks::kUnrecordedRank),
                         week.weekEnd, rank, week.lists.level.size());
  announced_ = check.announce;
  if (check.announce) {
    // The announced value is used directly as an index, so 0 means the first row of the level
    // list. It must lie within that list, whose size is handed to CheckRankUp above.
    const auto r = static_cast<std::size_t>(*check.announce);
    ModalManager::getInstance()->AddModalLayer(RankUpLayer::create({*check.announce, week.lists.level[r]}));
  }
  if (check.store) {
    // The week and the rank are stored together, because the next check reads them as a pair; a
    // rank kept with another week's end would be compared wrongly.
    settings.Set("MyRanXTime", FormatText("%lld", static_cast<long long>(week.weekEnd)));
    settings.Save("MyRanX", rank);
  }
}

int RankListLayer::RowCount(TableView& /*table*/) { return rowCount_; }

Size RankListLayer::RowSize(TableView& /*table*/, int /*index*/) {
  // Rows are 10 narrower than the screen on every tab, the same amount initUI takes off the table
  // when the rows overflow.
  return {DesignSize().width - 10, ranks::kRowHeight};
}

void RankListLayer::OnTableScrolled(TableView& /*table*/) {
  if (ownBar_) UpdateOwnBarVisibility();
}

bool RankListLayer::OwnBarShown() const { return ownBar_ && ownBar_->IsVisible(); }
