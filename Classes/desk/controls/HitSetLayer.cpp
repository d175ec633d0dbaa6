/*
 * Lets the player pick the cue's hit point and elevation on two planes that trade places between
 * large in front and small behind. Touches go through Follow to the front plane's Move method,
 * which checks that the point lies on the plane, and then to an Apply method, which updates the
 * display and hands the limited value to the table. Outside lessons, lifting the finger on the
 * front plane or beside both closes the picker, and lifting it on the back plane swaps them. Once
 * finished_ is set, further touches change nothing.
 */
#include "desk/controls/HitSetLayer.h"

#include <algorithm>

#include "desk/view/DeskLayer.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr Color kDim{0, 0, 0, 120};
constexpr float kBackScale = 0.3F;
constexpr float kAnglePlaneReach = 500;
constexpr float kShowSeconds = 0.3F;
constexpr float kSwapSeconds = 0.1F;

// The table refuses a right angle.
const float kSteepest = std::nextafter(std::numbers::pi_v<float> / 2, 0.0F);

void SlideIn(Node& plane, Vec2 place, float scale) {
  plane.Place({.at = {place.x, DesignCenter().y - DesignSize().height}, .scale = scale});
  plane.RunAction(act::MoveTo(kShowSeconds, place));
}

ActionRef SlideOut(const Node& plane, float seconds) {
  return act::MoveTo(seconds, {plane.GetX(), -DesignSize().height});
}

// A swap starts from fixed ends, so one begun while a plane is still moving does not start from a
// halfway place or size.
void Swap(Node& plane, const Placement& from, Vec2 place, float scale) {
  plane.StopAllActions();
  plane.Place(from);
  plane.RunAction(act::Spawn(act::ScaleTo(kSwapSeconds, scale), act::MoveTo(kSwapSeconds, place)));
}

}  // namespace

bool HitSetLayer::Init() {
  if (!ModalLayer::Init()) return false;
  Add<ColorLayer>({}, kDim);
  hitPlane_ = Add<Sprite>({.at = FrontPlace()}, "BallDeskLayer_HitPosBg.png");
  marker_ = hitPlane_->Add<Sprite>({}, "BallDeskLayer_HitPoint.png");
  anglePlane_ = Add<Sprite>({.at = BackPlace(Plane::Elevation)}, "BallDeskLayer_HitRotationBg.png");
  needle_ = anglePlane_->Add<Sprite>({.at = {30, 30}, .anchor = {0, 0.6F}}, "BallDeskLayer_HitDic.png");
  degrees_ = anglePlane_->Add<DigitLabel>({.at = {348, 334}, .anchor = anchor::kTopRight}, "0",
                                          addImgFile("OtherImage.bundle/Num/BallDesk_HitNum.png"), Size(45, 54));
  // The setters write to the marker, the needle and the digits, so those must already exist.
  SetHitPragma({}, 0);
  return true;
}

Vec2 HitSetLayer::FrontPlace() { return DesignCenter() + Vec2(0, -50); }

Vec2 HitSetLayer::BackPlace(Plane plane) { return DesignCenter() + Vec2(plane == Plane::HitPoint ? 360 : -360, -220); }

void HitSetLayer::SetHitPoint(Vec2 point) {
  constexpr Vec2 kBallInPicture{0, 5};
  hitPoint_ = {std::clamp(point.x, -1.0F, 1.0F), std::clamp(point.y, -1.0F, 1.0F)};
  // The clamp above works on a square, whose corners lie outside the disc: (0.8, 0.8) has a
  // squared length of 1.28 and becomes the centre, whereas (3, 0) was already cut to (1, 0) and
  // stays on the edge.
  if (hitPoint_.Dot(hitPoint_) > 1) hitPoint_ = {};
  marker_->SetPosition(hitPlane_->GetContentCenter() + kBallInPicture + hitPoint_ * kHitPlaneRadius);
}

void HitSetLayer::SetHitAngle(float radians) {
  // The upper limit is the float just below a right angle, which the digits still show as 90.
  hitAngle_ = std::clamp(radians, 0.0F, kSteepest);
  needle_->SetRotation(-ToDegrees(hitAngle_));
  degrees_->SetText(std::to_string(WholeDegrees(hitAngle_)));
}

void HitSetLayer::SetHitPragma(Vec2 point, float radians) {
  SetHitPoint(point);
  SetHitAngle(radians);
}

void HitSetLayer::ShowHitLayer() {
  front_ = Plane::HitPoint;
  SlideIn(*hitPlane_, FrontPlace(), 1);
  SlideIn(*anglePlane_, BackPlace(Plane::Elevation), kBackScale);
}

void HitSetLayer::HideHitLayer() {
  // Set before the slides start, so that touches and the back key do nothing more while the planes
  // leave.
  finished_ = true;
  hitPlane_->StopAllActions();
  anglePlane_->StopAllActions();
  hitPlane_->RunAction(SlideOut(*hitPlane_, 0.28F));
  // Removal waits for this slide because it is the longer one, 0.32 seconds against 0.28.
  anglePlane_->RunAction(act::Sequence(SlideOut(*anglePlane_, 0.32F), act::Call([this] { HideHitLayerCallBack(); })));
}

void HitSetLayer::TakeBackKey() {
  if (!finished_ && !teach_.IsTeaching()) HideHitLayer();
}

void HitSetLayer::ChangePlane(Plane front) {
  if (front == front_) return;
  const Plane back = std::exchange(front_, front);
  Swap(*NodeOf(front), {.at = BackPlace(front), .scale = kBackScale}, FrontPlace(), 1);
  Swap(*NodeOf(back), {.at = FrontPlace(), .scale = 1}, BackPlace(back), kBackScale);
}

// ---- Touches

Vec2 HitSetLayer::AnglePlaneCorner() const { return anglePlane_->GetPosition() - anglePlane_->GetContentCenter(); }

float HitSetLayer::ElevationAt(Vec2 point) const {
  // The angle is taken around the needle's pivot, so a point level with the pivot and to its right
  // gives 0. The corner is worked out for the plane at full size.
  return (point - AnglePlaneCorner() - needle_->GetPosition()).Angle();
}

bool HitSetLayer::IsTouchPointPlane(Vec2 point) const {
  return point.DistanceTo(hitPlane_->GetPosition()) <= kHitPlaneRadius;
}

bool HitSetLayer::IsTouchAnglePlane(Vec2 point) const {
  const Vec2 offset = point - AnglePlaneCorner();
  return offset.x >= 0 && offset.y >= 0 && offset.Length() <= kAnglePlaneReach;
}

bool HitSetLayer::NoTouchToHide(Vec2 point) {
  if (IsTouchPointPlane(point) || IsTouchAnglePlane(point)) return false;
  HideHitLayer();
  return true;
}

void HitSetLayer::MoveHitPoint(Vec2 point) {
  // A finger that leaves the disc changes nothing, so the last point on it stays. A touch 99 to
  // the right of the centre gives 99 / 198 = 0.5.
  if (IsTouchPointPlane(point)) ApplyHitPoint((point - hitPlane_->GetPosition()) / kHitPlaneRadius);
}

void HitSetLayer::MoveHitAngle(Vec2 point) {
  if (IsTouchAnglePlane(point)) ApplyHitAngle(ElevationAt(point));
}

void HitSetLayer::ApplyHitPoint(Vec2 point) {
  if (desk_->V_PargramLocked()) return;
  SetHitPoint(point);
  desk_->I_SetHitPoint(hitPoint_.x, hitPoint_.y);
}

void HitSetLayer::ApplyHitAngle(float radians) {
  if (desk_->V_PargramLocked()) return;
  SetHitAngle(radians);
  desk_->I_SetUpperAngle(hitAngle_);
}

void HitSetLayer::Follow(Vec2 point) {
  if (finished_ || TryFinishRaising(point)) return;
  front_ == Plane::HitPoint ? MoveHitPoint(point) : MoveHitAngle(point);
}

// A touch that a lesson refuses is still kept from the table below.
bool HitSetLayer::OnTouchBegan(const Touch& touch) {
  const std::optional<Rect> gate = LessonGate();
  // Decided once per touch: a finger that lands outside the lesson's gate is ignored until the
  // next touch, even if it moves in, while one that lands inside may move out.
  touchTaken_ = !gate || gate->Contains(touch.location);
  if (touchTaken_) Follow(touch.location);
  return true;
}

void HitSetLayer::OnTouchMoved(const Touch& touch) {
  if (touchTaken_) Follow(touch.location);
}

void HitSetLayer::OnTouchEnded(const Touch& touch) {
  const Vec2 point = touch.location;
  if (!touchTaken_ || finished_) return;
  if (teach_.IsTeaching()) return EndLessonTouch(point);
  if (NoTouchToHide(point)) return;
  const bool pointInFront = front_ == Plane::HitPoint;
  // The point lies on at least one plane by now. The front one is tested first, so it wins where
  // the two areas overlap.
  if (pointInFront ? IsTouchPointPlane(point) : IsTouchAnglePlane(point)) {
    Follow(point);
    HideHitLayer();
  } else {
    ChangePlane(pointInFront ? Plane::Elevation : Plane::HitPoint);
  }
}
