#pragma once

#include <string_view>

#include "framework/ui/modal/ModalLayer.h"

// A window that the first touch dismisses. It goes straight onto the running scene, unknown to ModalManager.
class TapAwayWindow : public ModalLayerEx {
 public:
  void OnTouchEnded(const engine::Touch& touch) override;
  // As a tap.
  void TakeBackKey() override { TapAwayWindow::OnTouchEnded({}); }

 protected:
  // Slides in, while an older window of that name slides out. Neither does anything without a running scene.
  void Present(std::string_view name, engine::Callback onClosed);
  // Without any animation.
  void PresentAtOnce(std::string_view name, engine::Callback onClosed);
  void SetOnClosed(engine::Callback onClosed) { onClosed_ = std::move(onClosed); }
  // The body of a window of this size, in the middle, with a line below it that says how to go on.
  engine::Node* AddPanel(engine::Size size);

 private:
  void AddTo(engine::Node& scene, std::string_view name, engine::Callback onClosed);

  engine::Callback onClosed_;
};
