/*
 * Holds the ways out of the lobby, so that the lobby's own code needs to know neither the target
 * screens nor whether this program has them. Targets that may be absent are fetched through a Port
 * or through Scripts() at the moment of the call, and a null one turns the call into a no-op or a
 * false result. Scenes replace the running one, while windows go through the modal manager.
 */
#include "lobby/hub/Destinations.h"

#include "desk/ports/OnlinePorts.h"
#include "engine/scene/Director.h"
#include "framework/base/Port.h"
#include "framework/lua/LuaManager.h"
#include "framework/ports/ScriptPort.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/account/LimitedTips.h"
#include "lobby/account/ResetPassword.h"
#include "lobby/feedback/Feedback.h"
#include "lobby/login/JxLoginLayer.h"
#include "lobby/offers/FreeCoin.h"
#include "teach/first/TeachDeskLayer.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace lobby {
namespace {

ModalManager& Modals() { return *ModalManager::getInstance(); }

// Null in a program whose launch does not start the scripts.
LuaManager* Scripts() { return Port<ScriptPort>::Get() ? LuaManager::getInstance() : nullptr; }

// Gives null for any tutorial but the first when no advanced tutorials are registered;
// GoToTutorial then stays on the current scene.
Ref<Scene> SceneOf(Tutorial tutorial) {
  if (tutorial == Tutorial::First) return TeachDeskLayer::scene();
  auto* advanced = Port<AdvancedTutorialPort>::Get();
  return advanced ? advanced->scene(tutorial) : nullptr;
}

}  // namespace

void GoToLogin(bool automatic) { JxLoginLayer::Open(automatic); }

void GoToTutorial(Tutorial tutorial) {
  if (Ref<Scene> scene = SceneOf(tutorial)) Director::Get().ReplaceScene(scene, Transition::ZoomFlip());
}

bool GoToChampionRoad() {
  // The result tells only that there were scripts to call, not what they did with the call.
  if (Scripts()) Scripts()->entryChampionLobby(true);
  return Scripts() != nullptr;
}

void GoToStageEditor() {
  if (auto* editor = Port<StageEditorPort>::Get())
    Director::Get().ReplaceScene(editor->scene(), Transition::ZoomFlip());
}

void OpenFriends() {
  // The guest check comes first, so a guest gets its message even where no social port is
  // registered.
  if (LimitedTips::I_VisitorCantSupply()) return;
  if (auto* social = Port<LobbySocialPort>::Get()) social->ShowAttentionLayer();
}

void OpenFreeCoins() {
  if (!LimitedTips::I_VisitorCantSupply()) Modals().AddModalLayer(FreeCoin::create(), FreeCoin::kTag);
}

void OpenHelp(std::string_view key) { CommonHelpLayer::showHelpLayer(key); }

void OpenSurvey() { Modals().AddModalLayer(Feedback::create(), Feedback::kTag); }

void OpenPasswordChange() { Modals().AddModalLayer(ResetPassword::create(), "Modal_ResetPSDLayer"); }

void OpenVersusIntro() {
  if (auto* versus = Port<VersusPort>::Get()) Modals().AddModalLayer(versus->create(/*fromLobby=*/true));
}

// Without scripts the call is skipped and the answer is false. The lobby's arrival code relies on
// this to go on to its other pop-ups.
bool OpenProgressChoice() { return Scripts() && Scripts()->ShowDocSelectLayer() == 1; }

void TellScriptsOfNewLanguage() {
  if (Scripts()) Scripts()->upDataAppLanguage();
}

}  // namespace lobby
