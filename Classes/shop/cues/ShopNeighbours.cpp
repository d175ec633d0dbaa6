#include "shop/cues/ShopNeighbours.h"

namespace shop_neighbours {

void OpenRentDialog(int /*cue*/) {}

void OpenBuyMissing(int /*item*/, int /*missing*/) {}

}  // namespace shop_neighbours
