#pragma once

// The servers' answers in the store. Each mirrors the deal in the player's document and then posts its result; one that
// does not say "done" does nothing.

#include "net/messages/StoreMessages.h"

namespace store {

// Of a prop or a repair, on either connection.
void ApplyPurchase(const MPMSG::PropAmount& bought, bool byCoins);
void ApplySale(const MPMSG::MsgSPC& sale);
void ApplyComposition(const MPMSG::MsgCOP& composed);
void ApplyOffer(const MPMSG::MsgDCP& offer);
void ApplyLevelUp(const MPMSG::MsgUGC& upgrade);
void ApplyRise(const MPMSG::MsgADC& rise);

}  // namespace store
