/*
 * Builds the portrait grid in three stages: initFamous reads the player's record and splits the
 * card table into owned and locked numbers, AddList sizes one content panel for both groups, and
 * AddPortraits fills it with buttons. The functions of head_grid hold the ordering and the
 * geometry and touch no node, so they can be worked through by hand. A tap on an owned head
 * changes the chosen values and the mark and sends nothing; Close compares them with the opening
 * values and decides whether to send. The list and its side bar drive each other through a pair of
 * inverse conversions between offset and percent.
 */
#include "social/profile/ChoseFamous.h"

#include <algorithm>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/services/Settings.h"
#include "engine/widgets/ListView.h"
#include "framework/core/Notification.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "framework/ui/lists/ScrollBars.h"
#include "social/common/SocialLooks.h"
#include "social/profile/UserInfoLayer.h"

using namespace engine;

namespace head_grid {

// Two entries equal in both level and number give false either way, as a sort predicate must.
bool cpSortMethod(const CpHeadInfo& a, const CpHeadInfo& b) {
  if (a.frameLevel != b.frameLevel) return a.frameLevel > b.frameLevel;
  return static_cast<std::int8_t>(a.number) < static_cast<std::int8_t>(b.number);
}

// Levels 3, 3 and 5 for the numbers 9, 4 and 20 come out as 20, 4, 9, and each group keeps that
// order. A number the player owns but the table lacks lands in neither list.
Lists Split(const std::map<std::int8_t, ChampionCards::Card>& table, const std::vector<int>& ownedNumbers) {
  std::vector<CpHeadInfo> portraits;
  portraits.reserve(table.size());
  for (const auto& [number, card] : table) portraits.push_back({number, card.frameLevel, card.iconNumber});
  std::ranges::stable_sort(portraits, cpSortMethod);
  // The default heads are put in by hand, so the owned list is never empty and the content is at
  // least one row high.
  Lists lists{.owned = {0, 1}, .locked = {}};
  for (const CpHeadInfo& portrait : portraits) {
    const bool owned = std::ranges::find(ownedNumbers, portrait.number) != ownedNumbers.end();
    (owned ? lists.owned : lists.locked).push_back(portrait.number);
  }
  return lists;
}

// Rounds up: 0 heads need 0 rows, 5 need 1, 6 need 2.
int Rows(std::size_t count) { return static_cast<int>((count + kColumns - 1) / kColumns); }

// 7 owned and 3 locked give 2 + 1 rows, 450, plus 30 for the caption: 480. The groups are rounded
// separately, since the locked ones begin on a new row.
float ContentHeight(std::size_t owned, std::size_t locked) {
  return static_cast<float>(Rows(owned) + Rows(locked)) * kRowHeight + (locked > 0 ? kCaptionRoom : 0);
}

// Index 7 is column 2 of row 1: x is 78 + 290 = 368, the depth 75 + 150 = 225.
Vec2 OwnedPlace(std::size_t index) {
  return {kFirstX + kColumnPitch * static_cast<float>(index % kColumns),
          kFirstDepth + kRowHeight * static_cast<float>(index / kColumns)};
}

float CaptionDepth(std::size_t owned) { return static_cast<float>(Rows(owned)) * kRowHeight + kCaptionDepth; }

// With 7 owned, the first locked head lies at 300 + 105 = 405. kLockedDepth is kFirstDepth plus
// kCaptionRoom, so changing one of the three means changing another, or the rows no longer match
// ContentHeight.
Vec2 LockedPlace(std::size_t index, std::size_t owned) {
  return {
      kFirstX + kColumnPitch * static_cast<float>(index % kColumns),
      static_cast<float>(Rows(owned)) * kRowHeight + kLockedDepth + kRowHeight * static_cast<float>(index / kColumns)};
}

// The offset runs from range, negative, at the top to 0 at the bottom. A list of 470 over content
// of 870 has the range -400, so 0.25 gives -300.
float OffsetForPercent(float percent, float listHeight, float contentHeight) {
  const float range = listHeight - contentHeight;
  return range < 0 ? (1 - std::clamp(percent, 0.f, 1.f)) * range : range;
}

// Undoes OffsetForPercent: -300 in a range of -400 gives 0.25. Offsets beyond either end are
// clamped first, and the early return also keeps a range of 0 out of the division.
float PercentForOffset(float offset, float listHeight, float contentHeight) {
  const float range = listHeight - contentHeight;
  if (range >= 0) return 0;
  return 1 - std::clamp(offset, range, 0.f) / range;
}

}  // namespace head_grid

namespace {

constexpr Size kWindow{826, 590};
constexpr Size kList{755, 470};
constexpr float kContentWidth = 740;
constexpr Size kSideBar{20, 450};
constexpr float kHeadWidth = 120;
constexpr Vec2 kMarkOffset{35, -50};
constexpr Color kLockedTint{100, 100, 100};
// As a share of the bar's length, so that very long content still leaves a thumb to take hold of.
constexpr float kShortestThumb = 0.12f;
constexpr char kPortraitsSeen[] = "Notification_OpenFamousImg";

ModalManager& Modals() { return *ModalManager::getInstance(); }

// The pictures of the owned entries, as the player's record gives them.
Ref<SpriteFrame> OwnedPicture(int number, const UserDocInfo& me) {
  const auto id = static_cast<std::int64_t>(me.userId);
  const auto sex = static_cast<std::int8_t>(me.sex);
  if (number == 0 || number == 1) return JxTool::GetHeadWithId(0, static_cast<std::int8_t>(number), kOwnHead, 0, false);
  // The uploaded photo is the player's own head with the photo flag.
  if (number == 128) return JxTool::GetHeadWithId(id, sex, kOwnHead, 0, false);
  if (number < 0) {
    return JxTool::GetHeadWithId(id, sex, static_cast<std::int8_t>(me.headKind), me.face, false);
  }
  return JxTool::GetHeadWithId(0, 2, kOwnHead, static_cast<std::int8_t>(number), false);
}

Ref<Sprite> Head(Ref<SpriteFrame> picture, bool locked) {
  auto sprite = Create<Sprite>(std::move(picture));
  // A picture 240 wide is scaled by 0.5. One without width keeps its scale, which avoids dividing
  // by zero.
  if (sprite->GetWidth() > 0) sprite->SetScale(kHeadWidth / sprite->GetWidth());
  if (locked) sprite->SetColor(kLockedTint);
  return sprite;
}

}  // namespace

Ref<ChoseFamous> ChoseFamous::create() { return Create<ChoseFamous>(); }

// initFamous has to come before AddList, which lays out the lists it fills. The notification goes
// out last, when the chooser is complete.
bool ChoseFamous::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::Pop);
  SetName(kTag);
  addListFile(social::kSheet);
  initFamous();
  AddFrame();
  AddList();
  PushNotification(kPortraitsSeen, "");
  return true;
}

// Chosen and opening values start out equal, so closing without a tap sends nothing. The owned
// numbers are saved per user, each followed by a comma: 3 and 27 become "3,27,".
void ChoseFamous::initFamous() {
  const UserDocInfo& me = UserDoc().getuserInfo();
  chosenNumber_ = openingNumber_ = me.face;
  chosenKind_ = openingKind_ = me.headKind;
  chosenPhoto_ = openingPhoto_ = me.headAwaitsReview;
  std::string seen;
  for (const int number : GameData().GetUserCards()) seen += FormatText("%d,", number);
  Settings::Get().Save(FormatText("ownFamous%lld", static_cast<long long>(me.userId)), seen);
  UserInfoLayer::removeNewHeadTips();
  lists_ = head_grid::Split(GameData().GetAllCards(), GameData().GetUserCards());
}

void ChoseFamous::AddFrame() {
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", kWindow, Rect(160, 140, 200, 50));
  auto* buttons = Add<Menu>({.z = 3});
  auto close = MenuItemSpriteEx::create("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", "",
                                        [this](MenuItem&) { Close(); });
  close->SetName("ChoseFamous_Close");
  close->SetPosition(DesignCenter() + Vec2(kWindow.width / 2 - 36, kWindow.height / 2 - 38));
  buttons->AddChild(close);
}

// list_ must exist before AddPortraits, which hands its box and the list itself to the menu. The
// content's height is fixed before any head is placed, because places are counted down from its
// top.
void ChoseFamous::AddList() {
  const Vec2 corner = DesignCenter() + Vec2(-kList.width / 2 - 12, -kList.height / 2 - 12);
  list_ = Add<ListView>({.at = corner, .z = 1, .anchor = anchor::kBottomLeft, .name = "ChoseFamous_List"}, kList);
  const float height = head_grid::ContentHeight(lists_.owned.size(), lists_.locked.size());
  auto content = Create<Panel>();
  content->SetContentSize({kContentWidth, height});
  content->SetName("ChoseFamous_Content");
  content_ = content.Get();
  AddPortraits(*content_, height);
  list_->AddItem(content);
  list_->JumpToTop();
  list_->SetOnScrolled([this](ScrollView&) { listViewScroll(); });

  sideBar_ =
      AddChild(ScrollViewSideBar::create("Rank_SilderBG.png", kSideBar, "Rank_Silder.png"),
               {.at = corner + Vec2(kList.width + 12, kList.height / 2), .z = 10, .name = "ChoseFamous_SideBar"});
  // The thumb shows the visible share: 470 of 870 is about 0.54. Content that fits gives 1. The
  // height cannot be 0, as the two default heads take a row.
  sideBar_->setSize(kSideBar, std::clamp(kList.height / height, kShortestThumb, 1.f));
  sideBar_->setPercentCallback([this](float percent) { setViewPercent(percent); });
  sideBar_->setPercent(0);
}

void ChoseFamous::AddPortraits(Node& content, float height) {
  const UserDocInfo& me = UserDoc().getuserInfo();
  auto menu = MenuEx::create();
  menu->setRectEx(list_->GetWorldBox());
  menu->setEventNode(list_);
  menu->setMoveEnable(true);
  menu_ = menu.Get();
  // Turns a depth into the y of a node, which counts upwards: depth 75 in content 480 high is y
  // 405.
  const auto top = [height](Vec2 place) { return Vec2(place.x, height - place.y); };
  std::optional<Vec2> chosen;
  // A face above 24 marks that portrait; otherwise the mark goes to the default head of the
  // player's sex. If the number is not among the owned ones, chosen stays empty and no mark
  // appears.
  const int marked = me.face > 24 ? me.face : me.sex;
  for (std::size_t i = 0; i < lists_.owned.size(); ++i) {
    const int number = lists_.owned[i];
    const Vec2 at = top(head_grid::OwnedPlace(i));
    auto item = Create<MenuItem>(Head(OwnedPicture(number, me), false), Head(OwnedPicture(number, me), false), nullptr,
                                 [this, number](MenuItem&) { headImgClick(number); });
    menu->AddChild(item, {.at = at, .name = FormatText("ChoseFamous_Head_%d", number), .tag = number});
    if (number == marked) chosen = at;
  }
  if (!lists_.locked.empty()) {
    content.Add<Label>({.at = top({kContentWidth / 2, head_grid::CaptionDepth(lists_.owned.size())}),
                        .z = 2,
                        .name = "ChoseFamous_LockedTitle"},
                       Loc("KEY_UNLOCKPHOTE_TXT"), LocFont(), 24);
  }
  for (std::size_t i = 0; i < lists_.locked.size(); ++i) {
    const int number = lists_.locked[i];
    const Ref<SpriteFrame> picture = JxTool::GetHeadWithId(0, 0, kOwnHead, static_cast<std::int8_t>(number), false);
    auto item =
        Create<MenuItem>(Head(picture, true), Head(picture, true), nullptr, [this](MenuItem&) { headLockClick(); });
    menu->AddChild(item, {.at = top(head_grid::LockedPlace(i, lists_.owned.size())),
                          .name = FormatText("ChoseFamous_Lock_%d", number),
                          .tag = number});
  }
  content.AddChild(menu, {.z = 1});
  // While the head awaits its review no portrait counts as the current one, so none is marked
  // until a tap.
  if (chosen && !me.headAwaitsReview) MarkChoice(*chosen);
}

// The mark is made at the first call and moved by later ones, so there is at most one.
void ChoseFamous::MarkChoice(Vec2 at) {
  if (!mark_) mark_ = content_->Add<Sprite>({.z = 3, .name = "Select_Img"}, "Common_Select.png");
  mark_->SetPosition(at + kMarkOffset);
}

// Tapping the current portrait again does nothing, not even a sound. A default head is skipped
// only if the record itself holds a face from 0 to 24 and no photo is waiting; otherwise its
// number may match by chance and the tap has to count.
void ChoseFamous::headImgClick(int tag) {
  const UserDocInfo& me = UserDoc().getuserInfo();
  if (tag > 1) {
    if (static_cast<std::int8_t>(tag) == chosenNumber_) return;
    chosenKind_ = kFamousHead;
  } else {
    if (me.face >= 0 && me.face <= 24 && static_cast<std::int8_t>(tag) == chosenNumber_ && !me.headAwaitsReview) return;
    chosenKind_ = kOwnHead;
  }
  PlayButtonSound();
  if (MenuItem* button = menu_->FindChildByTag<MenuItem>(tag)) MarkChoice(button->GetPosition());
  chosenNumber_ = static_cast<std::int8_t>(tag);
  // Either choice replaces a waiting photo, so tapping a head with the photo's own number still
  // differs from the opening state.
  chosenPhoto_ = false;
}

void ChoseFamous::headLockClick() {
  PlayButtonSound();
  TipDlg::showTipDlg("GoToUnlock", "KEY_GOTOUNLOCK_TXT", Tips_Type::Info);
}

// Removing the layer comes last, so no member is read after it.
void ChoseFamous::Close() {
  PlayButtonSound();
  // The kind and the photo flag count too: a photo or a social picture may carry the same number as a default head.
  if (chosenNumber_ != openingNumber_ || chosenKind_ != openingKind_ || chosenPhoto_ != openingPhoto_)
    GameData().WebChangeUserHead(chosenKind_, chosenNumber_);
  Modals().RemoveModalLayer(kTag);
}

void ChoseFamous::setViewPercent(float percent) {
  list_->SetOffset({0, head_grid::OffsetForPercent(percent, list_->GetHeight(), content_->GetHeight())});
}

void ChoseFamous::listViewScroll() {
  // The scroll callback is set before the side bar is made, so a scroll may arrive while there is
  // none.
  if (sideBar_) {
    sideBar_->setPercent(head_grid::PercentForOffset(list_->GetOffset().y, list_->GetHeight(), content_->GetHeight()));
  }
}
