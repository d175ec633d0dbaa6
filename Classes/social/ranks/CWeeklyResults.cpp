/*
 * Builds the panel of last week's ranking once in Init, then redraws just its changing parts.
 * TakeRanks copies the lists out of UserDoc into members, and UpdateInfo draws one tab from those
 * copies, so it has to run after TakeRanks. GetInfoAndDraw sends the three top entries to their
 * rows and the player's entry to the strip above them, where it picks the waiting text, the
 * unranked text or the full entry. That choice also sets the panel's height and whether the share
 * button shows. Notifications repeat the same path for the tab on screen.
 */
#include "social/ranks/CWeeklyResults.h"

#include <cstring>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "framework/tool/JxTool.h"
#include "social/ranks/RankRules.h"
#include "social/ranks/RankShareLayer.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "NormalTex.bundle/CWeeklyResults/CWeeklyResults.plist";
constexpr char kHeadDownloaded[] = "Notification_HeadDownFinish";
// Posted after this week's lists, which the server sends after last week's.
constexpr char kRanksUpdated[] = "Notification_RankUpdata";
constexpr float kWidth = 830;
constexpr float kFullHeight = 556;
constexpr float kShortHeight = 486;
// Heights count from the bottom of topArea_, so first place has the largest one and is drawn at
// the top.
constexpr float kTopRows[] = {160, 98, 36};
constexpr Color kGrey{160, 160, 160};
constexpr Color kPrizeWord{11, 170, 165};
constexpr Color kTopArea{51, 51, 51};
constexpr Size kOwnArea{768, 80};

// Last week's own entry counts only within the first hundred.
MPMSG::RankMkqCoinsWeek_His OwnIfRanked(const MPMSG::RankMkqCoinsWeek_His& entry) {
  // The cast makes a negative rank fail the test as well: -1 becomes 65535 and gives an empty
  // entry. Rank 0 passes, and GetInfoAndDraw treats it as unranked.
  return static_cast<std::uint16_t>(entry.rank) <= ranks::kAnnouncedRanks ? entry : MPMSG::RankMkqCoinsWeek_His{};
}

std::string Money(std::int64_t amount) {
  // Clamped before the cast, since a negative amount turned unsigned would print as an enormous
  // sum; -5 is shown as 0.
  return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)), " ");
}

}  // namespace

Ref<CWeeklyResults> CWeeklyResults::create(int tab) { return Create<CWeeklyResults>(tab); }

bool CWeeklyResults::Init(int tab) {
  if (!ModalLayerEx::Init()) return false;
  addListFile(kSheet);
  background_ = Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Big.png", Size(kWidth, kFullHeight));
  // UpdatePos keeps its origin at the panel's top left corner, so children use x from 0 to 830 and
  // negative y going down.
  content_ = Add<Node>({.z = 1});
  AddSprite(*content_, "Common_white_point.png", {28, -40});
  AddLabel(*content_, Loc("KEY_CWeeklyResults_WEEKLYRESULTS"), {44, -40}, TextStyle{.font = LocFont(), .size = 30},
           anchor::kLeft);
  const auto item = [this](std::string_view normal, std::string_view pressed, int tag, Vec2 at) {
    auto button = MenuItemSpriteEx::create(normal, pressed, "", [this, tag](MenuItem&) { BtMenuCallBack(tag); });
    button->SetTag(tag);
    button->SetName(FormatText("WeeklyResults_%d", tag));
    return content_->Add<Menu>({.at = at})->AddChild(button);
  };
  item("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", kClose, {kWidth - 34, -34});
  item("Common_Help_A.png", "Common_Help_B.png", kHelp, {kWidth - 110, -36});
  const auto tabItem = [this](const char* plain, const char* emblemPlain, const char* bright, const char* emblemBright,
                              int tag, Vec2 at) {
    const auto face = [](const char* back, const char* emblem) {
      auto node = Create<NineSlice>(back, Size(165, 59));
      node->Add<Sprite>({.at = {165.f / 2, 59.f / 2}, .scale = 0.5f}, emblem);
      return node;
    };
    auto button = MenuItemSpriteEx::create(face(plain, emblemPlain), face(plain, emblemPlain), face(plain, emblemPlain),
                                           face(bright, emblemBright), [this, tag](MenuItem&) { BtMenuCallBack(tag); });
    button->SetTag(tag);
    button->SetName(FormatText("WeeklyResults_%d", tag));
    return content_->Add<Menu>({.at = at})->AddChild(button);
  };
  levelTab_ = tabItem("weekRankingGrey.png", "league_grey.png", "weekRanking.png", "league_light.png", kLevelTab,
                      {kWidth / 2 - 85, -100});
  worldTab_ = tabItem("weekRankingGrey.png", "world_grey.png", "weekRanking.png", "world_light.png", kWorldTab,
                      {kWidth / 2 + 85, -100});
  auto share = MenuItemSpriteEx::create("facebook_btn_n.png", "facebook_btn_p.png", "",
                                        [this](MenuItem&) { BtMenuCallBack(kShare); });
  share->SetTag(kShare);
  share->SetName("WeeklyResults_Share");
  share->AddChildEx(
      Create<Label>(Loc("KEY_CWeeklyResults_SHARE"), TextStyle{.font = LocFont(), .size = 17, .align = Align::Center}));
  // Finds the caption as the child just added, so nothing may be added to the button between these
  // two statements.
  share->GetChildren().back()->SetPosition(share->GetContentSize().Center() + Vec2(16, 0));
  // The button has a menu of its own because UpdatePos moves it through its parent; in a shared
  // menu other buttons would move too.
  share_ = content_->Add<Menu>({.at = {kWidth / 2, -kFullHeight + 40}})->AddChild(share);

  ownArea_ = content_->Add<NineSlice>({.at = {kWidth / 2, -180}, .name = "WeeklyResults_Own"},
                                      "ranking_list_stretch_lightColor.png", kOwnArea);
  const float columns[] = {70, 250, 470, 680};
  const char* titles[] = {"KEY_CWeeklyResults_RANK", "KEY_CWeeklyResults_NAME", "KEY_CWeeklyResults_SCORE",
                          "KEY_CWeeklyResults_AWARD"};
  for (int i = 0; i < 4; ++i) ShowWord(*content_, titles[i], kGrey, {columns[i], -234}, 15);
  AddTopArea();

  // UpdateInfo draws from what TakeRanks copied, and it touches the tabs, the share button, the
  // own strip and the top rows, so all of these must exist by now.
  TakeRanks();
  AddObNotification(kHeadDownloaded);
  AddObNotification(kRanksUpdated);
  UpdateInfo(tab);
  DrawSettledPic();
  SetName(kTag);
  return true;
}

void CWeeklyResults::TakeRanks() {
  me_ = UserDoc().getuserInfo();
  ranks_ = UserDoc().GetRankData();
  // Without a connection nothing comes, and what is held is shown.
  arrived_ = ranks_.lastWeekArrived || !GameData().LmIsLoggedIn();
  const auto& lists = ranks_.lastWeek.lists;
  worldTop_ = {};
  levelTop_ = {};
  // A list may hold fewer than three entries. The arrays were emptied first, so a missing place
  // stays an entry with no coins won, and UpdateInfo covers its row; without the reset a second
  // call could leave an old player there.
  for (std::size_t i = 0; i < 3; ++i) {
    if (i < lists.world.size()) worldTop_[i] = lists.world[i];
    if (i < lists.level.size()) levelTop_[i] = lists.level[i];
  }
  ownWorld_ = OwnIfRanked(lists.myWorld);
  ownLevel_ = OwnIfRanked(lists.myLevel);
}

void CWeeklyResults::AddTopArea() {
  topArea_ = content_->Add<ColorLayer>({.at = {(kWidth - 761) / 2, -450}}, kTopArea, Size(761, 198));
  const float heights[] = {71, 74, 71};
  const char* stripes[] = {"ranking_list_stretch_deepColor.png", "ranking_list_stretch_lightColor.png",
                           "ranking_list_stretch_deepColor.png"};
  for (int i = 0; i < 3; ++i)
    topArea_->Add<NineSlice>({.at = {761.f / 2, kTopRows[i] + 2}}, stripes[i], Size(762, heights[i]));
  // rows_ holds what changes and is emptied by each UpdateInfo. covers_ stays and lies above both
  // rows_ and the pictures of DrawSettledPic. Each cover repeats the picture, place and size of
  // its stripe, so a covered row looks like a bare stripe.
  rows_ = topArea_->Add<Node>({.z = 2, .name = "WeeklyResults_Rows"});
  covers_ = topArea_->Add<Node>({.z = 3});
  for (int i = 0; i < 3; ++i) {
    rowCovers_[static_cast<std::size_t>(i)] =
        covers_->Add<NineSlice>({.at = {761.f / 2, kTopRows[i] + 2}, .name = FormatText("WeeklyResults_Cover_%d", i)},
                                stripes[i], Size(762, heights[i]));
  }
}

// Draws the medal boxes and coins that both tabs share. They hang under topArea_ and not under
// rows_, so clearing the rows leaves them in place and one call from Init is enough.
void CWeeklyResults::DrawSettledPic() {
  for (int i = 0; i < 3; ++i) {
    const float y = kTopRows[i];
    auto* box = topArea_->Add<ColorLayer>({.at = {18, y - 17}, .z = 1}, color::kBlack, Size(74, 34));
    box->Add<Sprite>({.at = {37, 17}, .scale = 0.38f}, FormatText("gold_%d.png", i + 1));
    topArea_->Add<Sprite>({.at = {560, y}, .z = 1, .scale = 0.65f}, "Common_Coin_Icon.png");
  }
}

// Tab 0 is the level list and 1 the world list. The shown tab's button is disabled, so it cannot
// be pressed again. A notification uses the same method to redraw the current tab.
void CWeeklyResults::UpdateInfo(int tab) {
  shownTab_ = tab;
  levelTab_->SetEnabled(tab != 0);
  worldTab_->SetEnabled(tab != 1);
  GetInfoAndDraw(tab == 0 ? ownLevel_ : ownWorld_, 0, true);
  const auto& top = tab == 0 ? levelTop_ : worldTop_;
  rows_->RemoveAllChildren();
  for (std::size_t i = 0; i < 3; ++i) {
    GetInfoAndDraw(top[i], kTopRows[i], false);
    // An empty place is still drawn and then hidden by its cover. The test is on the coins won,
    // not the rank, so an entry with 0 coins is covered too.
    rowCovers_[i]->SetVisible(top[i].coinsWon == 0);
  }
}

void CWeeklyResults::GetInfoAndDraw(const Entry& entry, float y, bool own) {
  if (!own) return DrawBigFrameAreaOne(entry, y);
  ownArea_->RemoveAllChildren();
  // Arrival is tested before the rank: while the lists are still to come the own entry can be
  // empty, and the player would be told that they were unranked.
  if (!arrived_) {
    DrawWaiting();
  } else if (entry.rank != 0) {
    DrawGreyArea(entry);
  } else {
    DrawSelfInfoWord();
  }
}

void CWeeklyResults::AddHead(Node& parent, const Entry& entry, Vec2 at) {
  const MPMSG::SexAndHead bits = entry.portrait.sexAndHead;
  auto* head = parent.Add<Sprite>(
      {.at = at}, JxTool::GetHeadWithId(static_cast<std::int64_t>(entry.userId), static_cast<std::int8_t>(bits.Sex()),
                                        static_cast<std::int8_t>(bits.HeadKind()),
                                        static_cast<std::int8_t>(entry.portrait.face), false));
  // Stretches the head to 47 by 47, by 0.5 for a picture 94 wide and high. A picture without a
  // width is left alone, which avoids a division by zero.
  if (head->GetWidth() > 0) head->SetScale(47 / head->GetWidth(), 47 / head->GetHeight());
}

void CWeeklyResults::AddLevel(Node& parent, std::int64_t experience, Vec2 at) {
  auto* badge = AddSprite(parent, JxTool::GetLvBgWithExp(experience), at, 0.8f);
  AddLabel(*badge, FormatText("%d", JxTool::GetLevelByExp_Net(experience)), badge->GetContentCenter(),
           TextStyle{.font = kNumberFont, .size = 22, .outline = {JxTool::GetLvColorWithExp(experience), 1}});
}

void CWeeklyResults::DrawGreyArea(const Entry& entry) {
  Node& area = *ownArea_;
  const float y = kOwnArea.height / 2;
  auto* box = area.Add<ColorLayer>({.at = {22, y - 17}}, color::kBlack, Size(74, 34));
  AddLabel(*box, FormatText("#%d", entry.rank), {37, 17}, TextStyle{.font = kNumberFont, .size = 18})
      ->SetName("WeeklyResults_OwnRank");
  AddHead(area, entry, {130, y});
  AddLevel(area, static_cast<std::int64_t>(entry.experience), {180, y});
  AddLabel(area, JxTool::GBKTOUTF8(entry.name.Str()), {212, y}, TextStyle{.size = 20}, anchor::kLeft);
  AddSprite(area, "Common_Coin_Icon.png", {530, y}, 0.65f);
  AddLabel(area, Money(entry.coinsWon), {512, y}, TextStyle{.font = kNumberFont, .size = 20}, anchor::kRight);
  ShowWord(area, "KEY_WEEKLYRESULT_PRIZE", kPrizeWord, {570, y}, 21, anchor::kLeft);
  // A single prize shows no number. Otherwise the picture moves right by 11 for each character: a
  // count written with three characters puts it at 668 + 33 = 701.
  const std::string count = entry.prize.count > 1 ? Money(entry.prize.count) : std::string();
  if (!count.empty()) AddLabel(area, count, {650, y}, TextStyle{.font = kNumberFont, .size = 20}, anchor::kLeft);
  AddSprite(area, JxTool::GetPropResFileName(entry.prize.propId), {668 + 11 * static_cast<float>(count.size()), y},
            0.3f);
  share_->SetVisible(true);
  // Of the three forms of the strip this is the one that offers sharing, so it needs the full
  // height of 556; the other two hide the button and use 486.
  UpdatePos(kFullHeight);
}

void CWeeklyResults::DrawSelfInfoWord() {
  ShowWord(*ownArea_, "KEY_CWeeklyResults_GREYAREAWORD", kGrey, kOwnArea.Center(), 24)
      ->SetName("WeeklyResults_Unranked");
  share_->SetVisible(false);
  UpdatePos(kShortHeight);
}

void CWeeklyResults::DrawWaiting() {
  ShowWord(*ownArea_, "KEY_LOAD_TIPS", kGrey, kOwnArea.Center(), 24)->SetName("WeeklyResults_Waiting");
  share_->SetVisible(false);
  UpdatePos(kShortHeight);
}

void CWeeklyResults::DrawBigFrameAreaOne(const Entry& entry, float y) {
  Node& rows = *rows_;
  AddHead(rows, entry, {122, y});
  AddLevel(rows, static_cast<std::int64_t>(entry.experience), {170, y});
  if (const auto flag = ranks::FlagPicture(entry.countryCode.View())) AddSprite(rows, *flag, {206, y}, 0.5f);
  AddLabel(rows, JxTool::GBKTOUTF8(entry.name.Str()), {232, y}, TextStyle{.size = 24}, anchor::kLeft);
  AddLabel(rows, Money(entry.coinsWon), {540, y}, TextStyle{.font = kNumberFont, .size = 21}, anchor::kRight);
  auto* prize = AddSprite(rows, JxTool::GetPropResFileName(entry.prize.propId), {720, y});
  if (prize->GetWidth() > 0) prize->SetScale(40 / prize->GetWidth());
  // One prize moves its picture left to 680, where the number would be. Any other count, 0
  // included, is written up to 696 and the picture stays at 720.
  if (entry.prize.count == 1) {
    prize->SetX(680);
  } else {
    AddLabel(rows, Money(entry.prize.count), {696, y}, TextStyle{.font = kNumberFont, .size = 21}, anchor::kRight);
  }
}

// Resizes the background and moves the content so that its origin stays at the top left corner.
// For a height of 486 the origin lies 278 - 35 = 243 above the middle, half the height, and the
// share menu goes to -446, 40 above the lower edge.
void CWeeklyResults::UpdatePos(float height) {
  background_->SetContentSize({kWidth, height});
  const Vec2 middle = DesignCenter();
  content_->SetPosition({middle.x - kWidth / 2, middle.y + kFullHeight / 2 - (kFullHeight - height) / 2});
  share_->GetParent()->SetY(-height + 40);
}

float CWeeklyResults::GetBackgroundHeight() const { return background_->GetHeight(); }

void CWeeklyResults::BtMenuCallBack(int tag) {
  // Closed: the buttons still under the finger while it leaves open nothing more.
  if (IsHiding()) return;
  PlayButtonSound();
  switch (tag) {
    case kClose:
      return ModalManager::getInstance()->RemoveModalLayer(GetName());
    case kLevelTab:
    case kWorldTab:
      return UpdateInfo(tag == kLevelTab ? 0 : 1);
    case kHelp:
      CommonHelpLayer::showHelpLayer("shangzhoupaiming", 520, 80);
      return;
    case kShare: {
      const auto& lists = UserDoc().GetRankData().lastWeek.lists;
      const std::string name = UserDoc().getuserInfo().name.Str();
      // An entry is shared if it carries the player's own name, so there may be two lines, one or
      // none. The first field is 0 for the level list and 1 for the world list.
      std::vector<RankInfo> lines;
      if (lists.myLevel.name.Str() == name)
        lines.push_back({0, lists.myLevel.rank, lists.myLevel.prize.propId, lists.myLevel.prize.count});
      if (lists.myWorld.name.Str() == name)
        lines.push_back({1, lists.myWorld.rank, lists.myWorld.prize.propId, lists.myWorld.prize.count});
      ModalManager::getInstance()->AddModalLayer(RankShareLayer::create(lines), RankShareLayer::kTag);
      return;
    }
    default:
      return;
  }
}

void CWeeklyResults::OnNotification(const std::string& name, const Value& /*value*/) {
  // New lists are copied before the redraw, or it would show the old ones. A downloaded head
  // changes no entry, so a redraw alone picks it up.
  if (name == kRanksUpdated) TakeRanks();
  if (name == kHeadDownloaded || name == kRanksUpdated) UpdateInfo(shownTab_);
}

Sprite* CWeeklyResults::AddSprite(Node& parent, const std::string& picture, Vec2 at, float scale) {
  return parent.Add<Sprite>({.at = at, .scale = scale}, picture);
}

Label* CWeeklyResults::AddLabel(Node& parent, const std::string& text, Vec2 at, const TextStyle& style, Vec2 anchor) {
  return parent.Add<Label>({.at = at, .anchor = anchor}, text, style);
}

// Takes a localisation key, where AddLabel takes finished text such as names and numbers.
Label* CWeeklyResults::ShowWord(Node& parent, std::string_view key, Color colour, Vec2 at, float size, Vec2 anchor,
                                int z) {
  return parent.Add<Label>({.at = at, .z = z, .anchor = anchor, .color = colour}, Loc(key),
                           TextStyle{.font = LocFont(), .size = size});
}
