/*
 * Derives whole families of curves from their ease-in form: Mirrored turns it into an ease-out,
 * and BothEnds joins the two at the middle. The power curves differ, as Out takes the reciprocal
 * exponent instead.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Gives an overshoot of a tenth.
constexpr float kBackStrength = 1.70158f;

float Mirrored(const auto& in, float t) { return 1 - in(1 - t); }

// Each half runs the curve at double speed and half height. Both meet at 0.5, provided that `in`
// ends at 1.
float BothEnds(const auto& in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

Easing In(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}

// Not the mirror image of In: at 0.25, Out(2) gives the root, 0.5, where mirroring would give
// 0.4375.
Easing Out(float rate) { return In(1 / rate); }

Easing InOut(float rate) {
  return [in = In(rate)](float t) { return BothEnds(in, t); };
}

float SineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float SineOut(float t) { return Mirrored(SineIn, t); }
float SineInOut(float t) { return BothEnds(SineIn, t); }

// The power alone would start at 1/1024, so 0 is a case of its own.
float ExponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float ExponentialOut(float t) { return Mirrored(ExponentialIn, t); }
float ExponentialInOut(float t) { return BothEnds(ExponentialIn, t); }

float BackIn(float t) { return t * t * ((kBackStrength + 1) * t - kBackStrength); }
float BackOut(float t) { return Mirrored(BackIn, t); }
float BackInOut(float t) { return BothEnds(BackIn, t); }

Easing ElasticIn(float period) {
  // The cosine is 1 at t = 1, so the swing ends exactly on the target.
  return [period](float t) { return ExponentialIn(t) * std::cos((1 - t) * 2 * kPi / period); };
}

Easing ElasticOut(float period) {
  return [in = ElasticIn(period)](float t) { return Mirrored(in, t); };
}

Easing ElasticInOut(float period) {
  return [in = ElasticIn(period)](float t) { return BothEnds(in, t); };
}

}  // namespace engine::ease
