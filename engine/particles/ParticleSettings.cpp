/*
 * Turns a parsed plist into ParticleSettings, or nothing when it names no picture or allows no
 * particles. The small readers build on one another, from a number to a mean with its variance to
 * a pair of these for birth and death, by composing the plist's key names.
 */
#include "engine/particles/ParticleSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Value.h"

namespace engine {
namespace {

constexpr int kRadialEmitter = 1;

// An infinity or NaN becomes 0 here, before it can spread through the emitter's sums.
float ReadNumber(const Value& plist, const std::string& key) {
  const float number = plist[key].AsFloat();
  return std::isfinite(number) ? number : 0;
}

ParticleSettings::Varied ReadVaried(const Value& plist, const std::string& key) {
  return {ReadNumber(plist, key), ReadNumber(plist, key + "Variance")};
}

// The subject "Size" reads startSize, startSizeVariance, endSize and endSizeVariance.
ParticleSettings::Span ReadSpan(const Value& plist, const std::string& subject) {
  return {ReadVaried(plist, "start" + subject), ReadVaried(plist, "end" + subject)};
}

ParticleSettings::Flight ReadFlight(const Value& plist) {
  return {ReadVaried(plist, "speed"),
          ReadVaried(plist, "radialAcceleration"),
          ReadVaried(plist, "tangentialAcceleration"),
          {ReadNumber(plist, "gravityX"), ReadNumber(plist, "gravityY")}};
}

// Without an orbit the emitter uses the flight, which From reads in either case.
std::optional<ParticleSettings::Orbit> ReadOrbit(const Value& plist) {
  if (plist["emitterType"].AsInt() != kRadialEmitter) return std::nullopt;
  return ParticleSettings::Orbit{ReadSpan(plist, "Radius"), ReadVaried(plist, "rotatePerSecond")};
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::From(const Value& plist) {
  // A file that asks for 25000 particles is not refused but capped at kMostParticles, as the
  // emitter reserves memory for the whole number up front.
  if (!plist.Has("textureFileName") || plist["maxParticles"].AsInt() <= 0) return std::nullopt;
  return ParticleSettings{
      .picture = plist["textureFileName"].AsString(),
      .additive = plist["additive"].AsBool(),
      .maxParticles = std::min(plist["maxParticles"].AsInt(), kMostParticles),
      .birthsPerSecond = ReadNumber(plist, "emissionRate"),
      .duration = ReadNumber(plist, "duration"),
      .sourceVariance = {ReadNumber(plist, "sourceXVariance"), ReadNumber(plist, "sourceYVariance")},
      .life = ReadVaried(plist, "life"),
      .angle = ReadVaried(plist, "angle"),
      .size = ReadSpan(plist, "Size"),
      .spin = ReadSpan(plist, "Spin"),
      .color = {ReadSpan(plist, "Red"), ReadSpan(plist, "Green"), ReadSpan(plist, "Blue"), ReadSpan(plist, "Alpha")},
      .flight = ReadFlight(plist),
      .orbit = ReadOrbit(plist),
  };
}

}  // namespace engine
