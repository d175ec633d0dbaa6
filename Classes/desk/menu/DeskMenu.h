#pragma once

#include "desk/menu/InGameFuncCenter.h"

class DeskLayer;

// The names of the menu's buttons.
namespace menu_button {
inline constexpr char kResume[] = "Bt_Resume";
inline constexpr char kRestart[] = "Bt_Rebegin";
inline constexpr char kReconnect[] = "Bt_Reconnect";
inline constexpr char kExit[] = "Bt_Exit";
}  // namespace menu_button

// The rows that not every desk has.
struct DeskMenuRows {
  bool restart = false;
  bool reconnect = false;
  bool chat = false;
  bool cueControls = false;  // The kind of stroke and the power bar's side.
};

// Opens the in-game menu with the player's present settings. Switches and speed buttons go to the desk's BtBackSwitch
// and BtCueSpeedSet; `onButton` gets the tapped row, and is not called once the desk is gone.
void ShowDeskMenu(DeskLayer& desk, const DeskMenuRows& rows, InGameFuncCenter::Callback onButton);
