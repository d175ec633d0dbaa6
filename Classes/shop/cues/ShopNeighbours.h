#pragma once

// The store's own dialogs that the cue windows open.
namespace shop_neighbours {

// The duration dialog of a gem cue, under "MODEAL_TAG_BUYPROPLAYER".
void OpenRentDialog(int cue);
// The dialog that buys `missing` of an item, under its own name.
void OpenBuyMissing(int item, int missing);

}  // namespace shop_neighbours
