/*
 * Thin forwarding calls into the store's links; the rent dialog is always opened with
 * kStoreGemCues.
 */
#include "shop/cues/ShopNeighbours.h"

#include "shop/store/StoreLinks.h"

namespace shop_neighbours {

void OpenRentDialog(int cue) { store::OpenDurationDialog(cue, kStoreGemCues); }

void OpenBuyMissing(int item, int missing) { store::OpenItemDialog(item, missing); }

}  // namespace shop_neighbours
