#include "app/Wiring.h"
#include "desk/ports/ChampionPorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "teach/help/ModeHelp.h"
#include "teach/help/PuzzleHelp.h"

namespace {

struct HelpWindows final : ChampionHelpPort {
  void ShowNormalHelpLayer(Closed closed, bool boss) override { NormHelpLayer::ShowNormalHelpLayer(closed, boss); }
  void ShowLightningHelp(Closed closed) override { LightningHelp::ShowLightningHelp(closed); }
  void ShowEndLessHelp(Closed closed) override { NewEndlessHelp::ShowEndLessHelp(closed); }
  void ShowPuzzleGuideLayer(int step, Closed closed) override {
    PuzzleGuide::ShowPuzzleGuideLayer(step, [closed](int /*step*/) { closed(); });
  }
  void ShowDecodeHelp() override { ModalManager::getInstance()->AddModalLayer(engine::Create<DecodeHelp>()); }
};

}  // namespace

void WireHelp(LaunchSteps& /*steps*/) { Port<ChampionHelpPort>::Wire(&engine::Immortal<HelpWindows>()); }
