// Curves that bend an action's progress: see act::Ease. Each leads from 0 to 1.
#pragma once

#include <functional>

namespace engine {

using Easing = std::function<float(float)>;

namespace ease {

// Progress to the power of `rate`, and of its reciprocal.
Easing In(float rate);
Easing Out(float rate);
Easing InOut(float rate);

float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);

float ExponentialIn(float t);
float ExponentialOut(float t);
float ExponentialInOut(float t);

// These draw back before they leave, or overshoot before they settle.
float BackIn(float t);
float BackOut(float t);
float BackInOut(float t);

// A swing of `period`, as a fraction of the whole action.
Easing ElasticIn(float period = 0.3f);
Easing ElasticOut(float period = 0.3f);
Easing ElasticInOut(float period = 0.45f);

}  // namespace ease
}  // namespace engine
