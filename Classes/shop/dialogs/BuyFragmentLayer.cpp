/*
 * Shows a purchase window for one item, with buttons that change the count, and sends the order
 * when the player confirms. The currency follows from the item's record: gems if it has a gem
 * price, otherwise coins. The count is the state that the buttons change, and updateData redraws
 * prices, count and the total row from it after each step. Buy works the total out again from the
 * record, then either offers a recharge or sends the request under a wait dialog.
 */
#include "shop/dialogs/BuyFragmentLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr Size kSize{520, 495};
// These names are how menuCallBack tells the buttons apart, so they are more than labels.
constexpr char kSub[] = "BTN_TAG_SUB";
constexpr char kAdd[] = "BTN_TAG_ADD";
constexpr char kCancel[] = "BTN_TAG_CANCEL";
constexpr char kOk[] = "BTN_TAG_OK";

// Amounts below 0 are shown as 0, since the cast to unsigned would make them enormous.
std::string Money(std::int64_t amount) {
  return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)), " ");
}

}  // namespace

Ref<BuyFragmentLayer> BuyFragmentLayer::create(int propId, int count) {
  return Create<BuyFragmentLayer>(propId, count);
}

bool BuyFragmentLayer::Init() {
  if (!GSModalLayer::Init()) return false;
  setModelSize(kSize);
  setSecBgSize({473, 121});
  SetTitle("KEY_GAMESTORE_BTTITLE_BUY");
  // Must exist before AddCounter and AddButtons, which put their items into it.
  menu_ = Background().Add<Menu>({.z = 5});
  AddItem();
  AddCounter();
  AddTotal();
  AddButtons();
  // Comes after all four Add steps because it writes to the labels and icons they create.
  updateData();
  SetName(kName);
  return true;
}

// A gem price wins even when the record also has a coin price. A missing record counts as coins,
// but updateData and Buy return before using that answer.
bool BuyFragmentLayer::SoldForGems() const {
  const PropTypeInfoEX* record = GameData().GetPropInfo(propId_);
  return record && record->gemPrice > 0;
}

void BuyFragmentLayer::AddItem() {
  auto* picture =
      Background().Add<Sprite>({.at = {30, 355}, .z = 1, .anchor = anchor::kLeft}, JxTool::GetPropResFileName(propId_));
  // Name and price start 15 to the right of the picture, so a picture 80 wide puts them at x =
  // 125.
  const float right = 30 + picture->GetWidth() + 15;
  Background().Add<Label>({.at = {right, 380}, .z = 1, .anchor = anchor::kLeft, .name = "BuyItemName"},
                          JxTool::GetPropShowName(propId_), TextStyle{.font = LocFont(), .size = 25});
  unitIcon_ = Background().Add<Sprite>({.at = {right, 335}, .z = 1, .anchor = anchor::kLeft}, "Common_Coin_Icon.png");
  unitPrice_ = Background().Add<Label>(
      {.at = {right + unitIcon_->GetWidth() + 5, 335}, .z = 1, .anchor = anchor::kLeft, .name = "BuyItemUnit"}, "",
      TextStyle{.font = kNumberFont, .size = 26});
}

void BuyFragmentLayer::AddCounter() {
  NineSlice& inner = InnerBackground();
  inner.Add<Label>({.at = {10, 115}, .z = 1, .anchor = anchor::kTopLeft}, Loc("KEY_SALEFRAGMENT_COUNTTITLE"),
                   TextStyle{.font = LocFont(), .size = 22});
  // The row hangs 20 below the inner background's position, so that panel must have its size and
  // place before this runs. The two buttons stand 130 to either side of the number's well, which
  // is 180 wide.
  const Vec2 row = inner.GetPosition() - Vec2(0, 20);
  menu_->Add<MenuItem>({.at = row - Vec2(130, 0), .name = kSub}, "gs_atbbt_subnm.png", "gs_atbbt_subpr.png",
                       [this](MenuItem& b) { menuCallBack(b); });
  menu_->Add<MenuItem>({.at = row + Vec2(130, 0), .name = kAdd}, "gs_atbbt_addnm.png", "gs_atbbt_addpr.png",
                       [this](MenuItem& b) { menuCallBack(b); });
  auto* well = Background().Add<NineSlice>({.at = row, .z = 1}, "Common_Gray.png", Size(180, 50));
  number_ = well->Add<Label>({.at = well->GetContentCenter(), .name = "BuyItemCount"}, "",
                             TextStyle{.font = kNumberFont, .size = 26});
}

// No positions are given here: the width of the total changes with the count, so updateData places
// the row each time.
void BuyFragmentLayer::AddTotal() {
  priceTitle_ = Background().Add<Label>({.z = 1, .anchor = anchor::kLeft}, Loc("KEY_SALEFRAGMENT_PRICETITLE"),
                                        TextStyle{.font = LocFont(), .size = 22});
  totalIcon_ = Background().Add<Sprite>({.z = 1, .anchor = anchor::kLeft}, "Common_Coin_Icon.png");
  total_ = Background().Add<Label>({.z = 1, .anchor = anchor::kLeft, .name = "BuyItemTotal"}, "",
                                   TextStyle{.font = kNumberFont, .size = 26});
}

void BuyFragmentLayer::AddButtons() {
  const auto handler = [this](MenuItem& b) { menuCallBack(b); };
  menu_->AddChild(
      MenuItemSpriteEx::create("Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png",
                               "Common_Bt_Green2_Normal.png", handler, {190, 90}, Loc("KEY_MSGBOX_CANCLE"), 26),
      {.at = {145, 65}, .name = kCancel});
  menu_->AddChild(
      MenuItemSpriteEx::create("Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png",
                               "Common_Bt_Yellow2_Normal.png", handler, {190, 90}, Loc("KEY_MSGBOX_OK"), 26),
      {.at = {380, 65}, .name = kOk});
}

void BuyFragmentLayer::updateData() {
  const PropTypeInfoEX* record = GameData().GetPropInfo(propId_);
  if (!record) return;
  const bool gems = SoldForGems();
  const std::string icon = gems ? "Common_Gem_Icon.png" : "Common_Coin_Icon.png";
  unitIcon_->SetPicture(icon);
  totalIcon_->SetPicture(icon);
  // The 64-bit unit price makes the product with count_ below 64-bit as well.
  const std::int64_t unit = gems ? record->gemPrice : record->coinPrice;
  unitPrice_->SetText(Money(unit));
  total_->SetText(Money(unit * count_));
  number_->SetText(FormatText("%d", count_));
  constexpr float kGap = 6, kRowY = 150;
  const float width = priceTitle_->GetWidth() + kGap + totalIcon_->GetWidth() + kGap + total_->GetWidth();
  // Centres title, icon and total on the window. With widths of 100, 30 and 90 and two gaps of 6
  // the row is 232 wide, so the parts start at 144, 250 and 286 and end at 376. The total's text
  // must be set before this, or the old width would be measured.
  float x = kSize.width / 2 - width / 2;
  for (Node* part : std::initializer_list<Node*>{priceTitle_, totalIcon_, total_}) {
    part->SetPosition({x, kRowY});
    x += part->GetWidth() + kGap;
  }
}

// Closed: the buttons still under the finger while it leaves buy nothing.
void BuyFragmentLayer::menuCallBack(MenuItem& button) {
  if (IsHiding()) return;
  PlayButtonSound();
  const std::string& name = button.GetName();
  if (name == kSub) {
    // The count never drops below 1, so an order for nothing cannot be made.
    count_ = std::max(count_ - 1, 1);
    updateData();
  } else if (name == kAdd) {
    ++count_;
    updateData();
  } else if (name == kCancel) {
    CloseWindow();
  } else if (name == kOk) {
    Buy();
  }
}

void BuyFragmentLayer::Buy() {
  const PropTypeInfoEX* record = GameData().GetPropInfo(propId_);
  if (!record) return;
  const bool gems = SoldForGems();
  // The price is widened before the multiplication: 30000 times 100000 is 3,000,000,000, more than
  // a 32-bit int can hold.
  const std::int64_t total = static_cast<std::int64_t>(gems ? record->gemPrice : record->coinPrice) * count_;
  const std::int64_t owned = gems ? UserDoc().GetUserPropCount(prop::kGems) : UserDoc().getuserInfo().coins;
  // Owning exactly the total is enough. A shortfall ends the purchase here even when no recharge
  // port is registered, and the window stays open with its count.
  if (owned < total) {
    if (auto* recharge = Port<RechargePort>::Get()) {
      recharge->ShowRechargeLayer(gems ? RechargeType::Gems : RechargeType::Coins, true);
    }
    return;
  }
  // The last argument is true for payment in coins. If the request cannot be sent, the failure tip
  // appears at once instead of the wait dialog.
  if (GameData().ServerBuyProp(propId_, count_, !gems)) {
    LoadDlg::ShowLoadDlg(
        "MODEAL_TAG_LOAD_BUYPROP", "KEY_TIP_BUY_ING", 10, [] { timeOut(); }, 5);
  } else {
    timeOut();
  }
}

// Shared by the refused request and the wait dialog's callback. It uses nothing of the window, so
// it works after the window has closed.
void BuyFragmentLayer::timeOut() { TipDlg::showTipDlg("MODEAL_TAG_TIP_BUYFAIL", "KEY_TIP_BUY_FAIL", Tips_Type::Info); }
