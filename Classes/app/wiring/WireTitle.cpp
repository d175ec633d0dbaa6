/*
 * Supplies a plain scene, a coloured ground with a centred label, as the fallback start of the
 * game. The scene is built only when the launch calls the stored function.
 */
#include "app/Wiring.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "framework/config/GameConfig.h"

namespace {

constexpr engine::Color kCloth{11, 74, 62};
constexpr float kTitleSize = 96;

engine::Ref<engine::Scene> MakeTitleScene() {
  const GameConfig& config = *GameConfig::getInstance();
  auto scene = engine::Create<engine::Scene>();
  scene->Add<engine::ColorLayer>({}, kCloth);
  scene->Add<engine::Label>({.at = engine::DesignCenter()}, "Pelmora", config.GetLocTtfName(), kTitleSize);
  // The handler fetches the configuration itself and captures nothing, since it runs after this
  // function has returned.
  scene->SetBackKeyHandler([] { GameConfig::getInstance()->GameAppExit(); });
  return scene;
}

}  // namespace

// The first scene when no earlier wiring has named one.
void WireTitle(LaunchSteps& steps) {
  // A scene named earlier is kept, so this wiring has to come after those that may name one.
  if (!steps.firstScene) steps.firstScene = MakeTitleScene;
}
