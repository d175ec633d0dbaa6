// The lessons that the advanced tutorials give inside the picker.
#include <algorithm>

#include "desk/controls/HitSetLayer.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// The width is an upper limit: ShowLesson fits the bubble to its text plus the padding, so a text
// 300 wide gives 360. The height is fixed.
constexpr Size kBubble{530, 86};
constexpr float kBubblePadding = 60;
constexpr float kOffScreen = 680;
constexpr float kCloseDelay = 0.5F;
// Raising the cue past 0.4 radians, about 23 degrees, is enough; the elevation then jumps to 0.62,
// about 36 degrees.
constexpr float kSteepEnough = 0.4F;
constexpr float kTaughtElevation = 0.62F;

// Asks for a touch on one spot of the ball. Places are from the hit plane's centre.
struct SpinLesson {
  Vec2 gate;
  // In points, like the gate, and divided by the plane's radius of 198 when applied. -200 / 198
  // lies slightly beyond -1, and the clamp in SetHitPoint brings it back to the edge.
  Vec2 hitPoint;
  const char* doneNotification;
};

std::optional<SpinLesson> SpinLessonOf(const SeniorTeachStages& stages) {
  if (stages.lowCue == LowCueStage::PickSpin) return SpinLesson{{0, -200}, {0, -200}, "SeniorTeachLowCueMsg_4"};
  if (stages.highCue == HighCueStage::PickSpin) return SpinLesson{{0, 200}, {0, 200}, "SeniorTeachHighCueMsg_4"};
  if (stages.angel == AngelStage::PickSpin) return SpinLesson{{138, -138}, {130, -138}, "SeniorTeachAngelMsg_4"};
  return std::nullopt;
}

}  // namespace

// RaiseCue is not started from here; it follows SwapPlanes through StartRaisingLesson.
void HitSetLayer::Teach(const SeniorTeachStages& stages) {
  const auto at = [](float x, float y) { return DesignCenter() + Vec2(x, y); };
  if (stages.lowCue == LowCueStage::PickSpin)
    SetTeachStage(stages.lowCue, at(0, -260), at(0, -245), "KEY_SENIORTEACH_LOWCUE_TIPSTR_3");
  if (stages.highCue == HighCueStage::PickSpin)
    SetTeachStage(stages.highCue, at(0, 130), at(0, 140), "KEY_SENIORTEACH_HIGHCUE_TIPSTR_1");
  if (stages.angel == AngelStage::PickSpin)
    SetTeachStage(stages.angel, at(142, -185), at(142, -185), "KEY_SENIORTEACH_ANGEL_TIPSTR_3");
  if (stages.angel == AngelStage::SwapPlanes)
    SetTeachStage(stages.angel, at(-360, -225), at(-360, -225), "KEY_SENIORTEACH_ANGEL_TIPSTR_5");
}

void HitSetLayer::SetTeachStage(LowCueStage stage, Vec2 finger, Vec2 ring, std::string_view textKey) {
  // The stored stage is what LessonGate and EndLessonTouch act on; ShowLesson only draws.
  teach_.lowCue = stage;
  ShowLesson(finger, ring, textKey, -kOffScreen, 120);
}

void HitSetLayer::SetTeachStage(HighCueStage stage, Vec2 finger, Vec2 ring, std::string_view textKey) {
  teach_.highCue = stage;
  ShowLesson(finger, ring, textKey, kOffScreen, 200);
}

void HitSetLayer::SetTeachStage(AngelStage stage, Vec2 finger, Vec2 ring, std::string_view textKey) {
  teach_.angel = stage;
  ShowLesson(finger, ring, textKey, -kOffScreen, 140);
  // Has to follow ShowLesson, which creates the finger on first use and would otherwise move it
  // away from the sweep's start.
  if (stage == AngelStage::RaiseCue) SweepFinger();
}

void HitSetLayer::AddTeachWidgets() {
  lesson_.finger =
      Add<Sprite>({.z = 101, .anchor = {0.1F, 0.8F}}, addImgFile("OtherImage.bundle/OtherImg/TeachGame_Fingle.png"));
  lesson_.finger->RunAction(act::Forever(act::ScaleTo(0.6F, 2), act::ScaleTo(0.3F, 1)));
  lesson_.ring = Add<Sprite>({.z = 100}, "Teach_Round.png");
  lesson_.ring->RunAction(act::Forever(act::ScaleTo(0.6F, 0.6F), act::ScaleTo(0.6F, 1)));
  lesson_.bubble = Add<NineSlice>({.z = 100}, "Desk_Teatch_Bg.png", kBubble);
  lesson_.text = lesson_.bubble->Add<Label>(
      {}, "", TextStyle{.font = LocFont(), .size = 20, .align = Align::Center, .maxWidth = 510});
}

void HitSetLayer::ShowLesson(Vec2 finger, Vec2 ring, std::string_view textKey, float bubbleFrom, float bubbleTo) {
  if (!lesson_.finger) AddTeachWidgets();
  lesson_.finger->SetPosition(finger + Vec2(20, -15));
  lesson_.ring->SetPosition(ring);
  lesson_.text->SetText(Loc(textKey));
  const Size size(std::min(lesson_.text->GetWidth() + kBubblePadding, kBubble.width), kBubble.height);
  lesson_.text->SetPosition(size.Center());
  // One lesson can follow another with the same bubble, so an earlier move is stopped before the
  // bubble goes back off the screen.
  lesson_.bubble->StopAllActions();
  lesson_.bubble->Place({.at = DesignCenter() + Vec2(0, bubbleFrom), .size = size});
  lesson_.bubble->RunAction(act::MoveTo(0.3F, DesignCenter() + Vec2(0, bubbleTo)));
}

void HitSetLayer::SweepFinger() {
  const Vec2 flat = FrontPlace() + Vec2(160, -160);
  const Vec2 upright = FrontPlace() + Vec2(-160, 160);
  const Vec2 right = FrontPlace() + Vec2(320, 0);
  const Vec2 top = FrontPlace() + Vec2(0, 320);
  lesson_.ring->SetVisible(false);
  // The pulse may be stopped with the finger at up to twice its size, hence the scale of 1 below.
  lesson_.finger->StopAllActions();
  lesson_.finger->Place({.at = flat, .scale = 1});
  // The way back uses the same control points in reverse order, so the finger retraces its arc.
  lesson_.finger->RunAction(
      act::Forever(act::BezierTo(0.8F, right, top, upright), act::BezierTo(0.8F, top, right, flat)));
}

std::optional<Rect> HitSetLayer::LessonGate() const {
  const Vec2 ball = hitPlane_->GetPosition();
  if (const auto lesson = SpinLessonOf(teach_)) return Rect::Around(ball + lesson->gate, {80, 80});
  // Covers the small angle plane: with the hit plane 50 below the screen's centre, the gate's
  // middle is at (-368, -230) from that centre, close to the plane's back place at (-360, -220).
  if (teach_.angel == AngelStage::SwapPlanes) return Rect::Around(ball + Vec2(-368, -180), {112, 112});
  if (teach_.angel == AngelStage::RaiseCue) return Rect::Around(anglePlane_->GetPosition(), {340, 340});
  return std::nullopt;
}

// Follow calls this for each touch position, so the lesson ends while the finger is still down. At
// a lower elevation it returns false and the needle follows the finger as usual.
bool HitSetLayer::TryFinishRaising(Vec2 point) {
  if (teach_.angel != AngelStage::RaiseCue || ElevationAt(point) <= kSteepEnough) return false;
  // Keeps Follow from overwriting the taught elevation during the delay.
  finished_ = true;
  ApplyHitAngle(kTaughtElevation);
  PushNotification("SeniorTeachAngelMsg_7");
  After(kCloseDelay, [this] {
    ApplyHitAngle(kTaughtElevation);
    HideHitLayer();
  });
  return true;
}

void HitSetLayer::EndLessonTouch(Vec2 point) {
  // Here the finger must also lift inside the gate, not just land there. LessonGate has a value in
  // this stage, so it can be read directly.
  if (teach_.angel == AngelStage::SwapPlanes && LessonGate()->Contains(point)) return StartRaisingLesson();
  const auto lesson = SpinLessonOf(teach_);
  // Also reached while raising the cue: lifting too early leaves the lesson open for another try.
  if (!lesson) return;
  finished_ = true;
  // The lesson's own point is applied, wherever the finger was lifted.
  ApplyHitPoint(lesson->hitPoint / kHitPlaneRadius);
  After(kCloseDelay, [this, done = lesson->doneNotification] {
    HideHitLayer();
    PushNotification(done);
  });
}

void HitSetLayer::StartRaisingLesson() {
  PushNotification("SeniorTeachAngelMsg_6");
  ChangePlane(Plane::Elevation);
  const Vec2 spot = DesignCenter() + Vec2(65, -65);
  SetTeachStage(AngelStage::RaiseCue, spot, spot, "KEY_SENIORTEACH_ANGEL_TIPSTR_6");
  addListFile("NormalTex.bundle/TeachGame/TeachGame.plist");
  Add<Sprite>({.at = DesignCenter() + Vec2(20, -50), .z = 10, .rotation = 180}, "TeachGame_Rotate_Line.png");
  // The tilt matches kTaughtElevation: 0.62 radians is 35.5 degrees, rounded to 36, so the two
  // should change together.
  Add<Sprite>({.at = DesignCenter() + Vec2(-187, -223), .z = 11, .anchor = anchor::kLeft, .rotation = -36},
              "TeachGame_Dotted_Line.png");
}
