/*
 * Builds a pop-up dialog that shows the game's name, a version text and its maker, each placed
 * relative to the middle of the screen. VersionText chooses the form of the version by the network
 * in use.
 */
#include "lobby/settings/AboutGame.h"

#include "framework/base/Deployment.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/platform/Utility.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/dialogs/DialogParts.h"

using namespace engine;

namespace {

constexpr Size kSize{480, 320};

std::string VersionText() {
  const float version = Utility::getAppVersion();
  const bool live = GameConfig::getInstance()->getappNet() == kMainNet;
  // On the main network, version 1.25 reads "1.25". On others it reads "1.250000(InSide)", so the
  // two kinds of build can be told apart on sight.
  return live ? fmt::format("{:.2f}", version) : fmt::format("{:.6f}(InSide)", version);
}

}  // namespace

void AboutGame::Init() {
  // The base layer is set up first, before it is named and given children.
  ModalLayerEx::Init();
  SetName("Modal_AboutLayer");
  SetLayerType(LayerAppearType::Pop);
  const Vec2 center = DesignCenter();
  AddDialogBackground(*this, center, kSize);
  Add<Label>({.at = center + Vec2(0, 115), .z = 2, .color = color::kYellow}, fmt::format("< {} >", Loc("KEY_APP_NAME")),
             LocFont(), 24);
  Add<Label>({.at = center + Vec2(-10, -10)}, Loc("KEY_APP_ABOUT", VersionText()),
             TextStyle{.font = LocFont(), .size = 18, .align = Align::Center, .maxWidth = 400, .lineSpacing = 4});
  Add<Label>({.at = center + Vec2(0, -132), .color = color::kGrey},
             Deployment::Text("app.maker", "Made by the Pelmora team"), kNumberFont, 14);
  SetTouchRect({center - kSize.Center(), {kSize.width, kSize.height / 2}});
}
