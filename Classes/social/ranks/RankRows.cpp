// The rows of the rank lists, and the player's own row pinned under them.
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "social/challenge/SelectStadium.h"
#include "social/ranks/RankListLayer.h"
#include "social/ranks/RankRules.h"

using namespace engine;

namespace {

constexpr Color kRankBox{15, 15, 15};
constexpr float kOwnBarHeight = 104;
constexpr float kOwnBarCentre = 54;
// Row indexes 0 to 2 get a medal picture instead of a number.
constexpr int kMedals = 3;

}  // namespace

// Brings both kinds of record into one shape, so BuildRow reads its fields the same way on every
// tab. The index is not checked: it must lie within friends_ on the friends tab and within shown_
// on the others, so the tab and its list have to agree before a row is built.
RankListLayer::RowData RankListLayer::DataOf(int index) const {
  const auto at = static_cast<std::size_t>(index);
  if (tab_ == kFriends) {
    const UserDocBaseInfo& user = friends_[at];
    // The rank is simply the row's place, so it is right only while friends_ is sorted by coins.
    // Two friends with equal coins still get different ranks.
    return {.rank = index + 1,
            .userId = user.userId,
            .name = user.ShownName(),
            .sex = static_cast<std::int8_t>(user.sex),
            .headKind = static_cast<std::int8_t>(user.headKind),
            .face = user.face,
            .light = true,
            .experience = user.experience,
            .country = user.countryCode.Str(),
            .coins = user.weeklyScore,
            .online = user.online};
  }
  const MPMSG::RankMkqCoinsWeek& entry = shown_[at];
  // The rank comes from the entry, since an own row appended at the end can rank far beyond its
  // index, such as rank 250 at index 100. The name is converted from GBK for display, and online
  // keeps its default of false.
  return {.rank = entry.rank,
          .userId = entry.userId,
          .name = JxTool::GBKTOUTF8(entry.name.Str()),
          .sex = static_cast<std::int8_t>(entry.portrait.sexAndHead.Sex()),
          .headKind = static_cast<std::int8_t>(entry.portrait.sexAndHead.HeadKind()),
          .face = static_cast<std::int8_t>(entry.portrait.face),
          .light = false,
          .experience = static_cast<std::int64_t>(entry.experience),
          .country = entry.countryCode.Str(),
          .coins = entry.coinsWon};
}

// The medal follows the index and not the rank: index 1 gives RL_friend_1.png. An index below 0 or
// above 2 gives the number, so index 100 with rank 250 reads #250.
Ref<Node> RankListLayer::RankIcon(int index, int rank) const {
  if (index >= 0 && index < kMedals) {
    auto medal = Create<Sprite>(FormatText("RL_friend_%d.png", index));
    medal->SetScale(0.48f);
    return medal;
  }
  return Create<Label>(FormatText("#%d", rank), kNumberFont, 24);
}

namespace {

// The head, the level badge, the flag and the name, from the rank box rightwards.
void AddPerson(Node& row, float middle, Ref<SpriteFrame> head, std::int64_t experience, const std::string& country,
               const std::string& name) {
  auto* picture = row.Add<Sprite>({.at = {190, middle}, .name = "RankRow_Head"}, head);
  // The smaller ratio keeps the head inside 92 by 84 without distortion: a 184 by 120 picture has
  // ratios 0.5 and 0.7 and is scaled by 0.5. The test on the width avoids a division by zero for
  // an empty picture.
  if (picture->GetWidth() > 0) picture->SetScale(std::min(92 / picture->GetWidth(), 84 / picture->GetHeight()));
  auto* badge = row.Add<Sprite>({.at = {270, middle}, .scale = 0.8f}, JxTool::GetLvBgWithExp(experience));
  badge->Add<Label>({.at = badge->GetContentCenter(), .name = "RankRow_Level"},
                    FormatText("%d", JxTool::GetLevelByExp_Net(experience)),
                    TextStyle{.font = kNumberFont,
                              .size = 20,
                              .outline = {JxTool::GetLvColorWithExp(experience), 2},
                              .align = Align::Center});
  // Without a flag picture the space stays empty, and the name keeps its x, so names line up down
  // the list.
  if (const auto flag = ranks::FlagPicture(country))
    row.Add<Sprite>({.at = {336, middle}, .name = "RankRow_Flag", .scale = 0.75f}, *flag);
  row.Add<Label>({.at = {383, middle}, .anchor = anchor::kLeft, .name = "RankRow_Name"}, name,
                 TextStyle{.size = 24, .box = {0, 0}, .maxWidth = 0});
}

}  // namespace

Ref<TableRow> RankListLayer::MakeRow(TableView& /*table*/, int index) { return BuildRow(index); }

// A row is a snapshot of the tab, its list and ownIndex_ at the time of the call. Nothing here
// updates it later, so changed data show only once the row is built again.
Ref<TableRow> RankListLayer::BuildRow(int index) {
  const Size design = DesignSize();
  const RowData data = DataOf(index);
  const bool friends = tab_ == kFriends;
  const float middle = ranks::kRowHeight / 2;
  auto row = Create<TableRow>();
  row->SetName(FormatText("RankRow_%d", index));
  const Size background(design.width - 16, ranks::kRowHeight);
  const Vec2 centre((design.width - 10) / 2, middle);
  row->Add<NineSlice>({.at = centre}, index % 2 == 1 ? "RL_low_cell.png" : "RL_deep_cell.png", background);
  if (index == ownIndex_ && ownIndex_ >= 0)
    row->Add<NineSlice>({.at = centre, .name = "RankRow_Mine"}, "RL_my.png", background);
  // The box is placed by its lower left corner: 70 - 48 and middle - 22 centre its 96 by 44 on x
  // 70, and (48, 22) is the middle inside it for the icon.
  auto* box = row->Add<ColorLayer>({.at = {70 - 48, middle - 22}}, kRankBox, Size(96, 44));
  auto icon = RankIcon(index, data.rank);
  icon->SetName("RankRow_Rank");
  box->AddChild(icon, {.at = {48, 22}});
  AddPerson(
      *row, middle,
      JxTool::GetHeadWithId(static_cast<std::int64_t>(data.userId), data.sex, data.headKind, data.face, data.light),
      data.experience, data.country, data.name);
  // The friends tab moves the coins left to make room for the challenge button, which is 150 wide
  // around width - 85 and so reaches from width - 160 to width - 10.
  const float coinX = friends ? design.width - 195 : design.width - 55;
  row->Add<Sprite>({.at = {coinX, middle}}, "RL_goldicon.png");
  // A negative amount is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  row->Add<Label>({.at = {coinX - 30, middle}, .anchor = anchor::kRight, .name = "RankRow_Coins"},
                  JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(data.coins, 0)), " "),
                  TextStyle{.font = kNumberFont, .size = 24, .align = Align::Right});
  if (friends) {
    row->Add<Sprite>({.at = {design.width - 162, middle}}, "RL_line.png");
    // The player's own row and friends who are offline get no button.
    if (index != ownIndex_ && data.online) AddChallengeButton(*row, data.userId);
  }
  return row;
}

// The button's callback keeps a bare pointer to this layer, so a row must not take touches after
// the layer is gone.
void RankListLayer::AddChallengeButton(TableRow& row, std::uint64_t userId) {
  constexpr Size kButton{150, 70};
  auto menu = MenuEx::create();
  menu->setEventNode(table_);
  // Touches are not swallowed, so a drag that begins on the button can still reach the list.
  menu->SetSwallowsTouches(false);
  auto caption = Create<Label>(Loc("KEY_FRI_CHALLENGE"), TextStyle{.font = LocFont(),
                                                                   .size = 18,
                                                                   .color = {1, 52, 4},
                                                                   .align = Align::Center,
                                                                   .verticalAlign = VerticalAlign::Center,
                                                                   .box = {kButton.width - 16, 30}});
  caption->SetPosition(kButton.Center());
  // The whole id goes with the button: a tag would keep only its low half.
  auto button = MenuItemSpriteEx::create(
      "Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", "",
      [this, userId](MenuItem&) { friendChallenge(userId); }, kButton, caption);
  button->SetName("RankRow_Challenge");
  button->SetPosition({DesignSize().width - 85, ranks::kRowHeight / 2});
  menu->AddChild(button);
  row.AddChild(menu);
}

// Builds the bar on the first call and only refreshes it afterwards. tab_, ownIndex_, ownRank_ and
// rowCount_ must be up to date before the call, and the bar must exist before the two later steps,
// which use it unchecked.
void RankListLayer::mySelfInfo() {
  if (!ownBar_) BuildOwnBar();
  PlaceOwnBar();
  UpdateOwnBarVisibility();
}

// The head, level, flag and name are read here once. PlaceOwnBar later renews only the rank, the
// coins and the layout.
void RankListLayer::BuildOwnBar() {
  const Size design = DesignSize();
  const UserDocInfo& me = UserDoc().getuserInfo();
  const Size size(design.width - 16, kOwnBarHeight);
  ownBar_ =
      Add<NineSlice>({.at = {design.width / 2, kOwnBarCentre}, .z = 4, .name = "RankList_Own"}, "RL_BGColor.png", size);
  // It lies over the list's lowest rows: a touch on it is for no button beneath, though a drag still moves the list.
  ownBar_->AddTouchListener({.began = [bar = ownBar_](const Touch& touch) { return bar->IsHit(touch.location); },
                             .swallows = false,
                             .button = true});
  const float middle = kOwnBarHeight / 2;
  // PlaceOwnBar finds this frame and the other named parts by these names, so a name has to change
  // in both places.
  ownBar_->Add<NineSlice>({.at = {size.width / 2, middle}, .name = "BlueFrame"}, "RL_my.png", Size(size.width, 96));
  ownBar_->Add<ColorLayer>({.at = {64 - 48, middle - 22}, .name = "RANKBG"}, kRankBox, Size(96, 44));
  AddPerson(*ownBar_, middle,
            JxTool::GetHeadWithId(static_cast<std::int64_t>(me.userId), static_cast<std::int8_t>(me.sex),
                                  static_cast<std::int8_t>(me.headKind), me.face, true),
            me.experience, me.countryCode.Str(), me.ShownName());
  ownBar_->Add<Sprite>({.at = {design.width - 63, middle}, .name = "RANK_COIN"}, "RL_goldicon.png");
  ownBar_->Add<Label>({.at = {design.width - 93, middle}, .anchor = anchor::kRight, .name = "RANK_MONEY"},
                      JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(me.weeklyScore, 0)), " "),
                      TextStyle{.font = kNumberFont, .size = 24, .align = Align::Right});
  ownBar_->Add<Sprite>({.at = {design.width - 162, middle}, .name = "RANK_LINE"}, "RL_line.png");
}

// Runs again on each refresh, because the rank, the coins and the coin's place can differ between
// tabs.
void RankListLayer::PlaceOwnBar() {
  const Size design = DesignSize();
  const bool friends = tab_ == kFriends;
  const float middle = kOwnBarHeight / 2;
  ownBar_->SetContentSize({design.width - 16, kOwnBarHeight});
  ownBar_->SetPosition({design.width / 2, kOwnBarCentre});
  ownBar_->FindChild("BlueFrame")->SetContentSize({design.width - 16, 96});
  auto* box = ownBar_->FindChild("RANKBG");
  // The old icon goes first; otherwise each refresh would stack another on top of it.
  box->RemoveAllChildren();
  auto icon = RankIcon(ownIndex_, ownRank_);
  icon->SetName("RANKICON");
  box->AddChild(icon, {.at = {48, 22}});
  // The bar is 16 narrower than the design and centred, so its left edge lies at 8. A coin at
  // width - 63 in the bar thus stands at width - 55 in the layer, the x that BuildRow uses within
  // a row.
  const float coinX = friends ? design.width - 205 : design.width - 63;
  ownBar_->FindChild("RANK_COIN")->SetPosition({coinX, middle});
  auto* money = ownBar_->FindChild<Label>("RANK_MONEY");
  money->SetPosition({coinX - 30, middle});
  money->SetText(JxTool::MoneyToString(
      static_cast<std::uint64_t>(std::max<std::int64_t>(UserDoc().getuserInfo().weeklyScore, 0)), " "));
  auto* line = ownBar_->FindChild("RANK_LINE");
  line->SetX(design.width - 162);
  // The line sets off the button column, which only the friends tab has.
  line->SetVisible(friends);
}

// Needs the bar to exist already, and has to run again whenever the offset, the row count or the
// own index changes.
void RankListLayer::UpdateOwnBarVisibility() {
  ownBar_->SetVisible(ranks::OwnBarShows(rowCount_, ownIndex_, table_->GetOffset().y));
}
