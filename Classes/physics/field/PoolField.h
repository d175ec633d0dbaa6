#pragma once

#include "physics/field/Playfield.h"

namespace KQBASE {

/// A pool table before it is sized: it has measures, but neither cushions nor pockets.
Playfield UnsizedPoolField();

/// A pool table of `type` 0 to 3; any other means 3.
Playfield MakePoolField(const TableSize& view, int type);

}  // namespace KQBASE
