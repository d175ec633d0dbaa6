/*
 * Builds the store window and keeps its header, tabs and list in step with the game data. Init
 * fills lists_ with the goods ids of each tab, lays out the header, then creates the table, which
 * draws its rows from the list of the current tab. That tab is face_: the title, the cue buttons,
 * the selected tab and the row count all follow it. When the data changes, getStoreData must
 * refill lists_ before the table reloads; reloadData does both, while ReloadInPlace redraws the
 * rows from the lists as they stand.
 */
#include "shop/store/GameStoreLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/game/BalanceLabel.h"
#include "shop/recharge/MoneyHeader.h"
#include "shop/store/StoreLinks.h"
#include "shop/store/StoreRules.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist";
constexpr float kHeaderLine = 120;  // Below the top edge.
// Also measured from the top edge. It is lower than kHeaderLine, so the list starts 20 units under
// the line of the title and balances.
constexpr float kListTop = 140;

// The buttons among these are told apart by tag in menuCallBackEx, so each value must stay
// distinct.
enum ButtonTag {
  kTitleTag = 6,
  kCoinsTag = 7,
  kGemsTag = 8,
  kBackTag = 9,
  kAddCoinsTag = 10,
  kAddGemsTag = 11,
  kBookTag = 12,
  kHelpTag = 13
};

std::string TitleKey(GAMESTOREFACE face) {
  switch (face) {
    case kStoreOffers:
      return "KEY_GAMESTORE_LIMITITLE";
    case kStoreCoinCues:
      return "KEY_GAMESTORE_COINCUETITLE";
    case kStoreGemCues:
      return "KEY_GAMESTORE_GEMSCUETITLE";
    case kStoreMyCues:
      return "KEY_CUEINFOLAYER_MYCUE";
    case kStoreTables:
      return "KEY_GAMESTORE_TABLETITLE";
    case kStoreItems:
      return "KEY_GAMESTORE_ITEMTITLE";
    default:
      return {};
  }
}

bool ShowsCueButtons(GAMESTOREFACE face) {
  return face == kStoreCoinCues || face == kStoreGemCues || face == kStoreMyCues;
}

float Top() { return DesignSize().height; }

}  // namespace

Ref<GameStoreLayer> GameStoreLayer::create(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face, bool tutorial) {
  return Create<GameStoreLayer>(std::move(tabs), face, tutorial);
}

// lastFace_ is read in the initializer list, before the body overwrites the setting with Store.
// The destructor puts the old value back, so the two must stay paired.
GameStoreLayer::GameStoreLayer(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face, bool tutorial)
    : tabs_(std::move(tabs)), face_(face), lastFace_(GameConfig::getInstance()->getlastFaceType()) {
  guide_.firstTutorial = tutorial;
  GameData().UpdataUserProp();
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::Store);
}

GameStoreLayer::~GameStoreLayer() {
  GameData().UpdataUserProp();
  GameConfig::getInstance()->setlastFaceType(lastFace_);
}

bool GameStoreLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::Slide);
  addListFile(kSheet);
  getUnLockRecord();
  guide_.upgradeTutorial = IsUpgradeTeach();
  // Needed before AddListArea, whose first Reload takes its row count from lists_. The marks taken
  // next are the baseline that OnPlayerUpdated compares against.
  getStoreData();
  shownMarks_ = MarksNow();
  Add<ColorLayer>({}, color::kBlack, DesignSize());
  AddHeader();
  After(0.3f, [this] { findRunActionBtn(); });
  AddListArea();
  beganTeach(guide_.upgradeTutorial || guide_.firstTutorial);
  // Registered last, once header_ and list_ are set, because the handlers use both.
  for (const char* name :
       {"Notification_GemResult", "Notification_SellResult", "Notification_CoinResult", "Notification_CueLvUpResult",
        "Notification_CueRiseResult", "Notification_ChangeSkinResult", "Notification_CueRepairResult",
        "Notification_LimitResult", "Notification_UserInfoUpdata", "Notification_StoreListUpdata"}) {
    AddObNotification(name);
  }
  return true;
}

void GameStoreLayer::AddHeader() {
  const float width = DesignSize().width;
  Add<NineSlice>({.at = {width / 2, Top()}, .z = 1, .anchor = anchor::kTop, .name = "RechargeLayer_Title_Bg"},
                 "RechargeLayer_Title_Bg.png", Size(width, MoneyHeader::Height()));
  auto* menu = Add<Menu>({.z = 5, .name = "TAG_MENULAYER"});
  header_.back = AddHeaderButton(*menu, "Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", kBackTag);
  header_.back->SetPosition({50, Top() - 50});
  Add<Sprite>({.at = {20, Top() - kHeaderLine}, .z = 5}, "Common_white_point.png");
  header_.title = Add<Label>({.at = {32, Top() - kHeaderLine}, .z = 5, .anchor = anchor::kLeft, .tag = kTitleTag}, "",
                             LocFont(), 22);
  AddBalances(*menu);
  // Each button's x depends on the number of tabs as well as its index, so the row is laid out
  // anew for whatever set of tabs the window was given.
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    CreateItem(tabs_[index], *menu,
               store::TabButtonX(static_cast<int>(index), static_cast<int>(tabs_.size()), width / 2));
  }
  InitFaceType();

  auto icon = Create<Sprite>("gs_atlasbt_icon.png");
  icon->SetPosition({22, 17});
  auto book = MenuItemSpriteEx::create(
      "Common_Bt_Green4_Normal.png", "Common_Bt_Green4_Press.png", "Common_Bt_Green4_Normal.png",
      [this](MenuItem& b) { menuCallBackEx(b); }, {220, 34}, Loc("KEY_GAMESTORE_CUESBOOK"), 18, color::kWhite,
      {186, 255, 0}, color::kGrey);
  book->AddChildEx(icon);
  header_.book = menu->AddChild(book, {.at = {width / 2 - 85, Top() - kHeaderLine}, .tag = kBookTag});
  // Gets no position here: updateFace places it after the title, whose width changes with the tab.
  header_.help = AddHeaderButton(*menu, "Common_markbt_normal.png", "Common_markbt_press.png", kHelpTag);
}

// The parts are created without positions, and LayOutBalances places them all.
void GameStoreLayer::AddBalances(Menu& menu) {
  header_.addGems =
      AddHeaderButton(menu, "RechargeLayer_btAdd_Normal.png", "RechargeLayer_btAdd_Press.png", kAddGemsTag);
  header_.addGems->SetName("TAG_ADDGEMMENU");
  header_.addCoins =
      AddHeaderButton(menu, "RechargeLayer_btAdd_Normal.png", "RechargeLayer_btAdd_Press.png", kAddCoinsTag);
  header_.addCoins->SetName("TAG_ADDCOINMENU");
  const Placement right{.z = 5, .anchor = anchor::kRight};
  header_.gems = Add<Label>({.z = 5, .anchor = anchor::kRight, .tag = kGemsTag}, "0", kNumberFont, 18);
  header_.coins = Add<Label>({.z = 5, .anchor = anchor::kRight, .tag = kCoinsTag}, "0", kNumberFont, 18);
  header_.gemIcon = Add<Sprite>(right, "Common_Gem_Icon.png");
  header_.coinIcon = Add<Sprite>(right, "Common_Coin_Icon.png");
  // A figure's width changes with its digits, so the whole line is laid out again with it.
  // LayOutBalances dereferences all six parts, so they are created before it is handed over here.
  balance::Follow(*header_.gems, balance::Figure::Gems, [this] { LayOutBalances(); });
  balance::Follow(*header_.coins, balance::Figure::Coins, [this] { LayOutBalances(); });
}

// From the right edge leftwards, each part beside the last.
void GameStoreLayer::LayOutBalances() {
  constexpr float kGap = 6, kGroupGap = 24;
  const float y = Top() - kHeaderLine;
  float x = DesignSize().width - 10;
  // x is the right edge still free, and the anchor term turns it into the node's own position.
  // With x at 630, a node 40 wide and anchored at 0.5 goes to 610, one anchored at 1 goes to 630,
  // and with a gap of 6 the next right edge is 584.
  const auto place = [&](Node& node, float gap) {
    const float width = node.GetWidth() * node.GetScale();
    node.SetPosition({x - width * (1 - node.GetAnchor().x), y});
    x -= width + gap;
  };
  place(*header_.addGems, kGap);
  place(*header_.gems, kGap);
  // The wider gap parts the gem group from the coin group.
  place(*header_.gemIcon, kGroupGap);
  place(*header_.addCoins, kGap);
  place(*header_.coins, kGap);
  place(*header_.coinIcon, 0);
}

MenuItem* GameStoreLayer::AddHeaderButton(Menu& menu, std::string_view normal, std::string_view pressed, int tag) {
  return menu.Add<MenuItem>({.tag = tag}, normal, pressed, normal,
                            [this](MenuItem& button) { menuCallBackEx(button); });
}

void GameStoreLayer::AddListArea() {
  const Size size(DesignSize().width, Top() - kListTop);
  listBackground_ = Add<NineSlice>({.at = {0, 0}, .z = 1, .anchor = anchor::kBottomLeft}, "Common_Gray_Bg.png", size);
  setMenuSelect();
  SaveCueData();
  updateFace();
  // list_ is null until this line, which is why reloadData, ReloadInPlace and getContentOffset
  // test it. With a design height of 640 the list is 500 high.
  list_ = Add<TableView>({.at = {0, 0}, .z = 2, .anchor = anchor::kBottomLeft, .name = "GameStoreList"}, this, size);
  list_->Reload();
}

void GameStoreLayer::menuCallBackEx(MenuItem& button) {
  PlayButtonSound();
  switch (button.GetTag()) {
    case kBackTag:
      // The tutorial is notified and its pointers are removed before the window closes.
      if (guide_.firstTutorial) PushNotification("TEATCH_6", Value(""));
      finshTeach();
      RemoveChildByName("BACK_TEACH_ROUND");
      RemoveChildByName("BACK_TEACH_HEAD");
      CloseWindow();
      break;
    case kAddCoinsTag:
    case kAddGemsTag:
      if (auto* recharge = Port<RechargePort>::Get()) {
        // False leaves out the toast about lacking money, as the player asked for this window
        // directly.
        recharge->ShowRechargeLayer(button.GetTag() == kAddCoinsTag ? RechargeType::Coins : RechargeType::Gems, false);
      }
      break;
    case kBookTag:
      store::OpenCueBook();
      break;
    case kHelpTag:
      OpenHelp();
      break;
    default:
      break;
  }
}

void GameStoreLayer::OpenHelp() const { CommonHelpLayer::showHelpLayer("qiuganshuxing", 620, 75); }

void GameStoreLayer::updateFace() {
  // A face outside this range has no title key, so the title keeps its last text.
  if (face_ >= kStoreOffers && face_ <= store::kLastFace) header_.title->SetText(Loc(TitleKey(face_)));
  header_.book->SetVisible(ShowsCueButtons(face_));
  header_.help->SetVisible(ShowsCueButtons(face_));
  header_.coins->SetText(balance::Shown(balance::Figure::Coins));
  header_.gems->SetText(balance::Shown(balance::Figure::Gems));
  // Must come after both texts are set, as it measures the labels.
  LayOutBalances();
  const Label& title = *header_.title;
  // The title is anchored at its left, so its x plus its width is its right end. A title at 32
  // that is 100 wide, with a button 40 wide, puts the button's centre at 32 + 100 + 20 + 20 = 172.
  header_.help->SetPosition({title.GetX() + title.GetWidth() + 20 + header_.help->GetWidth() / 2, title.GetY()});
}

void GameStoreLayer::setMenuSelect() {
  for (const auto& [tab, button] : tabButtons_) {
    // Buttons already in the right state are left untouched.
    if (button->IsSelected() != (tab == face_)) button->SetSelected(tab == face_);
  }
}

// Rebuilds from nothing, and only for the tabs this window was given; other goods get no entry in
// lists_. It leaves the table alone, so the caller has to reload it.
void GameStoreLayer::getStoreData() {
  lists_.clear();
  const auto& lists = GameData().GetStoreLists();
  const store::Catalogue catalogue = [](int id) { return GameData().GetPropInfo(id); };
  const int level = JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience);
  for (const GAMESTOREFACE tab : tabs_) {
    std::vector<int>& list = lists_[tab];
    switch (tab) {
      case kStoreOffers:
        list.assign(lists.offers.begin(), lists.offers.end());
        break;
      case kStoreCoinCues:
        list = store::OrderShopCues(lists.coinCues, level, catalogue);
        break;
      case kStoreGemCues:
        list = store::OrderShopCues(lists.gemCues, level, catalogue);
        break;
      case kStoreMyCues: {
        list = store::OrderOwnCues(UserDoc().GetUserCueList(), catalogue);
        const auto kinded = std::ranges::find_if(list, [](int cue) {
          const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
          return record && record->grade != 0;
        });
        // The search only asks whether the player has some cue with a non-zero grade. The cue
        // pointed at is the first in the list, not the one found, and only while it is not in use.
        if (kinded != list.end() && UserDoc().GetCurEquipProp(PropItemType::Cue, true) != list.front()) {
          guide_.pointedCue = list.front();
        }
        break;
      }
      case kStoreTables:
        list = store::OrderTables(lists.tables, catalogue);
        // Added after the sorting, so the free table is always last and this list is never empty.
        list.push_back(prop::kFreeTable);
        break;
      case kStoreItems:
        list = lists.items;
        break;
      default:
        // Naming the tab in lists_ above created an empty entry. Removing it keeps a missing entry
        // meaning that the tab has no list.
        lists_.erase(tab);
        break;
    }
  }
}

// Sums the rows of the current lists_, not those the table last drew. list_ must not be null.
float GameStoreLayer::ContentHeight() {
  float height = 0;
  for (int index = 0; index < RowCount(*list_); ++index) height += RowSize(*list_, index).height;
  return height;
}

void GameStoreLayer::reloadData() {
  updateFace();
  getStoreData();
  // The header and lists are refreshed even when there is no table or no list for this tab to
  // redraw.
  if (!lists_.contains(face_) || !list_) return;
  const float content = ContentHeight();
  // Read before Reload, while the table still has the player's scroll position. The minimum offset
  // is read afterwards, because it has to belong to the new rows.
  const Vec2 kept = list_->GetOffset();
  list_->Reload();
  list_->SetOffset(store::OffsetAfterReload(kept, list_->GetMinOffset().y, content, list_->GetHeight()));
}

// Puts the old offset back unadjusted, so it suits changes that leave the listed ids as they are.
// Use reloadData when goods may come or go.
void GameStoreLayer::ReloadInPlace() {
  if (!list_) return;
  const Vec2 kept = list_->GetOffset();
  list_->Reload();
  list_->SetOffset(kept);
}

int GameStoreLayer::getUseCueId() const {
  // Reads the player's cues directly because lists_ has them only when kStoreMyCues is among the
  // tabs.
  const auto cues = store::OrderOwnCues(UserDoc().GetUserCueList(), [](int id) { return GameData().GetPropInfo(id); });
  return cues.empty() ? prop::kFreeCue : cues.front();
}

// Searches the current tab only. In a list of 12, 71, 30 the id 71 gives 1; an id that is not
// there, or a tab without a list, gives -1.
int GameStoreLayer::getCueIndxById(int id) const {
  const auto list = lists_.find(face_);
  if (list == lists_.end()) return -1;
  const auto found = std::ranges::find(list->second, id);
  return found == list->second.end() ? -1 : static_cast<int>(found - list->second.begin());
}

Vec2 GameStoreLayer::getContentOffset(int id) {
  const int index = getCueIndxById(id);
  if (!list_ || index < 0) return {};
  float fromRow = 0;
  // Adds up the heights from the wanted row to the end, that row included. With rows of 100, 150
  // and 120, index 1 gives 270.
  for (int row = index; row < RowCount(*list_); ++row) fromRow += RowSize(*list_, row).height;
  return store::OffsetBringingRowToTop(list_->GetHeight(), list_->GetMinOffset().y, fromRow);
}

int GameStoreLayer::RowCount(TableView& /*table*/) {
  const auto list = lists_.find(face_);
  // A tab without a list shows as an empty table.
  return list == lists_.end() ? 0 : static_cast<int>(list->second.size());
}
