// The lobby's mini-game card opens the slot machine, and the claw game behind it.
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/minigames/SlotsMachine.h"
#include "lobby/ports/LobbyPorts.h"

namespace {

struct MiniGames final : SlotMachinePort {
  void ShowSlotMachine(int baseStake) override {
    ModalManager::getInstance()->AddModalLayer(SlotsMachine::create(baseStake));
  }
};

}  // namespace

void WireMiniGames(LaunchSteps& /*steps*/) { Port<SlotMachinePort>::Wire(&engine::Immortal<MiniGames>()); }
