#pragma once

#include <string_view>

#include "framework/ui/modal/ModalLayer.h"

// A waiting dialog: a spinning ball over an optional text, which is a dictionary key unless `plain`. Its owner closes
// it through ModalManager; otherwise the time-out, if above 0, runs the callback and then closes it.
//
// The dialog may outlive the window that opened it. A callback that uses that window must be wrapped:
// `engine::WhileAlive(this, [this] { ... })`.
class LoadDlg : public ModalLayerEx {
 public:
  // Touches are blocked at once, and the dialog appears after `delayTenths` tenths of a second.
  // Null, and nothing is shown, when the tag is taken or no scene runs.
  static LoadDlg* ShowLoadDlg(std::string_view tag, std::string_view text, float timeoutSeconds,
                              engine::Callback callback, int delayTenths, bool plain = false);
  static LoadDlg* ShowLoadDlg(std::string_view tag, std::string_view text, float timeoutSeconds, int delayTenths,
                              bool plain = false);

  void init(std::string_view text, float timeoutSeconds, bool plain);
  void init(std::string_view text, float timeoutSeconds, engine::Callback callback, bool plain);
  void TimerOut();

 private:
  void AddBall(engine::Vec2 position);

  engine::Callback onTimeOut_;
};
