#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

// The floating screen-record button. It can be dragged, tucks itself against the nearer side of the screen and
// remembers its place; a tap opens a panel to start and stop recording and to see the recordings.
class CameraUI : public engine::Layer, public ResAutoPool {
 public:
  static constexpr std::string_view kName = "CameraUI";

  void Init();

  // Sends the button to the nearer side, unless it is being dragged.
  void updatePos();

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;

 private:
  enum class Dragged { Nothing, Button, Panel };
  // The origin of the button is its middle, and that of the panel the middle of its left edge.
  struct FloatingButton {
    engine::Node* node = nullptr;
    engine::Sprite* icon = nullptr;
  };
  struct ToolPanel {
    engine::Node* node = nullptr;
    engine::Sprite* camera = nullptr;
    engine::Sprite* folder = nullptr;
    engine::Sprite* start = nullptr;
    engine::Sprite* stop = nullptr;
  };

  engine::Sprite* AddPicture(engine::Node& parent, const engine::Placement& placement, std::string_view file);
  void AddButton();
  void AddPanel();
  void ActionCallBack();
  void WakeButton();
  void TouchPanel(engine::Vec2 world);
  void ToggleRecording();
  void ShowRecording(bool recording);
  void ShowPanel(bool shown);
  void SavePosition() const;
  bool IsOnRightHalf() const;

  FloatingButton button_;
  ToolPanel panel_;
  Dragged dragged_ = Dragged::Nothing;
};
