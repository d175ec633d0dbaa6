/*
 * Shows a window with three answers and remembers in the settings whether the player has settled
 * the matter. ShowIfDue does all the checking before a window is created. The first two answers
 * save the same flag, and the third saves nothing, which leaves the question open.
 */
#include "lobby/hub/EvaluationFrame.h"

#include "engine/services/Settings.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr Size kButtonSize{244, 96};

// The version is part of the key, so a new version asks afresh. Version 1.5 gives
// "EvaluationApp_1.50"; versions that differ only after the second decimal share one answer.
std::string AnsweredKey() { return fmt::format("EvaluationApp_{:.2f}", Utility::getAppVersion()); }

MenuItem* AddAnswer(Menu& menu, std::string_view normal, std::string_view pressed, std::string_view textKey,
                    MenuItemSpriteEx::Callback callback) {
  auto* button = menu.AddChild(MenuItemSpriteEx::create(normal, pressed, "", std::move(callback), kButtonSize));
  // The text is a child of the button and centred on its fixed size, at (122, 48).
  button->Add<Label>({.at = kButtonSize.Center(), .z = 1}, Loc(textKey),
                     TextStyle{.font = LocFont(), .size = 26, .shadow = {color::kBlack}});
  return button;
}

}  // namespace

void EvaluationFrame::ShowIfDue() {
  if (!GameConfig::getInstance()->getbLastWin() || Settings::Get().GetBool(AnsweredKey())) return;
  if (JxTool::bIsSameDay("bShowEvaluation")) return;
  ModalManager::getInstance()->AddModalLayer(Create<EvaluationFrame>(), "MODEAL_TAG_EVALUATIONFRAME");
}

void EvaluationFrame::Init() {
  ModalLayerEx::Init();
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Common.png", Size(370, 340));
  Menu& menu = *Add<Menu>({.at = DesignCenter(), .z = 10});
  AddAnswer(menu, "Common_Bt_Yellow1_Normal.png", "Common_Bt_Yellow1_Press.png", "KEY_PJ_GOOD",
            [this] { MenuGoodCallBack(); });
  AddAnswer(menu, "Common_Bt_Blue1_Normal.png", "Common_Bt_Blue1_Press.png", "KEY_PJ_REFUSE",
            [this] { MenuResufeCallBack(); });
  // The back key asks again later.
  SetBackButton(AddAnswer(menu, "Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", "KEY_PJ_SHOWNEXTTIME",
                          [this] { MenuNextCallBack(); }));
  menu.AlignVertically(1);
}

void EvaluationFrame::MenuGoodCallBack() {
  PlayButtonSound();
  // The answer is saved before the player is sent off to rate, so it is kept even if the app is
  // not returned to.
  Settings::Get().Save(AnsweredKey(), true);
  Utility::EvaluationApp();
  CloseWindow();
}

void EvaluationFrame::MenuResufeCallBack() {
  PlayButtonSound();
  // Refusing counts as an answer too, and sets the same flag as agreeing.
  Settings::Get().Save(AnsweredKey(), true);
  CloseWindow();
}

void EvaluationFrame::MenuNextCallBack() {
  PlayButtonSound();
  CloseWindow();
}
