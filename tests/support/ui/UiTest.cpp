/*
 * Brings the engine to its state after a launch: the device setting first, then the design size,
 * then the resources, polled until they report being ready, and last the scene.
 */
#include "tests/support/ui/UiTest.h"

#include "framework/base/Deployment.h"
#include "framework/core/DesignResolution.h"
#include "framework/resources/USResList.h"

namespace test {

UiTest::UiTest(engine::Size frameSize) : EngineTest(frameSize) {
  Deployment::Set("device.network", "-1");
  InstallDesignSize();
  while (!USResList::getInstance()->CheckAndReloadRes()) continue;
  Show(EngineExtend::SceneEx::create());
}

}  // namespace test
