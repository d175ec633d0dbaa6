/*
 * Runs the lobby's bottom bar: its buttons, their entrance and the shine on the shop button. Init
 * creates the buttons below the edge, and show slides the bar in while each button makes its own
 * delayed entrance. hide puts the buttons back at their starting points, so the next show can play
 * again. All presses go to onBtnCallback, which picks the window by the button's name.
 */
#include "lobby/panels/lbpDownProp.h"

#include <cstdlib>

#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/FrameRun.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/offers/SocialOffers.h"
#include "lobby/ports/LobbyPorts.h"
#include "lobby/ports/RankingPorts.h"
#include "lobby/settings/FunctionCenter.h"

using namespace engine;
using namespace engine::act;

namespace {

// These names serve twice: onBtnCallback compares them, and AddButton makes picture names of them,
// such as lb_set_n.png and lb_set_p.png.
constexpr char kSettings[] = "lb_set";
constexpr char kSurvey[] = "lb_qus";
constexpr char kShop[] = "lb_shop";
constexpr char kRank[] = "lb_rank";
constexpr char kActive[] = "lb_active";

constexpr Vec2 kHiddenAt{0, -70};
constexpr float kButtonY = 62;
constexpr float kHiddenButtonY = -40;
constexpr float kFirstButtonX = 70;
constexpr float kButtonPitch = 100;
constexpr float kStaggerSeconds = 0.1f;
constexpr float kHopSeconds = 0.05f;

// Overshoots to y 82, dips to 52 and settles at 62, in 0.15 s after the delay.
ActionRef HopIn(float x, float delay) {
  return Sequence(Delay(delay), MoveTo(kHopSeconds, {x, kButtonY + 20}), MoveTo(kHopSeconds, {x, kButtonY - 10}),
                  MoveTo(kHopSeconds, {x, kButtonY}));
}

// Moves into place before the delay, unlike HopIn. After a hide the button has scale 0, so this
// move is not seen and the button seems to pop up on the spot.
ActionRef PopIn(float x, float delay) {
  return Sequence(MoveTo(kHopSeconds, {x, kButtonY}), Delay(delay), ScaleTo(0.03f, 1.2f), ScaleTo(0.03f, 1));
}

}  // namespace

void lbpDownProp::Init() {
  SetPosition(kHiddenAt);
  Add<Sprite>({.at = {DesignCenter().x, 0}, .anchor = anchor::kBottom},
              addImgFile("OtherImage.bundle/OtherImg/lb_down_bg.png"));
  AddButton(kSettings, kFirstButtonX);
  float x = kFirstButtonX;
  // Without the survey its place is not left empty: rank and active stand at 170 and 270 instead
  // of 270 and 370.
  if (GameConfig::getInstance()->getbHaveAnsition()) AddButton(kSurvey, x += kButtonPitch);
  AddButton(kRank, x += kButtonPitch);
  AddButton(kActive, x += kButtonPitch);
  shop_ = AddButton(kShop, DesignSize().width - 100);
  shine_ =
      shop_->Add<Sprite>({.at = shop_->GetContentCenter() + Vec2(5, 12), .scale = 1.1f}, "lobby_shop_line (1).png");
  PlayAction();
}

Button* lbpDownProp::AddButton(const std::string& name, float x) {
  const std::string normal = fmt::format("{}_n.png", name);
  auto* button =
      Add<Button>({.at = {x, kHiddenButtonY}, .name = name}, normal, fmt::format("{}_p.png", name), onBtnCallback);
  // A disabled button keeps its normal picture, so only the tint from DisableButtons sets it
  // apart.
  button->SetDisabledPicture(normal);
  return buttons_.emplace_back(button);
}

void lbpDownProp::onBtnCallback(const Widget& button) {
  PlayButtonSound();
  if (button.GetName() == kSettings) {
    ModalManager::getInstance()->AddModalLayer(Create<FunctionCenter>());
  } else if (button.GetName() == kSurvey) {
    if (LobbyLayer* lobby = LobbyLayer::getCurLayer()) lobby->ShowAnsition();
  } else if (button.GetName() == kRank) {
    if (auto* ranking = Port<LobbyRankingPort>::Get()) ranking->ShowRankListLayer();
  } else if (button.GetName() == kActive) {
    // Gifts go between friends of the social network.
    if (UserDoc().getaccountFileInfo().last.type != AccountType::Social) {
      // Other accounts get the notice about social login instead of the gifts.
      ModalManager::getInstance()->AddModalLayer(FaceBookNotAvailable::create(), FaceBookNotAvailable::kTag);
    } else if (auto* ranking = Port<LobbyRankingPort>::Get()) {
      ranking->ShowGiftLayer();
    }
  } else if (auto* store = Port<GameStorePort>::Get()) {
    store->ShowGameStoreLayer();
  }
}

// Entrances start 0.1 s apart in the order the buttons were added. The shop was added last, so it
// pops in last, after 0.5 s when there are five buttons.
void lbpDownProp::show(float seconds) {
  runShowAction(*this, seconds, {});
  float delay = 0;
  for (Button* button : buttons_) {
    delay += kStaggerSeconds;
    button->StopAllActions();
    button->RunAction(button == shop_ ? PopIn(button->GetX(), delay) : HopIn(button->GetX(), delay));
  }
}

void lbpDownProp::hide(float seconds) {
  runHideAction(*this, seconds, kHiddenAt);
  for (Button* button : buttons_) {
    // An entrance still waiting on its delay would otherwise bring the button back up after the
    // reset.
    button->StopAllActions();
    button->SetY(kHiddenButtonY);
  }
  shop_->SetScale(0);
}

void lbpDownProp::PlayAction() {
  // The integer division leaves whole seconds: 200 to 499 becomes 2, 3 or 4.
  const long wholeSeconds = (lrand48() % 300 + 200) / 100;
  // Each run books the next, so Init needs to call this only once. The sweep takes 24 * 0.05 = 1.2
  // s, less than the shortest wait, so it ends before the next begins.
  After("PlayAction", static_cast<float>(wholeSeconds), [this] { PlayAction(); });
  const auto sweep = FrameRun("lobby_shop_line (%d).png", 1, 24, 0.05f);
  sweep->restoresFrame = true;
  shine_->StopAllActions();
  shine_->RunAction(Animate(sweep));
}

void lbpDownProp::DisableButtons() {
  for (Button* button : buttons_) {
    button->SetTouchEnabled(false);
    button->SetColor(kDimmed);
  }
}
