#include "lobby/hub/Destinations.h"

#include "desk/ports/OnlinePorts.h"
#include "engine/scene/Director.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "teach/first/TeachDeskLayer.h"

using namespace engine;

namespace lobby {
namespace {

ModalManager& Modals() { return *ModalManager::getInstance(); }

Ref<Scene> SceneOf(Tutorial tutorial) {
  if (tutorial == Tutorial::First) return TeachDeskLayer::scene();
  auto* advanced = Port<AdvancedTutorialPort>::Get();
  return advanced ? advanced->scene(tutorial) : nullptr;
}

}  // namespace

void GoToLogin(bool) {}

void GoToTutorial(Tutorial tutorial) {
  if (Ref<Scene> scene = SceneOf(tutorial)) Director::Get().ReplaceScene(scene, Transition::ZoomFlip());
}

void GoToChampionRoad() {}

void OpenFriends() {
  if (auto* social = Port<LobbySocialPort>::Get()) social->ShowAttentionLayer();
}

void OpenFreeCoins() {}

void OpenHelp(std::string_view) {}

void OpenSurvey() {}

void OpenPasswordChange() {}

void OpenVersusIntro() {
  if (auto* versus = Port<VersusPort>::Get()) Modals().AddModalLayer(versus->create(/*fromLobby=*/true));
}

bool OpenProgressChoice() { return false; }

void TellScriptsOfNewLanguage() {}

}  // namespace lobby
