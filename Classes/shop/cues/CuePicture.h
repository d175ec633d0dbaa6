#pragma once

#include "engine/render/Sprite.h"
#include "framework/resources/ResAutoPool.h"

// A cue's picture of one skin, `width` points wide, added to `parent` with its animated effect when the cue has one.
// The picture is registered with `pool`. The effect's sprites join the picture's parent, beside it.
engine::Sprite* AddCuePicture(engine::Node& parent, ResAutoPool& pool, int cue, int skin, float width,
                              const engine::Placement& placement);
