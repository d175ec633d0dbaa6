#include "app/Wiring.h"
#include "data/ports/ScreenPorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/login/JxLoginLayer.h"
#include "lobby/patcher/LoadRes.h"

namespace {

struct LoginScene final : LoginScenePort {
  engine::Ref<engine::Scene> createScene(bool automatic, AccountType type) override {
    return JxLoginLayer::createScene(automatic, type);
  }
};

}  // namespace

void WireLogin(LaunchSteps& steps) {
  steps.firstScene = LoadRes::scene;
  Port<LoginScenePort>::Wire(&engine::Immortal<LoginScene>());
}
