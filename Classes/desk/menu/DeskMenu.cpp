/*
 * Fills an in-game menu from the stored settings and the rows this desk has, and hands it to the
 * modal manager. The order of the calls is the order of the rows: buttons, switches, then the
 * cue's speed. Everything the menu reports passes through a wrapper that holds the desk weakly, so
 * the menu may outlive the desk.
 */
#include "desk/menu/DeskMenu.h"

#include "desk/menu/CueSpeedMenu.h"
#include "desk/view/DeskLayer.h"
#include "framework/ui/modal/ModalManager.h"

using namespace engine;

namespace {

void AddButtons(InGameFuncCenter& menu, const DeskMenuRows& rows) {
  menu.AddMenu("KEY_RETURN_RESUME", menu_button::kResume);
  if (rows.restart) menu.AddMenu("KEY_RETURN_REBEGIN", menu_button::kRestart);
  if (rows.reconnect) menu.AddMenu("KEY_RETURN_RECONNECT", menu_button::kReconnect);
  menu.AddMenu("KEY_RETURN_EXIT", menu_button::kExit);
}

void AddSwitches(InGameFuncCenter& menu, const DeskMenuRows& rows, const GameConfig& config) {
  // For the switches that are always usable and captioned on and off.
  const auto addOnOff = [&](const char* textKey, const char* name, bool on) {
    menu.AddSilder(textKey, name, on, true, "KEY_SLIDER_ON", "KEY_SLIDER_OFF");
  };
  if (rows.chat) addOnOff("KEY_RETURN_TALK", "Bt_Talk", !config.HasTalk());
  addOnOff("KEY_SET_SOUND", "Bt_Sound", config.getbHaveEffect());
  if (rows.cueControls) {
    const bool powerBar = !config.IsFreeHit();
    menu.AddSilder("KEY_SET_HITTYPE", "Bt_HitType", powerBar, true, "KEY_SET_HITTYPE_FIXED", "KEY_SET_HITTYPE_FREE");
    // The bar's side matters just while there is a bar, so with free hitting this switch is shown
    // but cannot be used.
    menu.AddSilder("KEY_RETURN_CUE_LOC", "Bt_CueLoc", config.IsHandleLeft(), powerBar, "KEY_RETURN_CUE_RIGHT",
                   "KEY_RETURN_CUE_LEFT");
  }
  addOnOff("KEY_SET_EFFECT", "Bt_CueEffect", config.HasCueEffect());
}

}  // namespace

void ShowDeskMenu(DeskLayer& desk, const DeskMenuRows& rows, InGameFuncCenter::Callback onButton) {
  const GameConfig& config = *GameConfig::getInstance();
  // Turns a handler that needs the desk into a menu callback. The weak reference is tested at each
  // call, and once the desk is gone the call is dropped.
  const auto toDesk = [&desk](auto handler) -> InGameFuncCenter::Callback {
    return [owner = Weak<DeskLayer>(&desk), handler](Node& sender) {
      if (owner) handler(*owner, sender);
    };
  };
  const auto menu = Create<InGameFuncCenter>();
  AddButtons(*menu, rows);
  AddSwitches(*menu, rows, config);
  // The menu wants the button's place from the left, not the stored speed, hence PlaceOf.
  menu->AddCueControl("KEY_RETURNCTRL_LMD", CueSpeedMenu::PlaceOf(config.getiCueSpeed()),
                      toDesk([](DeskLayer& owner, Node& button) { owner.BtCueSpeedSet(&button); }));
  menu->SetSwitchCallback(toDesk([](DeskLayer& owner, Node& toggle) { owner.BtBackSwitch(&toggle); }));
  // This handler ignores the desk it is given; it goes through toDesk for the check that the desk
  // still exists. It holds its own copy of onButton, which is needed after this function returns.
  menu->SetButtonCallback(toDesk([onButton](DeskLayer&, Node& row) { onButton(row); }));
  // Last, because the menu fits its frame to the number of rows when it enters, and does so just
  // once.
  ModalManager::getInstance()->AddModalLayer(menu);
}
