#pragma once

#include <optional>
#include <string_view>

#include "desk/controls/TeachStages.h"
#include "framework/ui/modal/ModalLayer.h"

class DeskLayer;

namespace engine {
class DigitLabel;
class Label;
}  // namespace engine

// An elevation as the controls show it.
inline int WholeDegrees(float radians) { return static_cast<int>(std::lround(engine::ToDegrees(radians))); }

// The picker of the cue's hit point and elevation. It has a plane for each, one large in front and one small beside it.
// It covers the scene, hands every change to the table view at once, and removes itself.
class HitSetLayer : public ModalLayer, public ResAutoPool {
 public:
  static constexpr std::string_view kName = "HitSetLayer";
  enum class Plane { Elevation, HitPoint };

  explicit HitSetLayer(DeskLayer* desk) : desk_(desk) {}
  bool Init();

  // These only change what is shown. A point outside the unit disc becomes its centre.
  void SetHitPoint(engine::Vec2 point);
  void SetHitAngle(float radians);
  void SetHitPragma(engine::Vec2 point, float radians);

  void ShowHitLayer();
  void HideHitLayer();
  void ChangePlane(Plane front);

  bool IsTouchPointPlane(engine::Vec2 point) const;
  bool IsTouchAnglePlane(engine::Vec2 point) const;
  // Closes the picker when the point lies on neither plane, and says so.
  bool NoTouchToHide(engine::Vec2 point);
  void MoveHitPoint(engine::Vec2 point);
  void MoveHitAngle(engine::Vec2 point);

  // Starts the lesson that one of the tutorials has come to, if any. Only the touch it asks for is then taken.
  void Teach(const SeniorTeachStages& stages);
  void SetTeachStage(LowCueStage stage, engine::Vec2 finger, engine::Vec2 ring, std::string_view textKey);
  void SetTeachStage(HighCueStage stage, engine::Vec2 finger, engine::Vec2 ring, std::string_view textKey);
  void SetTeachStage(AngelStage stage, engine::Vec2 finger, engine::Vec2 ring, std::string_view textKey);

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override { OnTouchEnded(touch); }
  // Closes the picker as a touch beside its planes does; during a lesson the key is only kept from the table.
  void TakeBackKey() override;
  bool IsLeaving() const override { return finished_; }

 private:
  static constexpr float kHitPlaneRadius = 198;

  struct TeachWidgets {
    engine::Node* finger = nullptr;
    engine::Node* ring = nullptr;
    engine::Node* bubble = nullptr;
    engine::Label* text = nullptr;
  };

  static engine::Vec2 FrontPlace();
  static engine::Vec2 BackPlace(Plane plane);
  engine::Node* NodeOf(Plane plane) const { return plane == Plane::HitPoint ? hitPlane_ : anglePlane_; }
  engine::Vec2 AnglePlaneCorner() const;
  float ElevationAt(engine::Vec2 point) const;
  void Follow(engine::Vec2 point);
  void ApplyHitPoint(engine::Vec2 point);
  void ApplyHitAngle(float radians);
  void HideHitLayerCallBack() { RemoveFromParent(); }

  // HitSetLayerTeach.cpp
  void AddTeachWidgets();
  void ShowLesson(engine::Vec2 finger, engine::Vec2 ring, std::string_view textKey, float bubbleFrom, float bubbleTo);
  void SweepFinger();
  std::optional<engine::Rect> LessonGate() const;
  bool TryFinishRaising(engine::Vec2 point);
  void EndLessonTouch(engine::Vec2 point);
  void StartRaisingLesson();

  DeskLayer* desk_;
  engine::Node* hitPlane_ = nullptr;
  engine::Node* marker_ = nullptr;
  engine::Node* anglePlane_ = nullptr;
  engine::Node* needle_ = nullptr;
  engine::DigitLabel* degrees_ = nullptr;
  engine::Vec2 hitPoint_;
  float hitAngle_ = 0;
  Plane front_ = Plane::HitPoint;
  SeniorTeachStages teach_;
  TeachWidgets lesson_;
  bool touchTaken_ = false;
  bool finished_ = false;  // it is leaving, or about to
};
