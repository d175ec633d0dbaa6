#pragma once

#include <array>

#include "framework/ui/modal/ModalLayer.h"

class ScrollViewSideBar;
namespace engine {
class ListView;
class Menu;
class RichText;
}  // namespace engine

// The championship help: a tab for each kind of stage. Show it through ModalManager with an empty tag.
class CapHelpLayer : public ModalLayerEx {
 public:
  // The tabs' pages of the championship help texts.
  static constexpr std::array tips{"PuzzleTips", "8ballTips", "14-1Tips", "TimeTips", "BossTips"};

  bool Init();
  void setViewInfo(int tab);
  // 0 is the top of the page and 1 its end.
  void setViewPercent(float percent);
  void TouchLayerOutSide() override { CloseWindow(); }

 private:
  void AddTabs();
  void AddSideBar();
  void SelectTab(int tab);
  void menuClick(int tab);
  void resetLayerOuts(engine::RichText& text);
  void listViewScroll();

  engine::Menu* tabs_ = nullptr;
  engine::ListView* listView_ = nullptr;
  engine::Node* pageBox_ = nullptr;
  ScrollViewSideBar* sideBar_ = nullptr;
};
