/*
 * Builds a waiting dialog and puts it under a tag in ModalManager. ShowLoadDlg creates it, init
 * lays out text, background and ball and starts the time-out, and the manager then takes it over.
 * TimerOut runs the callback and removes the dialog if it still holds its tag.
 */
#include "framework/ui/dialogs/LoadDlg.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/dialogs/DialogParts.h"
#include "framework/ui/modal/ModalManager.h"

using namespace engine;

namespace {

constexpr Size kSmallestBox{260, 186};
constexpr float kRoomBesideText = 150;

}  // namespace

LoadDlg* LoadDlg::ShowLoadDlg(std::string_view tag, std::string_view text, float timeoutSeconds, Callback callback,
                              int delayTenths, bool plain) {
  ModalManager* manager = ModalManager::getInstance();
  if (manager->GetModalLayer(tag)) return nullptr;
  const auto dialog = Create<LoadDlg>();
  dialog->init(text, timeoutSeconds, std::move(callback), plain);
  // Tenths become seconds, 5 giving 0.5; zero is passed as kAtOnce instead.
  const float delay = delayTenths == 0 ? ModalManager::kAtOnce : static_cast<float>(delayTenths) / 10;
  manager->AddModalLayer(delay, dialog, std::string(tag));
  // Looked up again rather than returned directly, so that a dialog the manager did not take comes
  // back as null.
  return manager->Find<LoadDlg>(tag);
}

LoadDlg* LoadDlg::ShowLoadDlg(std::string_view tag, std::string_view text, float timeoutSeconds, int delayTenths,
                              bool plain) {
  return ShowLoadDlg(tag, text, timeoutSeconds, Callback(), delayTenths, plain);
}

void LoadDlg::init(std::string_view text, float timeoutSeconds, bool plain) {
  SetLayerType(LayerAppearType::Pop);
  const Vec2 center = DesignCenter();
  float textHeight = 0;
  if (!text.empty()) {
    const TextStyle style{.font = LocFont(), .size = 25, .align = Align::Center, .maxWidth = 220};
    textHeight = Add<Label>({.at = center - Vec2(0, 40)}, DialogText(text, plain), style)->GetHeight();
  }
  // Text 30 high needs 180 and gets the smallest box of 186; text 60 high gets 210.
  AddDialogBackground(*this, center, {kSmallestBox.width, std::max(textHeight + kRoomBesideText, kSmallestBox.height)});
  // The ball rises with the text: 6 above the centre without one, 36 with text 60 high.
  AddBall(center + Vec2(0, (textHeight + 80) / 2 - 34));
  if (timeoutSeconds > 0) After(timeoutSeconds, [this] { TimerOut(); });
}

void LoadDlg::init(std::string_view text, float timeoutSeconds, Callback callback, bool plain) {
  onTimeOut_ = std::move(callback);
  init(text, timeoutSeconds, plain);
}

void LoadDlg::AddBall(Vec2 position) {
  addListFile("NormalTex.bundle/AnimationRes/BallRotate.plist");
  auto* ball = Add<Sprite>({.at = position}, "AR_Ball_0.png");
  ball->RunAction(act::Forever(act::Animate(FrameRun("AR_Ball_%d.png", 0, 5, 0.1f))));
}

void LoadDlg::TimerOut() {
  // A dialog already removed or on its way out has been dealt with, so its callback must not run
  // any more.
  if (!GetParent() || IsHiding()) return;
  // The callback may close the dialog, whose name is still read below.
  const Ref<LoadDlg> held = this;
  // Emptied before the call, so that a second TimerOut has nothing to run.
  if (const Callback callback = std::exchange(onTimeOut_, nullptr)) callback();
  // The callback may have put a new dialog under the same tag.
  ModalManager* manager = ModalManager::getInstance();
  if (manager->GetModalLayer(GetName()) == this) manager->DelModalLayer(GetName());
}
