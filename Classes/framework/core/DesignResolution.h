#pragma once

#include "engine/core/Geometry.h"

// The design size for a landscape frame of that many pixels. It has the frame's shape from about 16:9 to 4:3; wider
// and taller frames get bars.
engine::Size ChooseDesignSize(engine::Size frame);

// Chooses it for the director's frame, and gives it to the director and to DESIGNSIZE.
void InstallDesignSize();
