/*
 * Draws an on/off switch from two labels with a sliding thumb over them. A touch and an animated
 * setOpen both go through Slide, where `open_` changes at the end of the movement, not at its
 * start. Whether the switch is enabled is stored only as the visibility of the cover, so Init must
 * have made the cover before IsEnabled or SetEnabled is called.
 */
#include "framework/ui/controls/UserSwitchMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "framework/config/Shortcuts.h"

using namespace engine;

namespace {

constexpr Size kSize{150, 55};
constexpr char kPlate[] = "Common_Cell_gray.png";  // For its round corners: it is painted black.
constexpr float kMiddle = kSize.height / 2;
constexpr float kLabelWidth = 60;
constexpr float kFontSize = 24;
constexpr float kSlideSeconds = 0.1f;
constexpr int kCoverOpacity = 160;

// The thumb hides the word that does not hold.
Vec2 ThumbPlace(bool open) { return {open ? 110 : 40, kMiddle}; }

void SetFitted(Label& label, std::string_view text) {
  if (text.empty()) return;
  label.SetText(text);
  // Shrinks only: a text 80 wide is scaled by 60 / 80 = 0.75, one 40 wide by 60 / 60 = 1.
  label.SetScale(kLabelWidth / std::max(kLabelWidth, label.GetWidth()));
}

}  // namespace

Ref<UserSwitchMenu> UserSwitchMenu::creatwithdefault() { return Create<UserSwitchMenu>(); }

void UserSwitchMenu::Init() {
  SetContentSize(kSize);
  SetPositionIgnoresAnchor(false);
  ListenForTouches();
  Add<NineSlice>({.at = kSize.Center(), .color = color::kBlack}, kPlate, kSize);
  onLabel_ = Add<Label>({.at = {33, kMiddle}, .z = 1, .color = color::kYellow}, "", LocFont(), kFontSize);
  offLabel_ = Add<Label>({.at = {115, kMiddle}, .z = 1, .color = color::kGrey}, "", LocFont(), kFontSize);
  thumb_ = Add<Sprite>({.at = ThumbPlace(open_), .z = 2}, "Common_Bt_Slider.png");
  cover_ =
      Add<NineSlice>({.at = kSize.Center(), .z = 3, .color = color::kBlack, .opacity = kCoverOpacity}, kPlate, kSize);
  SetEnabled(true);
  setSilderLabel(Loc("KEY_SLIDER_ON"), Loc("KEY_SLIDER_OFF"));
}

void UserSwitchMenu::setSilderLabel(std::string_view onText, std::string_view offText) {
  SetFitted(*onLabel_, onText);
  SetFitted(*offLabel_, offText);
}

void UserSwitchMenu::setOpen(bool open, bool animated) {
  if (open == open_) return;
  if (animated) return Slide();
  open_ = open;
  // Drops a slide under way together with its flip, which would otherwise turn the new state round
  // again.
  thumb_->StopAllActions();
  thumb_->SetPosition(ThumbPlace(open));
}

bool UserSwitchMenu::OnTouchBegan(const Touch& touch) { return IsEnabled() && IsHit(touch.location); }

void UserSwitchMenu::OnTouchEnded(const Touch& touch) {
  if (IsEnabled() && IsHit(touch.location)) Slide();
}

void UserSwitchMenu::Slide() {
  // A tap during a slide is ignored, so the target worked out from `open_` stays right.
  if (thumb_->GetActionCount() > 0) return;
  const auto flip = [this] {
    // Flipped first, so that the callback reads the new state from IsOpen.
    open_ = !open_;
    callback_(*this);
  };
  thumb_->RunAction(act::Sequence(act::MoveTo(kSlideSeconds, ThumbPlace(!open_)), act::Call(flip)));
}
