/*
 * Shows a dialog with a button that carries a countdown. A press and the end of the count both
 * lead to Enter, which picks one of two ways to the table. If a desk is already running, the
 * dialog and the versus screen are removed and that desk is entered; otherwise the whole scene is
 * replaced.
 */
#include "lobby/versus/EnterGameFrame.h"

#include "desk/online/NetGameDesk.h"
#include "desk/ports/OnlinePorts.h"
#include "framework/ui/UiKit.h"
#include "net/table/GameSocket.h"

using namespace engine;

namespace {

constexpr char kCountdown[] = "countdown";

}  // namespace

bool EnterGameFrame::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetName(kTag);
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Common.png", Size(490, 248), Rect(39, 39, 140, 140));
  Add<Label>({.at = DesignCenter() + Vec2(0, 35)}, Loc("KEY_USER_SEACHING_WAITTO"),
             TextStyle{.font = LocFont(),
                       .size = 22,
                       .align = Align::Center,
                       .verticalAlign = VerticalAlign::Center,
                       .box = {440, 60}});
  AddButton();
  Every(kCountdown, 1, [this] { CountDown(); });
  return true;
}

void EnterGameFrame::AddButton() {
  const auto press = [this] {
    PlayButtonSound();
    Enter();
  };
  const auto button =
      MenuItemSpriteEx::create("Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", "", press, {190, 80});
  Add<Menu>()->AddChild(button, {.at = DesignCenter() + Vec2(0, -60), .name = "EnterGame"});
  const TextStyle style{.font = LocFont(), .size = 22, .color = {0, 51, 0}};
  const auto* caption = button->Add<Label>({.at = {83, 40}, .z = 1}, Loc("KEY_USER_SEACHING_ENTERGAME"), style);
  // The position comes from the caption's measured width, so a longer translation pushes the
  // number to the right: a caption 60 wide puts it at x 130.
  countLabel_ = button->Add<Label>({.at = {caption->GetWidth() / 2 + 100, 40}, .z = 1, .name = "Count"},
                                   std::to_string(count_), style);
}

void EnterGameFrame::CountDown() {
  // Zero stays up for one interval. From 5, five calls write 4 down to 0 and the sixth enters.
  if (count_ == 0) return Enter();
  countLabel_->SetText(std::to_string(--count_));
}

void EnterGameFrame::Enter() {
  // Stopped first, so that the countdown cannot enter a second time after a press.
  CancelTimer(kCountdown);
  NetGameDesk* desk = NetGameDesk::Running();
  if (!desk) return GoToOnlineDesk();
  ModalManager::getInstance()->RemoveModalLayerWithOutAction(kTag);
  ModalManager::getInstance()->RemoveModalLayer(VersusPort::kTag);
  // A local pointer, so this call needs nothing from the dialog that was just removed.
  desk->EnterDeskLayer();
}

void GoToOnlineDesk() { Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip()); }
