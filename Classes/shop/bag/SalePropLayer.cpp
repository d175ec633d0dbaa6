/*
 * Runs the dialog that picks how many of one prop to sell. Init starts from the full number owned
 * and builds the controls, whose buttons all reach menuCallBack by name. Plus and minus change
 * count_, and updateData then redraws the number and the total price. OK sends the sale and puts
 * up a load dialog. The answer goes to PackageLayer, which removes the load dialog and, after a
 * success, this one.
 */
#include "shop/bag/SalePropLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// Has to equal kSellLoadTag in PackageLayer.cpp, or the load dialog would stay up after the
// answer.
constexpr char kLoadTag[] = "MODEAL_TAG_LOAD_SELLFRAGMENT";
constexpr char kFailTag[] = "MODEAL_TAG_TIP_SELLFAIL";
constexpr float kTimeOut = 10;
constexpr int kShowDelayTenths = 5;
constexpr float kPriceY = 150, kPriceGap = 20;
constexpr Size kButtonSize{173, 90};

}  // namespace

Ref<SalePropLayer> SalePropLayer::create(int propId) { return Create<SalePropLayer>(propId); }

bool SalePropLayer::Init() {
  if (!GSModalLayer::Init()) return false;
  setModelSize({520, 495});
  setSecBgSize({473, 121});
  SetTitle("KEY_PACKAGELAYER_SALE");
  // The dialog opens with everything owned selected, so selling a part means counting down.
  count_ = UserDoc().GetUserPropCount(propId_);
  NineSlice& bg = Background();
  auto* picture =
      bg.Add<Sprite>({.at = {30, 355}, .z = 2, .anchor = anchor::kLeft}, JxTool::GetPropResFileName(propId_));
  // A picture without a width is left unscaled, as the division would fail.
  if (picture->GetWidth() > 0) picture->SetScale(100 / picture->GetWidth());
  bg.Add<Label>({.at = {145, 355}, .z = 2, .anchor = anchor::kLeft, .name = "SalePropLayer_Name"},
                JxTool::GetPropShowName(propId_), TextStyle{.font = LocFont(), .size = 25, .maxWidth = 340});

  const Vec2 inner = InnerBackground().GetPosition();
  bg.Add<Label>({.at = inner + Vec2(0, 38), .z = 2}, Loc("KEY_SALEFRAGMENT_COUNTTITLE"), LocFont(), 22);
  auto* numberBg = bg.Add<NineSlice>({.at = inner + Vec2(0, -12), .z = 2}, "Common_Gray.png", Size(150, 44));
  number_ = numberBg->Add<Label>({.at = numberBg->GetContentCenter(), .name = "SalePropLayer_Count"}, "",
                                 TextStyle{.font = kNumberFont, .size = 22});
  auto* menu = bg.Add<Menu>({.z = 3});
  // The callback keeps the name as a view, so it has to be a literal or other text that outlives
  // the button.
  const auto add = [&](std::string_view normal, std::string_view pressed, std::string_view name, Vec2 at) {
    auto item = Create<MenuItem>(normal, pressed, [this, name](MenuItem&) { menuCallBack(name); });
    menu->AddChild(item, {.at = at, .name = name});
  };
  // The buttons sit 120 to either side of the number, whose field reaches 75 each way.
  add("gs_atbbt_subnm.png", "gs_atbbt_subpr.png", "BTN_TAG_SUB", inner + Vec2(-120, -12));
  add("gs_atbbt_addnm.png", "gs_atbbt_addpr.png", "BTN_TAG_ADD", inner + Vec2(120, -12));

  // The title and the total get no position here, because it depends on their widths. updateData
  // sets it.
  priceTitle_ = bg.Add<Label>({.z = 2, .anchor = anchor::kLeft}, Loc("KEY_SALEFRAGMENT_PRICETITLE"),
                              TextStyle{.font = LocFont(), .size = 25, .color = color::kGrey});
  total_ = bg.Add<Label>({.z = 2, .anchor = anchor::kLeft, .name = "SalePropLayer_Total"}, "",
                         TextStyle{.font = kNumberFont, .size = 26, .color = color::kYellow});

  const auto button = [&](std::string_view normal, std::string_view pressed, std::string_view key,
                          std::string_view name, Vec2 at) {
    auto item = MenuItemSpriteEx::create(
        normal, pressed, "", [this, name](MenuItem&) { menuCallBack(name); }, kButtonSize, Loc(key), 26);
    menu->AddChild(item, {.at = at, .name = name});
  };
  button("Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", "KEY_MSGBOX_CANCLE", "BTN_TAG_CANCEL", {145, 65});
  button("Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png", "KEY_MSGBOX_OK", "BTN_TAG_OK", {380, 65});
  // Has to come after all the labels exist, since it fills and places them without checks.
  updateData();
  return true;
}

void SalePropLayer::updateData() {
  number_->SetText(FormatText("%d", count_));
  if (const PropTypeInfoEX* record = GameData().GetPropInfo(propId_)) {
    // Widened before multiplying: 50000 pieces at 50000 make 2500000000, which is more than a
    // 32-bit int holds. Negative values count as 0, so the cast to unsigned below cannot wrap.
    const std::int64_t total = static_cast<std::int64_t>(std::max(record->sellValue, 0)) * std::max(count_, 0);
    total_->SetText(JxTool::MoneyToString(static_cast<std::uint64_t>(total), " "));
  }
  // Measured after the new text is set, so that title and total stay centred as a pair. Widths of
  // 100 and 80 make 200 with the gap; on a background 520 wide the title starts at 160 and the
  // total at 280.
  const float width = priceTitle_->GetWidth() + kPriceGap + total_->GetWidth();
  const float left = Background().GetWidth() / 2 - width / 2;
  priceTitle_->SetPosition({left, kPriceY});
  total_->SetPosition({left + priceTitle_->GetWidth() + kPriceGap, kPriceY});
}

// The names must match those given to the buttons in Init. An unknown name does no more than play
// the sound.
void SalePropLayer::menuCallBack(std::string_view button) {
  PlayButtonSound();
  if (button == "BTN_TAG_ADD") {
    // The limit is read afresh on each press. If 5 were chosen and 3 are left by now, the count
    // drops to 3.
    count_ = std::min(count_ + 1, UserDoc().GetUserPropCount(propId_));
    updateData();
  } else if (button == "BTN_TAG_SUB") {
    // At least one piece stays selected.
    count_ = std::max(count_ - 1, 1);
    updateData();
  } else if (button == "BTN_TAG_CANCEL") {
    closeModelLayer();
  } else if (button == "BTN_TAG_OK" && UserDoc().GetUserHaveProp(propId_)) {
    // A request that could not be sent shows the failure at once. One that was sent leaves this
    // dialog open beneath the load dialog until the answer comes.
    if (GameData().LmSellProp(propId_, count_)) {
      LoadDlg::ShowLoadDlg(
          kLoadTag, "KEY_LOAD_SALEFRAGMENT", kTimeOut, [] { SalePropLayer::timeOut(); }, kShowDelayTenths);
    } else {
      timeOut();
    }
  }
}

void SalePropLayer::timeOut() { TipDlg::showTipDlg(kFailTag, "KEY_TIP_SALEFRAGFILE", Tips_Type::Info); }
