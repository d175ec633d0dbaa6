/*
 * Builds the free coins window and keeps its claim button in step with the server's clock. Init
 * lays out the parts and calls updateInfo, which either enables the button or shows a countdown
 * that a one-second timer refreshes through the same method. A claim leaves through
 * BtMenuCallBack, and the notification registered in Init comes back to OnNotification, which
 * reads the wait again and shows the amount.
 */
#include "lobby/offers/FreeCoin.h"

#include <fmt/format.h>

#include "data/SystemData.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/ui/UiKit.h"
#include "lobby/account/LimitedTips.h"

using namespace engine;

namespace {

enum ButtonTag { kClose = 2002, kClaim = 2003, kLike = 2004 };

constexpr Size kBoxSize{386, 300};
constexpr Size kButtonSize{240, 90};
constexpr std::int64_t kLongestWait = 30 * 60;  // Seconds.
constexpr char kCountdownTimer[] = "countdown";

// The coin sits one unit lower on the pressed face, so it seems to sink with the button.
Ref<Node> CoinButtonFace(std::string_view picture, bool pressed) {
  const auto face = Create<NineSlice>(picture, kButtonSize, Rect(13, 13, 48, 48));
  face->Add<Sprite>({.at = {200, pressed ? 45 : 46}}, "coin.png");
  return face;
}

// The device's own button stands in where the game has no page to open.
void ShowDeviceLikeButton(bool show) {
  if (!GameConfig::getInstance()->bHaveLikeWeb())
    Utility::ShowLikeButton(show, DesignCenter() - Vec2(0, 80), kButtonSize);
}

// A time already past gives 0, which means ready. A wait of 4000 s is cut to 1800, so the
// countdown never shows more than 30 minutes.
std::int64_t SecondsToWait() {
  return std::clamp<std::int64_t>(GameData().GetNextSubsidyTime() - GameConfig::getInstance()->GetServerTime(), 0,
                                  kLongestWait);
}

}  // namespace

// The device's button is switched through Utility and is not a child node here, so it has to be
// hidden explicitly when the window goes.
FreeCoin::~FreeCoin() { ShowDeviceLikeButton(false); }

void FreeCoin::Init() {
  BuildBox("Common_Bg_Common.png", kBoxSize, anchor::kCenter);
  ShowWord(Box(), {"KEY_FREE_COIN_FREECOINS", {kBoxSize.width / 2, kBoxSize.height - 45}, 28, color::kYellow});
  AddClaimButton();
  AddLikeButton();
  AddCloseButton({kBoxSize.width - 40, kBoxSize.height - 40}, kClose);
  // Must follow AddClaimButton, because it uses the pointers in claim_, which are null until then.
  updateInfo();
  AddObNotification("Notification_GetSubsidy");
}

// The normal face carries both texts, and updateInfo shows one at a time. The pressed face needs
// only the ready text, since the button is disabled during a wait. The countdown belongs to the
// item itself, not to a face.
void FreeCoin::AddClaimButton() {
  const Word ready{.key = "KEY_FREE_COIN_FREECOINS", .at = {95, 45}, .size = 20, .shadow = true};
  const auto normal = CoinButtonFace("Common_Bt_Red1_Normal.png", false);
  const auto pressed = CoinButtonFace("Common_Bt_Red1_Press.png", true);
  claim_.waitingText =
      ShowWord(*normal, {.key = "KEY_FREE_COIN_GETFREECOINS", .at = {95, 55}, .size = 20, .shadow = true});
  claim_.readyText = ShowWord(*normal, ready);
  ShowWord(*pressed, ready);
  claim_.item = AddButton({.at = {kBoxSize.width / 2, 180}, .name = "ClaimCoins", .tag = kClaim}, normal, pressed);
  claim_.countdown = claim_.item->Add<Label>({.at = {95, 27}, .z = 5, .name = "Countdown", .color = {255, 255, 51}}, "",
                                             LocFont(), 22);
}

void FreeCoin::AddLikeButton() {
  const auto face = [this](std::string_view picture, bool pressed) {
    const Ref<Node> node = CoinButtonFace(picture, pressed);
    ShowWord(*node, {.key = "KEY_FAFACEBOOK_LIKE", .at = {100, 45}, .size = 19, .shadow = true, .width = 165});
    return node;
  };
  const bool hasPage = GameConfig::getInstance()->bHaveLikeWeb();
  AddButton({.at = {kBoxSize.width / 2, 80}, .name = "Like", .tag = kLike, .visible = hasPage},
            face("Common_Bt_Blue1_Normal.png", false), face("Common_Bt_Blue1_Press.png", true));
}

// Safe to call repeatedly: it derives the whole state of the button from the current wait. With
// 125 s left the label reads "02 m 05 s".
void FreeCoin::updateInfo() {
  const std::int64_t seconds = SecondsToWait();
  const bool waiting = seconds > 0;
  claim_.item->SetEnabled(!waiting);
  claim_.readyText->SetVisible(!waiting);
  claim_.waitingText->SetVisible(waiting);
  claim_.countdown->SetVisible(waiting);
  if (!waiting) return CancelTimer(kCountdownTimer);
  claim_.countdown->SetText(fmt::format("{:02} m {:02} s", seconds / 60, seconds % 60));
  // This method also runs from the timer, so the check keeps it from starting the timer anew on
  // each tick.
  if (!HasTimer(kCountdownTimer)) Every(kCountdownTimer, 1, [this] { updateInfo(); });
}

void FreeCoin::BtMenuCallBack(MenuItem& button) {
  if (button.GetTag() == kClose) {
    CancelTimer(kCountdownTimer);
    CloseWindow();
  } else if (button.GetTag() == kLike) {
    GameConfig::getInstance()->ShowLikeWeb();
  } else if (!LimitedTips::I_VisitorCantSupply()) {
    GameData().LmGetSubsidy();
    // Blocks a second claim while the first is under way. The next updateInfo sets the button
    // again from the wait.
    button.SetEnabled(false);
  }
}

void FreeCoin::OnNotification(const std::string& /*name*/, const Value& value) {
  updateInfo();
  TipDlg::showTipDlg("Layer_GetSubsidy", Loc("KEY_WALL_GETMONEY", value.AsInt()), Tips_Type::Accept, true);
}

void FreeCoin::ShowLayerUp() { ShowDeviceLikeButton(true); }

void FreeCoin::HideLayerEnterCallBack() { ShowDeviceLikeButton(false); }
