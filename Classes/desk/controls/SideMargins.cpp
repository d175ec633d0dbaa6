#include "desk/controls/SideMargins.h"

#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

// The standard layout on a screen that is wider than it was made for.
bool IsStretched() {
  constexpr float kWidestStandard = 1080;
  return DeskLayout() == DeskLayoutType::Standard && engine::DesignSize().width > kWidestStandard;
}

float SpareRoom() {
  constexpr float kStandardWidth = 960;
  return (engine::DesignSize().width - kStandardWidth) / 2;
}

bool IsRoomAmple() { return SpareRoom() > 85; }

float StretchedTouchMargin() { return SpareRoom() - 15; }

// Beside the strip a panel keeps to the table's side rail, inside the table's picture, as on a 960-point screen. The
// bar is wider than the wheel, so it stands further in. Neither takes touches beyond its frame there, which would
// take taps meant for the cloth.
constexpr float kBarBesideStrip = -31;
constexpr float kWheelBesideStrip = -6;

}  // namespace

bool IsBesideStrip(DeskLayer& desk, bool right) {
  const DeskScreen::Table& table = desk.Screen().table;
  return right && table.strip && table.strip->IsVisible() && table.stripLayout == StripLayout::Right;
}

float PowerBarOutset(bool besideStrip) {
  if (besideStrip) return kBarBesideStrip;
  if (IsStretched()) return IsRoomAmple() ? SpareRoom() - 38 : SpareRoom() / 2;
  return ByLayout<float>{-24, 44, -32}();
}

float WheelOutset(bool besideStrip) {
  if (besideStrip) return kWheelBesideStrip;
  if (IsStretched()) return IsRoomAmple() ? SpareRoom() - 24 : SpareRoom() / 2 + 18;
  return ByLayout<float>{-6, 60, -16}();
}

float PowerBarTouchMargin(bool snooker, bool besideStrip) {
  if (besideStrip) return 0;
  if (IsStretched()) return StretchedTouchMargin();
  return snooker ? ByLayout<float>{0, 12, -20}() : ByLayout<float>{0, 110, 20}();
}

float WheelTouchMargin(bool besideStrip) {
  if (besideStrip) return 0;
  return IsStretched() ? StretchedTouchMargin() : ByLayout<float>{0, 80, 20}();
}
