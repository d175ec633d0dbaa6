// Text and the everyday controls, for screens. Edit boxes, sliders, scrolling views and layouts have their own headers.
#pragma once

#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
