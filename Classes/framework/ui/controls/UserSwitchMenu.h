#pragma once

#include <string_view>

#include "engine/core/Handler.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

// An on/off slide switch of 150 by 55 points, placed by its middle. It starts on and enabled.
class UserSwitchMenu : public engine::Layer {
 public:
  static engine::Ref<UserSwitchMenu> creatwithdefault();

  void Init();

  // The texts are shown as they stand, scaled down to fit. An empty one leaves its label alone.
  void setSilderLabel(std::string_view onText, std::string_view offText);
  // Called after each slide, when the state has changed.
  void setCallBackMethod(engine::Handler<UserSwitchMenu> callback) { callback_ = std::move(callback); }
  bool IsOpen() const { return open_; }
  // Animated, it is the same as a tap; otherwise the callback is not called.
  void setOpen(bool open, bool animated);
  // A disabled switch is darkened and ignores touches.
  bool IsEnabled() const { return !cover_->IsVisible(); }
  void SetEnabled(bool enabled) { cover_->SetVisible(!enabled); }

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;

 private:
  void Slide();

  engine::Node* thumb_ = nullptr;
  engine::Node* cover_ = nullptr;
  engine::Label* onLabel_ = nullptr;
  engine::Label* offLabel_ = nullptr;
  engine::Handler<UserSwitchMenu> callback_;
  bool open_ = true;
};
