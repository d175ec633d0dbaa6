/*
 * Shows the window that sells coin or gem packs, one list at a time. type_ chooses the list:
 * setMenuState redraws the tabs, refills packs_ through getPropList and reloads the table, which
 * builds its rows from packs_. When no packs are known yet, the list comes later by notification
 * and is read again for the type then chosen. A buy button carries its row index in its tag, which
 * leads through buyCallBack to PayGameProp. Payment results also come back as notifications, which
 * refresh the balances and the rows.
 */
#include "shop/recharge/RechargeLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "shop/recharge/MoneyHeader.h"

using namespace engine;

namespace {

// The first three go to MoneyHeader as its tags and come back through its callback, so header
// buttons, tabs and the like button all end in menuCallBack and their values must stay distinct.
enum Tag { kBack = 0, kCoinPlus = 1, kGemPlus = 2, kCoinTab = 3, kGemTab = 4, kLike = 5, kListTitle = 6 };

constexpr char kSheet[] = "NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist";
constexpr char kPayItemSuccess[] = "Pay_Item_Success";
constexpr char kUserInfoUpdate[] = "Notification_UserInfoUpdata";
constexpr char kPayListArrived[] = "LAYERMSG_GETPAYLIST";
// The list leaves this much free at the top: the title bar takes 100 and the list's own title line
// is centred at 115, between the bar and the first row.
constexpr float kListTop = 140;
constexpr float kTimeOut = 10;
constexpr int kShowDelayTenths = 5;
constexpr Vec2 kLikeOffset{190, -50};
constexpr Size kLikeSize{230, 90};
constexpr Vec2 kNativeLikeOffset{180, -50};
constexpr Size kNativeLikeSize{240, 90};
// Used twice in a row of the list: for the drawn box behind the price and for the buy button,
// which keeps the two equal in size.
constexpr Size kPriceBox{160, 100};
constexpr Color kPriceFill{11, 11, 11}, kPriceBorder{45, 45, 45}, kBadgeOutline{107, 2, 0, 255};
struct TabPictures {
  std::string_view normal, selected;
};
// In the order of the tabs: coins at 0, gems at 1.
constexpr std::array<TabPictures, 2> kTabPictures = {
    {{"RechargeLayer_btCoin_Noraml.png", "RechargeLayer_btCoin_Press.png"},
     {"RechargeLayer_btGem_Noraml.png", "RechargeLayer_btGem_Press.png"}}};

// Any type other than coins gives the gem packs.
GameMoneyType PackType(RECHARGETYPE type) {
  return type == RECHARGETYPE_COIN ? GameMoneyType::Coins : GameMoneyType::Gems;
}

Node& ScaleToWidth(Node& node, float width) {
  // A node without width is left unscaled, which avoids a division by zero. A picture 240 wide
  // asked to be 120 gets the scale 0.5.
  if (node.GetWidth() > 0) node.SetScale(width / node.GetWidth());
  return node;
}

}  // namespace

void RechargeLayer::ShowRechargeLayer(RECHARGETYPE type, bool lacking) {
  // A window already open under this tag is taken out first, so the new one starts on the type
  // asked for now.
  ModalManager::getInstance()->DelModalLayer(kTag);
  ModalManager::getInstance()->AddModalLayer(create(type), kTag);
  // The tip about the missing currency is added after the window and names the same currency as
  // the list behind it.
  if (!lacking) return;
  TipDlg::showTipDlg("MODE_TAG_RECHAGENOTFULL",
                     type == RECHARGETYPE_COIN ? "KEY_RECHAGER_COINNOTFULL" : "KEY_RECHAGER_GEMSNOTFULL",
                     Tips_Type::Info);
}

Ref<RechargeLayer> RechargeLayer::create(RECHARGETYPE type) { return Create<RechargeLayer>(type); }

RechargeLayer::RechargeLayer(RECHARGETYPE type) : type_(type) {
  SetLayerType(LayerAppearType::Slide);
  GameData().UpdataUserProp();
}

RechargeLayer::~RechargeLayer() { GameData().UpdataUserProp(); }

bool RechargeLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  addListFile(kSheet);
  // Comes before the table is created, because the table takes its row count from packs_.
  getPropList();
  Add<ColorLayer>({}, color::kBlack);

  const Size design = DesignSize();
  const Size list(design.width, design.height - kListTop);
  Add<NineSlice>({.anchor = anchor::kBottomLeft}, "Common_Gray_Bg.png", list);
  table_ = Add<TableView>({.anchor = anchor::kBottomLeft, .name = "RechargeLayer_List"}, this, list);
  AddTitleBar();
  AddLikeButton();
  // Needs the table, the tabs and the title label, so it comes after the calls that create them.
  setMenuState();
  SetName("Modal_RechargeLayer");
  for (const char* name : {kPayItemSuccess, kUserInfoUpdate, kPayListArrived}) AddObNotification(name);
  return true;
}

void RechargeLayer::AddTitleBar() {
  // Build creates the menu that the tabs are added to below, so it has to come first.
  header_.Build(*this, {kBack, kCoinPlus, kGemPlus}, [this](int tag) { menuCallBack(tag); });
  Menu* menu = header_.GetMenu();
  const Size design = DesignSize();
  const float y = design.height - MoneyHeader::Height() / 2;
  for (int index = 0; index < 2; ++index) {
    const TabPictures& pictures = kTabPictures[static_cast<std::size_t>(index)];
    const int tag = index == 0 ? kCoinTab : kGemTab;
    auto tab =
        MenuItemSpriteEx::create(pictures.normal, pictures.selected, "", [this, tag](MenuItem&) { menuCallBack(tag); });
    // The coin tab is at 362 and the gem tab at 476. The order of adding matters: setMenuState
    // compares a tab's place in tabs_ with type_.
    tabs_.push_back(menu->AddChild(tab, {.at = {362 + 114 * static_cast<float>(index), y},
                                         .name = index == 0 ? "RechargeLayer_btCoin" : "RechargeLayer_btGem",
                                         .tag = tag}));
  }
  const float listY = design.height - 115;
  Add<Sprite>({.at = {20, listY}, .z = 1}, "Common_white_point.png");
  title_ = Add<Label>({.at = {35, listY}, .z = 1, .anchor = anchor::kLeft, .tag = kListTitle}, "", LocFont(), 22);
}

void RechargeLayer::AddLikeButton() {
  // Without the web page there is no button here; ShowLayerUp then shows the platform's own one
  // for the coin list.
  if (!GameConfig::getInstance()->bHaveLikeWeb()) return;
  const Vec2 at = DesignSize().At(anchor::kTopLeft) + kLikeOffset;
  auto like = MenuItemSpriteEx::create(
      "Common_Bt_Blue1_Normal.png", "Common_Bt_Blue1_Press.png", "", [this](MenuItem&) { menuCallBack(kLike); },
      kLikeSize);
  like->AddChildEx(Create<Sprite>("Common_Coin_Icon.png"));
  // back() is taken to be the child just added, so each position has to be set before the next
  // AddChildEx.
  like->GetChildren().back()->SetPosition({kLikeSize.width - 34, kLikeSize.height / 2});
  like->AddChildEx(
      Create<Label>(Loc("KEY_REAHARGE_FACEBOOKLIKE"), TextStyle{.font = LocFont(),
                                                                .size = 18,
                                                                .shadow = {color::kBlack.WithAlpha(150), {0, -2}},
                                                                .align = Align::Center,
                                                                .verticalAlign = VerticalAlign::Center,
                                                                .box = {kLikeSize.width - 80, kLikeSize.height - 20}}));
  like->GetChildren().back()->SetPosition({(kLikeSize.width - 50) / 2, kLikeSize.height / 2});
  Add<Menu>({.z = 1})->AddChild(like, {.at = at, .name = "RechargeLayer_Like", .tag = kLike});
}

void RechargeLayer::UpdateMoney() { header_.Update(); }

void RechargeLayer::getPropList() {
  // Replaces the old list even when the new one is empty, so packs of the other currency do not
  // stay on screen.
  packs_ = GameData().GetPayList(PackType(type_));
  // The loading dialog appears only when there are no packs and WebGetPayInfo returns false. It is
  // closed under the same tag when the list arrives.
  if (!packs_.empty() || GameData().WebGetPayInfo()) return;
  LoadDlg::ShowLoadDlg(kPayListLoadTag, "KEY_LOADING_PAYLIST", kTimeOut, WhileAlive(this, [this] { timeOut(); }),
                       kShowDelayTenths);
}

void RechargeLayer::setMenuState() {
  if (tabs_.empty() || (type_ != RECHARGETYPE_COIN && type_ != RECHARGETYPE_GEM)) return;
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    // Relies on the values of RECHARGETYPE: coins must be 0 and gems 1, like the tabs and their
    // pictures.
    const bool selected = static_cast<int>(index) == type_;
    const TabPictures& pictures = kTabPictures[index];
    // Only the picture of the normal state changes: the chosen tab shows its pressed picture while
    // at rest.
    tabs_[index]->SetImage(MenuItem::State::Normal, Create<NineSlice>(selected ? pictures.selected : pictures.normal));
  }
  getPropList();
  table_->Reload();
  title_->SetText(Loc(type_ == RECHARGETYPE_COIN ? "KEY_RECHARGE_COINTITLE" : "KEY_RECHARGE_GEMTITLE"));
}

// Closed: the buttons still under the finger while it leaves start no payment and open nothing.
void RechargeLayer::menuCallBack(int tag) {
  if (IsHiding()) return;
  PlayButtonSound();
  switch (tag) {
    case kBack:
      return ModalManager::getInstance()->RemoveModalLayer(GetName());
    // A plus button does the same as the tab of its currency: the window stays open and changes
    // its list.
    case kCoinPlus:
    case kCoinTab:
      type_ = RECHARGETYPE_COIN;
      return setMenuState();
    case kGemPlus:
    case kGemTab:
      type_ = RECHARGETYPE_GEM;
      return setMenuState();
    case kLike:
      return GameConfig::getInstance()->ShowLikeWeb();
    default:
      return;
  }
}

void RechargeLayer::buyCallBack(MenuItem& button) {
  if (IsHiding()) return;
  PlayButtonSound();
  // Reverses the tag set in BuildRow, kBuyTagBase plus the row's index.
  PayGameProp(button.GetTag() - kBuyTagBase);
}

void RechargeLayer::PayGameProp(int index) {
  // An index outside the present list starts no payment and shows no tip.
  if (index < 0 || index >= static_cast<int>(packs_.size())) return;
  // False means that the purchase was not started, and the player is told at once. Success is not
  // handled here but arrives as kPayItemSuccess.
  if (!GameData().PayGameCurrency(packs_[static_cast<std::size_t>(index)])) {
    TipDlg::showTipDlg("MODE_TAG_RECHARGETIP", "KEY_RECHAGEGEM_PURCHASEEERR", Tips_Type::Info);
  }
}

void RechargeLayer::timeOut() {
  TipDlg::showTipDlg("MODE_TAG_RECHARGELIST", "KEY_RECHAGEGEM_CONNECTERR", Tips_Type::Info);
}

void RechargeLayer::OnNotification(const std::string& name, const Value& /*value*/) {
  if (name == kUserInfoUpdate) return UpdateMoney();
  if (name == kPayItemSuccess) {
    UpdateMoney();
    return table_->ReloadInPlace();
  }
  if (name == kPayListArrived) {
    ModalManager::getInstance()->RemoveModalLayer(kPayListLoadTag);
    // Read for the type chosen now, not the one chosen when the request was made, so a change of
    // tab during the wait still ends with the right list.
    packs_ = GameData().GetPayList(PackType(type_));
    table_->Reload();
  }
}

void RechargeLayer::ShowLayerUp() {
  // The opposite of the condition in AddLikeButton, so the two like buttons do not appear
  // together. The gem list gets no native one.
  if (type_ == RECHARGETYPE_GEM || GameConfig::getInstance()->bHaveLikeWeb()) return;
  Utility::ShowLikeButton(true, DesignSize().At(anchor::kTopLeft) + kNativeLikeOffset, kNativeLikeSize);
}

void RechargeLayer::HideLayerEnterCallBack() {
  if (type_ == RECHARGETYPE_GEM || GameConfig::getInstance()->bHaveLikeWeb()) return;
  Utility::ShowLikeButton(false, {}, {});
}

// The table counts packs_ directly, so whoever replaces the list has to reload the table
// afterwards, or its rows no longer match.
int RechargeLayer::RowCount(TableView& /*table*/) { return static_cast<int>(packs_.size()); }

Size RechargeLayer::RowSize(TableView& /*table*/, int /*index*/) { return {DesignSize().width, kRowHeight}; }

Ref<TableRow> RechargeLayer::MakeRow(TableView& table, int index) {
  // Rows are not refilled for another index: name, tag and content are fixed when BuildRow makes
  // them. A row the table still holds for this index is handed back as it is.
  table.DropSpareRows();
  if (TableRow* existing = table.GetRow(index)) return Ref<TableRow>(existing);
  return BuildRow(index);
}

Ref<TableRow> RechargeLayer::BuildRow(int index) const {
  const PayItemInfo& pack = packs_[static_cast<std::size_t>(index)];
  const Size rowSize(DesignSize().width, kRowHeight);
  auto row = Create<TableRow>();
  row->SetName(FormatText("RechargeLayer_Row_%d", index));
  auto* cell = row->Add<NineSlice>({.at = rowSize.Center()}, "RechargeLayer_Cell_Bg.png");
  cell->SetContentSize({rowSize.width - 10, cell->GetHeight() - 5});
  // Read after the resize above, because everything below is placed from the final size. On a
  // screen 1136 wide the cell is 1126 wide, the badge is centred at 726, the price box starts at
  // 806 and the buy button is centred at 1040.
  const Size bg = cell->GetContentSize();

  auto* bar = cell->Add<Sprite>({.anchor = anchor::kLeft}, "Cell_Bg_Bar.png");
  bar->SetPosition({3, bg.height - bar->GetHeight() / 2 - 2});
  bar->Add<Label>({.at = {120, bar->GetHeight() / 2}, .anchor = anchor::kLeft}, Loc(pack.nameKey), LocFont(), 22);
  ScaleToWidth(*cell->Add<Sprite>({.at = {68, bg.height / 2}, .z = 1}, pack.icon), 120);

  cell->Add<Sprite>({.at = {140, 60}, .z = 1},
                    type_ == RECHARGETYPE_COIN ? "Common_Coin_Icon.png" : "Common_Gem_Icon.png");
  cell->Add<Label>({.at = {162, 60}, .z = 1, .anchor = anchor::kLeft, .name = "RechargeLayer_Amount"},
                   JxTool::MoneyToString(pack.amount, " "),
                   TextStyle{.font = kNumberFont, .size = 30, .color = color::kYellow});

  auto* badge =
      cell->Add<Sprite>({.at = {bg.width - 400, bg.height / 2}, .z = 1, .name = "Shop_Sale_Bg"}, "Shop_Sale_Bg.png");
  // The badge is built for every pack and hidden at a bonus of 0. A bonus of 20 reads "20%" with
  // the caption below it.
  badge->SetVisible(pack.bonusPercent != 0);
  const TextStyle badgeText{.font = LocFont(), .size = 21, .outline = {kBadgeOutline, 2}};
  badge->Add<Label>({.at = badge->GetContentCenter() + Vec2(0, 9)}, FormatText("%d%%", pack.bonusPercent), badgeText);
  // A copy, so the smaller size applies to the caption alone and the outline stays the same.
  TextStyle discount = badgeText;
  discount.size = 16;
  badge->Add<Label>({.at = badge->GetContentCenter() + Vec2(0, -13)}, Loc("KEY_GAMESTORE_DISCOUNT"), discount);

  const Vec2 boxCorner(bg.width - 320, 10);
  auto* box = cell->Add<DrawNode>({.z = 1});
  box->DrawRect({boxCorner, kPriceBox}, kPriceFill, 2, kPriceBorder);
  // Centred on the drawn box, whose corner is its bottom left. The text gets 150 of the 160
  // points, which leaves 5 free on each side.
  cell->Add<Label>({.at = boxCorner + kPriceBox.Center(), .z = 2, .name = "RechargeLayer_Price"},
                   FormatText("%s %s", pack.currency, pack.price),
                   TextStyle{.font = LocFont(),
                             .size = 25,
                             .color = color::kYellow,
                             .align = Align::Center,
                             .box = {kPriceBox.width - 10, 0}});

  const int tag = kBuyTagBase + index;
  auto buy = MenuItemSpriteEx::create(
      "Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png", "",
      [self = const_cast<RechargeLayer*>(this)](MenuItem& button) { self->buyCallBack(button); }, kPriceBox,
      Loc("KEY_GAMESTORE_BTTITLE_BUY"), 25);
  auto menu = MenuEx::create(buy);
  menu->setEventNode(table_);
  menu->setMoveEnable(false);
  cell->AddChild(menu, {.z = 2});
  buy->SetPosition({bg.width - kPriceBox.width / 2 - 6, bg.height / 2});
  buy->SetTag(tag);
  buy->SetName(FormatText("RechargeLayer_Buy_%d", index));
  return row;
}
