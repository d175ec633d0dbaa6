// What the champion desk's panels share.
#pragma once

#include "desk/screen/ByLayout.h"
#include "desk/view/NodeMoves.h"
#include "framework/ui/UiKit.h"

namespace hud {

// A point of the bar above the table, from the screen's centre. The tall layout has the bar higher.
inline engine::Vec2 At(float x, float y) {
  return engine::DesignCenter() + engine::Vec2(x, IsTallLayout() ? y + 30 : y);
}

// The height of the heads.
inline constexpr float kHeadY = 264;

inline engine::TextStyle Numerals(float size, float outline = 0) {
  return {.font = kNumberFont, .size = size, .outline = {engine::color::kBlack, outline}};
}

// Waits, then flies off the top of the screen.
inline engine::ActionRef FlyOffAfter(float seconds) {
  return engine::act::Sequence(engine::act::Delay(seconds), engine::act::MoveBy(0.3F, {0, 300}),
                               engine::act::RemoveSelf());
}

}  // namespace hud
