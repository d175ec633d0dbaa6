/*
 * Lays out a rental dialog with four period boxes, the item and a buy button, then sends the
 * chosen rental to the server. A tap on a box goes through setCheckState, which stores period_ and
 * has ShowPrice refresh both price labels; Buy charges by that same period_, so what is shown and
 * what is bought stay in step. The item's record is looked up again at each use, and each place
 * that reads it copes with a missing one.
 */
#include "shop/dialogs/GSBuyModel.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "shop/effects/CueEffect.h"
#include "shop/store/StoreLinks.h"
#include "shop/store/StoreRules.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr Size kSize{520, 490};
constexpr Size kButtonSize{220, 100};
constexpr Color kPeriodBlue{136, 189, 239};
constexpr char kBuyName[] = "BTN_TAG_BUY";
constexpr char kInfoName[] = "BTN_TAG_INFO";
constexpr char kMarkName[] = "CheckBoxBg";

const PropTypeInfoEX* Record(int id) { return GameData().GetPropInfo(id); }

}  // namespace

Ref<GSBuyModel> GSBuyModel::create(int propId, GAMESTOREFACE face) { return Create<GSBuyModel>(propId, face); }

bool GSBuyModel::Init() {
  if (!GSModalLayer::Init()) return false;
  setModelSize(kSize);
  InnerBackground().SetVisible(false);
  SetTitle("KEY_GAMESTORE_BTTITLE_BUY");
  menu_ = Background().Add<Menu>({.z = 5});
  AddPeriods();
  AddProp();
  AddBuyButton();
  // This has to come last: ShowPrice writes through perDay_, price_ and priceIcon_, which are null
  // until AddProp and AddBuyButton have run.
  setCheckState(kFirstBoxTag);
  return true;
}

std::string GSBuyModel::CurrencyIcon() const {
  return face_ == kStoreCoinCues ? "Common_Coin_Icon.png" : "Common_Gem_Icon.png";
}

void GSBuyModel::AddPeriods() {
  Background().Add<NineSlice>({.at = {kSize.width / 2, kSize.height / 2 - 30}}, "Common_Gray_Bg.png", Size(470, 130));
  // The places follow the order of kRentPeriods, row by row: index 2 stands at the left of the
  // lower row.
  constexpr Vec2 kPlaces[] = {{55, 245}, {285, 245}, {55, 185}, {285, 185}};
  for (int index = 0; index < 4; ++index) {
    auto box = Create<Node>();
    auto* well = box->Add<Sprite>({.anchor = anchor::kLeft}, "tp_single_bg.png");
    const float height = well->GetHeight();
    // The extra 100 points make room for the label to the right of the well.
    box->SetContentSize({well->GetWidth() + 100, height});
    well->SetPosition({0, height / 2});
    auto* mark = box->Add<Sprite>({.at = {0, height / 2}, .z = 1, .anchor = anchor::kLeft, .name = kMarkName},
                                  "gs_singlebt_pr.png");
    box->Add<Label>({.at = {mark->GetWidth() + 5, height / 2}, .z = 1, .anchor = anchor::kLeft},
                    Loc("KEY_GAMESTORE_DAYTITLE", prop::kRentPeriods[index].days),
                    TextStyle{.font = LocFont(), .size = 22, .color = kPeriodBlue});
    auto item = Create<MenuItem>(box, Ref<Node>(), Ref<Node>(), [this](MenuItem& b) { checkBoxCallBack(b); });
    // The name carries the days but the tag carries the index, and setCheckState works from the
    // tag: index 2 gets tag 27 and comes back as period 2.
    menu_->AddChild(item, {.at = kPlaces[index],
                           .anchor = anchor::kLeft,
                           .name = FormatText("BuyPeriod_%d", prop::kRentPeriods[index].days),
                           .tag = kFirstBoxTag + index});
  }
}

void GSBuyModel::AddProp() {
  const PropTypeInfoEX* record = Record(propId_);
  float nameX = 145;
  TextStyle name{.font = LocFont(), .size = 20, .color = kPeriodBlue};
  // Tables, and items without a record, get no grade badge: their name stays at x 145 in plain
  // blue. With a badge 40 points wide the name moves to 145 + 40 + 5 = 190 and takes the grade's
  // colour and rim.
  if (face_ != kStoreTables && record) {
    auto* grade = Background().Add<Sprite>({.at = {145, 370}, .z = 1, .anchor = anchor::kLeft},
                                           FormatText("AttributeCues_%d.png", static_cast<int>(record->displayGrade)));
    nameX += grade->GetWidth() + 5;
    name.color = store::GradeColour(record->displayGrade);
    name.outline = CueEffect::kCueNameRim;
  }
  auto* picture =
      Background().Add<Sprite>({.at = {35, 345}, .z = 1, .anchor = anchor::kLeft}, JxTool::GetPropResFileName(propId_));
  // Brings any picture to 100 points wide, so one of 400 is scaled by 0.25. A picture without
  // width is left alone, as the division would have no result.
  if (picture->GetWidth() > 0) picture->SetScale(100 / picture->GetWidth());
  Background().Add<Label>({.at = {nameX, 370}, .z = 1, .anchor = anchor::kLeft, .name = "BuyPropName"},
                          JxTool::GetPropShowName(propId_), name);
  auto* icon = Background().Add<Sprite>({.at = {145, 320}, .z = 1, .anchor = anchor::kLeft}, CurrencyIcon());
  // Starts empty; ShowPrice writes the price per day once a period is chosen.
  perDay_ = Background().Add<Label>(
      {.at = {145 + icon->GetWidth() + 3, 320}, .z = 1, .anchor = anchor::kLeft, .name = "BuyPerDay"}, "",
      TextStyle{.font = LocFont(), .size = 20});
  menu_->Add<MenuItem>({.at = {410, 442}, .name = kInfoName}, "Common_Help_A.png", "Common_Help_B.png",
                       [this](MenuItem& b) { menuCallBack(b); });
}

void GSBuyModel::AddBuyButton() {
  auto* button =
      menu_->AddChild(MenuItemSpriteEx::create(
                          "Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png", "Common_Bt_Yellow2_Normal.png",
                          [this](MenuItem& b) { menuCallBack(b); }, kButtonSize),
                      {.at = {kSize.width / 2, 65}, .name = kBuyName});
  priceIcon_ = button->Add<Sprite>({.z = 5, .anchor = anchor::kLeft}, CurrencyIcon());
  price_ = button->Add<Label>({.z = 5, .anchor = anchor::kLeft, .name = "BuyPrice"}, "",
                              TextStyle{.font = kNumberFont, .size = 28, .shadow = {{0, 0, 0, 150}, {0, -2}}});
}

void GSBuyModel::setCheckState(int tag) {
  // Goes through all four boxes, not just the chosen one, so that the mark of the earlier choice
  // is taken away.
  for (int box = kFirstBoxTag; box < kFirstBoxTag + 4; ++box) {
    auto* item = static_cast<MenuItem*>(menu_->FindChildByTag(box));
    if (!item) continue;
    item->SetSelected(box == tag);
    if (auto* mark = item->FindDescendant<Sprite>(kMarkName)) {
      mark->SetPicture(box == tag ? "gs_singlebt_Nm.png" : "gs_singlebt_pr.png");
    }
  }
  // The tag must lie between 25 and 28, because period_ indexes the record's prices and
  // kRentPeriods directly.
  period_ = tag - kFirstBoxTag;
  ShowPrice();
}

void GSBuyModel::checkBoxCallBack(MenuItem& box) {
  PlayButtonSound();
  setCheckState(box.GetTag());
}

void GSBuyModel::ShowPrice() {
  const PropTypeInfoEX* record = Record(propId_);
  // Without a record both labels keep the text they have, which is empty after opening.
  if (!record) return;
  const int price = record->rentPrices[period_];
  perDay_->SetText(Loc("KEY_GAMESTOR_BTDAYTITLE", store::PricePerDay(price, prop::kRentPeriods[period_].days)));
  // A negative price is shown as 0; cast to unsigned as it is, it would turn into a huge number.
  price_->SetText(JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(price, 0)), " "));
  // Icon and price are centred on the button as one group with a gap of 3. For an icon of 30 and a
  // text of 67 the group is 100 wide, so the icon starts at 110 - 50 = 60 and the price at 93. It
  // is worked out again each time because the text's width changes with the price.
  const float width = priceIcon_->GetWidth() + price_->GetWidth() + 3;
  const float left = kButtonSize.width / 2 - width / 2;
  priceIcon_->SetPosition({left, kButtonSize.height / 2});
  price_->SetPosition({left + priceIcon_->GetWidth() + 3, kButtonSize.height / 2});
}

void GSBuyModel::menuCallBack(MenuItem& button) {
  PlayButtonSound();
  if (button.GetName() == kBuyName) {
    Buy();
  } else if (button.GetName() == kInfoName) {
    CommonHelpLayer::showHelpLayer(face_ == kStoreTables ? "qiuzhuogoumai" : "baoshiqiugangoumai", 520, 80);
  }
}

void GSBuyModel::Buy() {
  const PropTypeInfoEX* record = Record(propId_);
  if (!record) return;
  // A balance equal to the price is enough. When it falls short the recharge window opens and this
  // dialog stays, so the player can try again with the same period.
  if (UserDoc().GetUserPropCount(prop::kGems) < record->rentPrices[period_]) {
    if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(RechargeType::Gems, true);
    return;
  }
  // The server call counts periods from 1, while period_ counts from 0.
  if (GameData().ServerBuyProp(propId_, period_ + 1, false)) {
    // The callback captures nothing and calls a static method, since this dialog is closed just
    // below, before the wait can run out.
    LoadDlg::ShowLoadDlg(
        "MODEAL_TAG_LOAD_BUYPROP", "KEY_TIP_BUY_ING", 10, [] { timeOut(); }, 5);
  } else {
    // A request that could not be sent gives the same failure tip as one left without an answer.
    timeOut();
  }
  CloseWindow();
}

void GSBuyModel::timeOut() { TipDlg::showTipDlg("MODEAL_TAG_TIP_BUYPROP", "KEY_TIP_BUY_FAIL", Tips_Type::Info); }
