/*
 * Draws one side of the bar above the table, mirrored about the centre by sign_. Init sets that
 * sign, so it has to come before AddDuelParts, which places and flips everything by it.
 * AddDuelParts in turn creates the marker that StartUserTurn blinks or hides.
 */
#include "desk/champion/hud/CpDeskUserLayer.h"

#include "desk/champion/hud/HudLayout.h"

using namespace engine;
using hud::kHeadY;

void CpDeskUserLayer::Init(Side side, Ref<SpriteFrame> head) {
  sign_ = side == Side::Player ? -1 : 1;
  const Size size = side == Side::Player ? Size(76, 76) : Size(72, 72);
  Add<Sprite>({.at = hud::At(sign_ * 360, kHeadY), .z = 3, .size = size}, std::move(head));
}

void CpDeskUserLayer::AddDuelParts(std::string_view name, bool boss) {
  const bool right = sign_ > 0;
  // Anchored at the centre line, the strip reaches outwards to its own side.
  Add<NineSlice>({.at = hud::At(0, kHeadY + 36), .anchor = right ? anchor::kLeft : anchor::kRight},
                 "Desk_Userinfo_Mark.png", Size(324, 20));
  auto* marker = Add<Sprite>({.at = hud::At(sign_ * 222, kHeadY), .visible = false}, "BallDeskLayer_IsTurn.png");
  auto* plate = Add<Sprite>({.at = hud::At(sign_ * 183, kHeadY + 20), .z = 1}, "BallDeskLayer_UserBg.png");
  marker->SetFlippedX(right);
  plate->SetFlippedX(right);
  turnMarker_ = marker;

  // Six points inside the plate's outer end; the name is anchored here and runs towards the
  // centre.
  const Vec2 outerEnd = plate->GetPosition() + Vec2(sign_ * (plate->GetWidth() / 2 - 6), 0);
  Add<Label>({.at = outerEnd, .z = 2, .anchor = right ? anchor::kRight : anchor::kLeft}, name,
             TextStyle{.font = right ? LocFont() : kSystemFont,
                       .size = 18,
                       .color = color::kBlack,
                       .align = right ? Align::Right : Align::Left,
                       .verticalAlign = VerticalAlign::Center,
                       .box = plate->GetContentSize() - Size(50, 0)});
  if (!boss) return;
  Add<Label>({.at = outerEnd + Vec2(0, plate->GetHeight() / 2 - 4), .z = 2, .anchor = anchor::kBottomRight}, "BOSS",
             TextStyle{.font = kNumberFont, .size = 18, .shadow = {color::kBlack}});
}

void CpDeskUserLayer::TurnUserStep() {
  // Ends the earlier blinking first, so that a repeated call does not leave two fades working on
  // one marker.
  turnMarker_->StopAllActions();
  turnMarker_->SetVisible(true);
  turnMarker_->RunAction(act::Forever(act::FadeIn(1), act::FadeOut(1)));
}

void CpDeskUserLayer::NotUserStep() { StopAndHide(turnMarker_); }
