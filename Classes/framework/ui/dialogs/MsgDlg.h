#pragma once

#include <string_view>

#include "framework/ui/controls/MenuItemSpriteEx.h"
#include "framework/ui/modal/ModalLayer.h"

// A message box with a yellow button and, on request, a green one to its right. Texts are dictionary keys, except the
// message when `plain`. A button does not close the box: its callback does, by ModalManager::RemoveModalLayer.
// The back key presses the button that cancels or goes on as before, and does nothing in a box without one.
class MsgDlg : public ModalLayerEx {
 public:
  using Callback = MenuItemSpriteEx::Callback;

  // Null, and nothing is shown, when the tag is taken or no scene runs.
  static MsgDlg* ShowMsgDlg(std::string_view tag, std::string_view text, std::string_view buttonText, Callback callback,
                            bool plain = false);
  static MsgDlg* ShowMsgDlg(std::string_view tag, std::string_view text, std::string_view buttonText, Callback callback,
                            std::string_view secondText, Callback secondCallback, bool plain = false);

  void init(std::string_view text, std::string_view buttonText, Callback callback, bool plain);
  void SetOtherBt(std::string_view buttonText, Callback callback);
  // 0 is the yellow button and 1 the green one; null when there is no such button.
  MenuItemSpriteEx* GetButton(int index) const;
  // For a question the screen asks about its own back key: the key then goes on to the screen.
  void PassBackKeyOn() { passesBackKey_ = true; }
  bool PassesBackKey() const override { return passesBackKey_; }

 private:
  MenuItemSpriteEx* AddButton(std::string_view normal, std::string_view pressed, std::string_view textKey,
                              Callback callback);

  engine::Menu* menu_ = nullptr;
  MenuItemSpriteEx* mainButton_ = nullptr;
  MenuItemSpriteEx* secondButton_ = nullptr;
  bool passesBackKey_ = false;
};
