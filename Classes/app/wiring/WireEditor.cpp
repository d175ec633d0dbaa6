#include "app/Wiring.h"
#include "editor/PuzzleEditTool.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/ports/LobbyPorts.h"

namespace {

struct StageEditor final : StageEditorPort {
  engine::Ref<engine::Scene> scene() override { return PuzzleEditTool::scene(); }
};

}  // namespace

void WireEditor(LaunchSteps& /*steps*/) { Port<StageEditorPort>::Wire(&engine::Immortal<StageEditor>()); }
