/*
 * Adds a title bar to the window it is given: a background, a back button and two balance figures
 * with their plus buttons. Build has to run first, as it creates the menu and labels that Update
 * and the getters work on. A press carries only a tag to the caller's callback, so the window
 * decides what each button does.
 */
#include "shop/recharge/MoneyHeader.h"

#include "data/UserDocData.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/game/BalanceLabel.h"

using namespace engine;

namespace {

constexpr float kBarHeight = 100;
constexpr float kBackX = 50;
constexpr float kLabelSize = 20;

}  // namespace

float MoneyHeader::Height() { return kBarHeight; }

void MoneyHeader::Build(Node& window, Tags tags, std::function<void(int tag)> onPress) {
  const Size design = DesignSize();
  const float y = design.height - kBarHeight / 2;
  window.Add<NineSlice>({.at = design.At(anchor::kTop), .anchor = anchor::kTop, .name = "RechargeLayer_Title_Bg"},
                        "RechargeLayer_Title_Bg.png", Size(design.width, kBarHeight));
  menu_ = window.Add<Menu>({.z = 2});
  const auto button = [&](std::string_view normal, std::string_view pressed, int tag, Vec2 at, std::string_view name) {
    // Each button keeps its own copy of onPress, because the parameter is gone once Build returns.
    auto item = MenuItemSpriteEx::create(normal, pressed, "", [onPress, tag](MenuItem&) { onPress(tag); });
    return menu_->AddChild(item, {.at = at, .name = name, .tag = tag});
  };
  button("Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", tags.back, {kBackX, y}, "MoneyHeader_Back");

  const TextStyle digits{.font = kNumberFont, .size = kLabelSize, .align = Align::Right};
  // A group is placed from the centre of its plus button, `right`. On a screen 1136 wide the coins
  // have it at 881, so their icon is at 731 and their number ends at 843 and grows to the left.
  const auto money = [&](std::string_view icon, float right, int tag, std::string_view plus) {
    window.Add<Sprite>({.at = {right - 150, y}, .z = 1}, icon);
    auto* label = window.Add<Label>({.at = {right - 38, y}, .z = 1, .anchor = anchor::kRight}, "0", digits);
    button("RechargeLayer_btAdd_Normal.png", "RechargeLayer_btAdd_Press.png", tag, {right, y}, plus);
    return label;
  };
  coins_ = money("Common_Coin_Icon.png", design.width - 255, tags.coinPlus, "MoneyHeader_CoinPlus");
  gems_ = money("Common_Gem_Icon.png", design.width - 40, tags.gemPlus, "MoneyHeader_GemPlus");
  coins_->SetName("RechargeLayer_Coins");
  gems_->SetName("RechargeLayer_Gems");
  balance::Follow(*coins_, balance::Figure::Coins);
  balance::Follow(*gems_, balance::Figure::Gems);
}

void MoneyHeader::Update() const {
  // Before Build there are no labels, and the call does nothing.
  if (!coins_ || !gems_) return;
  coins_->SetText(balance::Shown(balance::Figure::Coins));
  gems_->SetText(balance::Shown(balance::Figure::Gems));
}
