#pragma once

#include "framework/ui/UiKit.h"
#include "tests/support/engine/EngineTest.h"

namespace test {

// EngineTest as a screen finds it after the launch: the design size chosen, the common sheets loaded and a SceneEx
// running. The device has no network.
class UiTest : public EngineTest {
 protected:
  explicit UiTest(engine::Size frameSize = {1136, 640});

  static ModalManager& Modals() { return *ModalManager::getInstance(); }
  // Long enough for any window to appear or to hide.
  void Settle() { RunSeconds(0.6f); }
};

}  // namespace test
