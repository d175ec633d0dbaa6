/*
 * Shows a coin button at the top middle of the lobby, with a countdown that a one-second timer
 * refreshes. The timer and the notification both lead to updateInfo, which works out the wait anew
 * from the server time and starts or stops the timer, so no remaining time is stored that could
 * drift. The panel is built above the screen edge; show slides it in under two conditions, while
 * hide has none.
 */
#include "lobby/panels/lbpFetchMoney.h"

#include "data/SystemData.h"
#include "framework/config/GameConfig.h"
#include "lobby/hub/Destinations.h"
#include "lobby/hub/LobbyLayer.h"

using namespace engine;

namespace {

constexpr std::string_view kCountdownTimer = "updateInfo";
constexpr std::int64_t kLongestShownWait = 30 * 60;
constexpr float kTextX = 74;
constexpr float kHiddenRise = 120;

Vec2 ShownPlace() { return {DesignCenter().x - 60, DesignSize().height}; }

bool InOnlineLobby() { return LobbyLayer::getCurLayer() && LobbyLayer::getCurLayer()->IsOnline(); }

// The clamp comes before the subtraction, so the result stays between 0 and 1800. A time already
// past gives 0, and one 45 minutes ahead gives 1800, shown as 30:00.
std::int64_t SecondsToWait() {
  const std::int64_t now = GameConfig::getInstance()->GetServerTime();
  return std::clamp(GameData().GetNextSubsidyTime(), now, now + kLongestShownWait) - now;
}

void OnPressed() {
  PlayButtonSound();
  lobby::OpenFreeCoins();
}

}  // namespace

bool lbpFetchMoney::IsSubsidyPending() { return GameData().GetNextSubsidyTime() != ServerNews::kNoSubsidy; }

void lbpFetchMoney::Init() {
  Place({.at = ShownPlace() + Vec2(0, kHiddenRise), .anchor = anchor::kTop});
  button_ =
      Add<Button>({.at = {0, -30}, .name = "lb_free_coins", .size = {146, 62}}, "Common_addCoin_bg.png", "", OnPressed);
  button_->SetNineSlice(true, {50, 30, 150, 2});
  button_->Add<Sprite>({.at = {20, 35}, .scale = 1.1f}, "lb_coin_icon.png");
  caption_ =
      button_->Add<Label>({}, Loc("KEY_MODEL_SCOREWALL"),
                          TextStyle{.font = LocFont(), .color = color::kYellow, .outline = {color::kYellow, 0.3f}});
  countdown_ = button_->Add<Label>({.at = {kTextX, 22}, .name = "lb_countdown"}, "", LocFont(), 16);
  StopCountdown();
  AddObNotification("Notification_GetSubsidy");
}

// Outside the online lobby the labels and a running timer stay as they are.
void lbpFetchMoney::updateInfo() {
  if (!InOnlineLobby()) return;
  const std::int64_t wait = SecondsToWait();
  if (wait == 0) return StopCountdown();
  // A wait of 125 seconds reads 02:05.
  countdown_->SetText(fmt::format("{:02}:{:02}", wait / 60, wait % 60));
  // The timer itself calls this method, so without the check each tick would register the timer
  // again.
  if (!HasTimer(kCountdownTimer)) StartCountdown();
}

void lbpFetchMoney::StartCountdown() {
  countdown_->SetVisible(true);
  caption_->SetPosition({kTextX, 40});
  caption_->SetFontSize(14);
  Every(kCountdownTimer, 1, [this] { updateInfo(); });
}

// Init calls this too, before a timer exists, to give the caption its larger, centred form.
void lbpFetchMoney::StopCountdown() {
  countdown_->SetVisible(false);
  caption_->SetPosition({kTextX, 30});
  caption_->SetFontSize(18);
  CancelTimer(kCountdownTimer);
}

void lbpFetchMoney::OnExitStarted() { CancelTimer(kCountdownTimer); }

void lbpFetchMoney::OnNotification(const std::string& /*name*/, const Value& coins) {
  updateInfo();
  TipDlg::showTipDlg("Layer_GetSubsidy", Loc("KEY_WALL_GETMONEY", coins.AsInt()), Tips_Type::Accept, true);
}

void lbpFetchMoney::show(float seconds) {
  if (InOnlineLobby() && IsSubsidyPending()) runShowAction(*this, seconds, ShownPlace());
}

void lbpFetchMoney::hide(float seconds) { runHideAction(*this, seconds, ShownPlace() + Vec2(0, kHiddenRise)); }
