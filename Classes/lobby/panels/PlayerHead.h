#pragma once

#include "engine/render/Sprite.h"

// The player's own framed head. `light` is the frame of a pressed button.
engine::Ref<engine::Sprite> PlayerHead(engine::Size size, bool light = false);
