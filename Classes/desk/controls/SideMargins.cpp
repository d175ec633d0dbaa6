/*
 * Works out how far the power bar and wheels move outwards and how wide their touch areas are,
 * from the spare width on a stretched screen or from fixed values for each layout.
 */
#include "desk/controls/SideMargins.h"

#include "desk/screen/ByLayout.h"
#include "engine/scene/Director.h"

namespace {

// The standard layout on a screen that is wider than it was made for.
bool IsStretched() {
  constexpr float kWidestStandard = 1080;
  return DeskLayout() == DeskLayoutType::Standard && engine::DesignSize().width > kWidestStandard;
}

// The room on one side: a width of 1200 gives 120, so the power bar moves out by 82 and the wheel
// by 96.
float SpareRoom() {
  constexpr float kStandardWidth = 960;
  return (engine::DesignSize().width - kStandardWidth) / 2;
}

// True above a width of 1130. At 1100 the room is 70, and the bar moves out by half of it, 35.
bool IsRoomAmple() { return SpareRoom() > 85; }

float StretchedTouchMargin() { return SpareRoom() - 15; }

}  // namespace

float PowerBarOutset() {
  if (IsStretched()) return IsRoomAmple() ? SpareRoom() - 38 : SpareRoom() / 2;
  return ByLayout<float>{-24, 44, -32}();
}

float WheelOutset() {
  if (IsStretched()) return IsRoomAmple() ? SpareRoom() - 24 : SpareRoom() / 2 + 18;
  return ByLayout<float>{-6, 60, -16}();
}

float PowerBarTouchMargin(bool snooker) {
  if (IsStretched()) return StretchedTouchMargin();
  return snooker ? ByLayout<float>{0, 12, -20}() : ByLayout<float>{0, 110, 20}();
}

float WheelTouchMargin() { return IsStretched() ? StretchedTouchMargin() : ByLayout<float>{0, 80, 20}(); }
