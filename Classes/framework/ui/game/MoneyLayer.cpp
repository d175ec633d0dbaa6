/*
 * Builds two counters from two constant descriptions and keeps their figures in step with the
 * player's port. Init, OnEnter and each notification lead to updaFace, which rewrites the texts
 * that `refresh_` allows. Apart from that, PlayAction sets its own timer again and alternates
 * between the counters, while Sparkle creates their animated sprites on demand and StopAction
 * removes them.
 */
#include "framework/ui/game/MoneyLayer.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "framework/base/Port.h"
#include "framework/config/Shortcuts.h"
#include "framework/ports/PlayerPort.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiStyle.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{250, 62};
constexpr float kMiddle = kPanelSize.height / 2;
// Less than the panel's width of 250, so the two panels overlap by 15 points and the layer is 235
// + 250 = 485 wide.
constexpr float kGemPanelX = 235;
constexpr Color kDisabledTint{120, 120, 120};
constexpr int kGemsPropId = 403;
constexpr float kSparkleFrameSeconds = 0.05f;
constexpr std::string_view kSparkleTimer = "PlayAction";

}  // namespace

// All that differs between the two counters. `sparkleFrames` is a pattern for the frame number,
// which runs from 1 to `sparkleFrameCount`, and `sparkleAt` is a point inside the panel.
struct MoneyLayer::Currency {
  float x;
  std::string_view icon;
  std::string_view buttonName;
  const char* sparkleSheet;
  std::string_view sparkleFrames;
  int sparkleFrameCount;
  Vec2 sparkleAt;
  float sparkleScale;
};

const MoneyLayer::Currency MoneyLayer::kCoins{.x = 0,
                                              .icon = "Common_Coin_Icon.png",
                                              .buttonName = "NAME_RECHARGE_COIN",
                                              .sparkleSheet = "NormalTex.bundle/OtherEffect/LobbyCoins.plist",
                                              .sparkleFrames = "Lobby_Coin (%d).png",
                                              .sparkleFrameCount = 65,
                                              .sparkleAt = {28, 34},
                                              .sparkleScale = 0.5f};
const MoneyLayer::Currency MoneyLayer::kGems{.x = kGemPanelX,
                                             .icon = "Common_Gem_Icon.png",
                                             .buttonName = "NAME_RECHARGE_GEMS",
                                             .sparkleSheet = "NormalTex.bundle/OtherEffect/LobbyGems.plist",
                                             .sparkleFrames = "Lobby_Gem (%d).png",
                                             .sparkleFrameCount = 54,
                                             .sparkleAt = {31, 29},
                                             .sparkleScale = 0.38f};

void MoneyLayer::Init(Refresh refresh) {
  // Stored before updaFace reads it. Likewise both counters must exist before setTouchEnabled and
  // updaFace, which use their pointers unchecked.
  refresh_ = refresh;
  SetContentSize({kGemPanelX + kPanelSize.width, kPanelSize.height});
  coins_ = AddCounter(kCoins);
  gems_ = AddCounter(kGems);
  PlayerPort* player = Port<PlayerPort>::Get();
  // Without a player port the recharge buttons start disabled.
  setTouchEnabled(player && player->getbOnLineStatus());
  updaFace();
  PlayAction();
  AddObNotification("Notification_UserInfoUpdata");
  AddObNotification("Notification_GetSubsidy");
  AddObNotification(kBalanceChanged);
}

// Back from under a scene that changed the balance while this one was off stage.
void MoneyLayer::OnEnter() { updaFace(); }

MoneyLayer::Counter MoneyLayer::AddCounter(const Currency& currency) {
  addListFile(currency.sparkleSheet);
  auto* panel =
      Add<NineSlice>({.at = {currency.x, kMiddle}, .anchor = anchor::kLeft}, "Common_addCoin_bg.png", kPanelSize);
  panel->Add<Sprite>({.at = {32, kMiddle}, .scale = 1.1f}, currency.icon);
  // The "0" stays until updaFace or the screen writes a figure, for example when `refresh_` leaves
  // this counter out.
  auto* text = panel->Add<Label>({.at = {105, kMiddle}}, "0", kNumberFont, 18);
  auto* button = panel->Add<Button>({.at = {204, kMiddle}, .name = currency.buttonName}, "Common_addCoin_bt_n.png",
                                    "Common_addCoin_bt_p.png", [this](Widget& pressed) { menuCallBack(pressed); });
  // The disabled picture equals the normal one, so only the tint from setTouchEnabled shows the
  // difference.
  button->SetDisabledPicture("Common_addCoin_bt_n.png");
  return {panel, text, button};
}

void MoneyLayer::updaFace() {
  PlayerPort* player = Port<PlayerPort>::Get();
  if (!player) return;
  // While getLobbyTeach holds, the coins read 0 whatever the balance; the gems are not affected.
  if (refresh_.coins) CoinText().SetText(JxTool::MoneyToString(player->getLobbyTeach() ? 0 : player->GetCoins(), " "));
  if (refresh_.gems) GemText().SetText(JxTool::MoneyToString(player->GetUserPropCount(kGemsPropId), " "));
}

void MoneyLayer::setTouchEnabled(bool enabled) {
  for (Button* button : {coins_.button, gems_.button}) {
    button->SetEnabled(enabled);
    button->SetColor(enabled ? color::kWhite : kDisabledTint);
  }
}

void MoneyLayer::PlayAction() {
  // The integer division leaves 3, 4 or 5 whole seconds: a remainder of 157 gives 457 / 100 = 4.
  const long wholeSeconds = (lrand48() % 300 + 300) / 100;
  After(kSparkleTimer, static_cast<float>(wholeSeconds), [this] { PlayAction(); });
  // Flipped before use, so the first turn after creation goes to the gems.
  gemTurn_ = !gemTurn_;
  gemTurn_ ? Sparkle(gems_, kGems) : Sparkle(coins_, kCoins);
}

void MoneyLayer::Sparkle(Counter& counter, const Currency& currency) {
  const auto run = FrameRun(currency.sparkleFrames, 1, currency.sparkleFrameCount, kSparkleFrameSeconds);
  // Without frames there is no first picture for the sprite, so the turn passes with nothing
  // shown.
  if (run->frames.empty()) return;
  // The sprite is made on the first turn and used again until StopAction clears the pointer.
  if (!counter.sparkle) {
    counter.sparkle =
        counter.panel->Add<Sprite>({.at = currency.sparkleAt, .scale = currency.sparkleScale}, run->frames.front());
  }
  // A coin run lasts 65 x 0.05 = 3.25 seconds and a counter's timed turns are at least 6 apart,
  // but a call of PlayAction from outside can come sooner; the old run must not go on beside the
  // new one.
  counter.sparkle->StopAllActions();
  counter.sparkle->RunAction(act::Sequence(act::Animate(run), act::Delay(kSparkleFrameSeconds)));
}

void MoneyLayer::StopAction() {
  // The exchange clears the pointer, so the next Sparkle builds a new sprite and does not touch
  // the removed one. The timer keeps running, which is why the sparkles come back.
  for (Counter* counter : {&coins_, &gems_}) counter->panel->RemoveChild(std::exchange(counter->sparkle, nullptr));
}

void MoneyLayer::OnNotification(const std::string& /*name*/, const Value& /*value*/) { updaFace(); }

void MoneyLayer::menuCallBack(const Widget& button) {
  PlayButtonSound();
  // Told apart by address: any widget other than the coin button counts as gems.
  const RechargeType type = &button == coins_.button ? RechargeType::Coins : RechargeType::Gems;
  // Without a recharge port, a press only makes the sound.
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(type, false);
}
