// The game data's way back to the lobby.
#include "app/Wiring.h"
#include "data/ports/ScreenPorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/hub/LobbyLayer.h"

namespace {

struct LobbyAdapter final : LobbyScenePort {
  engine::Ref<engine::Scene> scene(bool online, bool guide) override { return LobbyLayer::scene(online, guide); }
  bool HasLobby() override { return LobbyLayer::getCurLayer() != nullptr; }
};

}  // namespace

void WireLobby(LaunchSteps& /*steps*/) { Port<LobbyScenePort>::Wire(&engine::Immortal<LobbyAdapter>()); }
