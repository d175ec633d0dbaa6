#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Value;

// What a particle file says: see docs/asset-formats.md. Points, seconds and degrees.
struct ParticleSettings {
  // Each particle draws its own value from within `variance` of the mean.
  struct Varied {
    float mean = 0;
    float variance = 0;
  };
  // From birth to death.
  struct Span {
    Varied start, end;
  };
  struct Flight {
    Varied speed, radialAcceleration, tangentialAcceleration;
    Vec2 gravity;
  };
  struct Orbit {
    Span radius;
    Varied degreesPerSecond;
  };

  static constexpr int kMostParticles = 10000;

  // Nothing when the value does not describe an emitter.
  static std::optional<ParticleSettings> From(const Value& plist);

  std::string picture;
  bool additive = false;
  int maxParticles = 0;
  float birthsPerSecond = 0;
  float duration = 0;  // Negative: for ever.
  Vec2 sourceVariance;
  Varied life, angle;
  Span size, spin;
  std::array<Span, 4> color;  // Red, green, blue and alpha, from 0 to 1.
  Flight flight;
  std::optional<Orbit> orbit;  // Replaces the flight.
};

}  // namespace engine
