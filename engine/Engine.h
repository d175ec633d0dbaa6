// What nearly every screen needs of the scene graph and of drawing.
#pragma once

#include "engine/core/Log.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
