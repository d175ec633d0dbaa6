/*
 * Fills the pop-up once, in Init, from the reward list: a heading, an explanation, the coin
 * picture and a line for the first reward. A false result from Init is how create comes to return
 * null.
 */
#include "framework/ui/game/ItemReward.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "framework/base/FormatText.h"
#include "framework/config/Shortcuts.h"
#include "framework/tool/JxTool.h"

using namespace engine;
using MPMSG::ItemInfo;

namespace {

constexpr Size kSize{520, 360};
constexpr int kCoinsPropId = 0;

std::int64_t CoinsAmong(const std::vector<ItemInfo>& rewards) {
  // Takes the first coin entry and adds nothing up: entries 7 x 5 and 0 x 2000 give 2000. A list
  // without coins gives 0.
  const auto coins = std::ranges::find(rewards, kCoinsPropId, &ItemInfo::propId);
  return coins == rewards.end() ? 0 : coins->count;
}

}  // namespace

Ref<ItemReward> ItemReward::create(const std::vector<ItemInfo>& rewards, int count) {
  return Create<ItemReward>(rewards, count);
}

bool ItemReward::Init(const std::vector<ItemInfo>& rewards, int count) {
  // The empty list is turned away first, because rewards.front() below needs an element.
  if (rewards.empty() || !ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::Drop);
  auto* panel = Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", kSize);
  SetTouchRect(panel->GetBoundingBox());

  // Positions from here on are inside the panel of 520 by 360, so x = 260 is its middle.
  panel->Add<Sprite>({.at = {38, 316}}, "Common_white_point.png");
  panel->Add<Label>({.at = {54, 316}, .anchor = anchor::kLeft}, Loc("KEY_LOWCOIN_SUBSIDY"), LocFont(), 26);
  panel->Add<Label>({.at = {260, 230}}, Loc("KEY_LOWCOIN_HELP", count, CoinsAmong(rewards)),
                    TextStyle{.font = LocFont(), .size = 22, .align = Align::Center, .maxWidth = 400});
  panel->Add<Sprite>({.at = {260, 140}, .scale = 0.8f}, JxTool::GetPropResFileName(kCoinsPropId));
  // Only the first entry gets a line of its own, so the order of the list matters.
  const ItemInfo& first = rewards.front();
  panel->Add<Label>({.at = {260, 70}, .color = color::kYellow},
                    FormatText("%s x%d", JxTool::GetPropShowName(first.propId), first.count), LocFont(), 22);
  return true;
}
