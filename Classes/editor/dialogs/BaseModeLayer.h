#pragma once

#include <string>

#include "framework/ui/modal/ModalLayer.h"

namespace engine {
class CheckBox;
class Label;
class Menu;
class NineSlice;
}  // namespace engine

class PuzzleEditTool;

// The frame of the stage editor's dialogs: a background in the middle of the screen, a title, a close button that hands
// the dialog's data back, and an "edit" check box that the dialogs that need it show.
class BaseModeLayer : public ModalLayerEx {
 public:
  bool Init();
  // Children of the panel are placed from its bottom left corner.
  void setBaseSize(engine::Size size);
  void SetTitle(std::string_view title);
  void menuCallBack();
  void BaseCheckCallBack(engine::CheckBox& box) { CheckEvent(box); }

  virtual void CheckEvent(engine::CheckBox& /*box*/) {}
  virtual void Save() {}

  // The running scene's editor desk, or null.
  static PuzzleEditTool* Desk();
  // A toast of a fixed text.
  static void Toast(std::string_view name, std::string_view text);

 protected:
  // Names the dialog with its tag.
  void SetTag(std::string tag);
  const std::string& Tag() const { return tag_; }
  void Close();

  engine::Node* panel_ = nullptr;
  engine::NineSlice* background_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Menu* menu_ = nullptr;
  engine::Node* close_ = nullptr;
  engine::CheckBox* check_ = nullptr;
  engine::Label* checkLabel_ = nullptr;
  // The dialogs of one switch, effect or track press their buttons silently.
  bool quiet_ = false;

 private:
  std::string tag_;
};
