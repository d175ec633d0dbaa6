/*
 * Turns a Tutorial value into the scene of the matching teaching desk, behind a port that the
 * lobby can call.
 */
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/ports/LobbyPorts.h"
#include "teach/senior/SeniorTeachDesks.h"

namespace {

struct AdvancedTutorials final : AdvancedTutorialPort {
  engine::Ref<engine::Scene> scene(Tutorial tutorial) override {
    switch (tutorial) {
      case Tutorial::LowCue:
        return SeniorTeachLowCueDesk::scene();
      case Tutorial::HighCue:
        return SeniorTeachHighCueDesk::scene();
      case Tutorial::Angle:
        return SeniorTeachAngelDesk::scene();
      // The first tutorial has no scene here. It leaves the switch and gives null, so callers must
      // check the result before using it.
      case Tutorial::First:
        break;
    }
    return nullptr;
  }
};

}  // namespace

void WireTutorials(LaunchSteps& /*steps*/) { Port<AdvancedTutorialPort>::Wire(&engine::Immortal<AdvancedTutorials>()); }
