// The pop-ups that explain the champion stages' modes. Each runs its callback, which may be empty, when a touch
// dismisses it.
#pragma once

#include <functional>
#include <vector>

#include "teach/help/TapAwayWindow.h"

namespace engine {
class PageView;
class Sprite;
}  // namespace engine

// The hostess greets the player at a puzzle table.
class WelcomeLayer : public TapAwayWindow {
 public:
  static engine::Ref<WelcomeLayer> create(engine::Callback onClosed);
  static void ShowWelcomeLayer(engine::Callback onClosed);

  bool Init();
};

class LightningHelp : public TapAwayWindow {
 public:
  static void ShowLightningHelp(engine::Callback onClosed);
};

class NewEndlessHelp : public TapAwayWindow {
 public:
  static void ShowEndLessHelp(engine::Callback onClosed);
};

// Two pages about 8-ball against an opponent. A swipe turns them and does not dismiss the window.
class NormHelpLayer : public TapAwayWindow {
 public:
  static engine::Ref<NormHelpLayer> create(bool boss);
  static void ShowNormalHelpLayer(engine::Callback onClosed, bool boss);

  void Init(bool boss);
  void updatePoint(int page);
  void OnTouchEnded(const engine::Touch& touch) override;

 private:
  void pageCallBack(engine::PageView& pages);

  std::vector<engine::Sprite*> dots_;
};

// Unseen: it waits for the touch that ends one step of the puzzle guide.
class PuzzleGuide : public TapAwayWindow {
 public:
  static engine::Ref<PuzzleGuide> create(int step);
  static void ShowPuzzleGuideLayer(int step, std::function<void(int step)> onClosed);

  explicit PuzzleGuide(int step) : step_(step) {}

 private:
  int step_;
};
