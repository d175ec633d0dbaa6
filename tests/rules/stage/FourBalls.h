#pragma once

#include "tests/support/stage/StageRig.h"

// The cue ball lies between the middle pockets, each with a ball on its lip: ball 1 above and ball 2 below.
inline const std::vector<test::LayoutBall> kFourBalls = {{0, {0, 0}}, {1, {0, 15}}, {2, {0, -15}}, {3, {-20, 8}, true}};
