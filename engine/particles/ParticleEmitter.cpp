/*
 * Simulates and draws one particle effect from the settings in a plist. Each Update adds the
 * births that are due, ages the particles, drops the expired ones and moves the rest; Draw then
 * makes a tinted quad of each. A particle keeps its birthplace in the space it follows, plus an
 * offset that flight or orbit changes, and Draw joins the two in the emitter's own space. All
 * scatter comes from the emitter's one random state.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Problems.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace engine {
namespace {

// No two emitters scatter alike, yet every run of the program does.
std::uint32_t NextSeed() {
  static std::uint32_t seed = 0;
  return seed += 0x9E3779B9u;
}

}  // namespace

// A first load that fails leaves no texture and no room for particles, so nothing is emitted or
// drawn.
void ParticleEmitter::Init(std::string_view plistFile) {
  file_ = plistFile;
  random_ = NextSeed();
  const auto settings = ParticleSettings::From(LoadPlist(plistFile));
  if (!settings) return ReportMissing("particle file", plistFile);

  settings_ = *settings;
  texture_ = TextureCache::Get().Load(Files::Beside(plistFile, settings_.picture));
  particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
  Restart();
}

// The random state carries on, so a second run scatters differently from the first.
void ParticleEmitter::Restart() {
  particles_.clear();
  emitting_ = true;
  elapsed_ = 0;
  birthsDue_ = 0;
}

void ParticleEmitter::Update(float seconds) {
  if (emitting_) Emit(seconds);
  for (Particle& particle : particles_) particle.age += seconds;
  // Expiry comes before Move because a survivor's life is above its age, hence above zero, and
  // both Move and QuadOf divide by it.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  for (Particle& particle : particles_) Move(particle, seconds);
  if (removesItself_ && !emitting_ && particles_.empty()) RemoveFromParent();
}

void ParticleEmitter::Emit(float seconds) {
  const auto room = static_cast<float>(settings_.maxParticles - GetParticleCount());
  const Vec2 birthplace = ToFollowedSpace().Apply({});
  // The fraction left over waits for the next update: 10 births a second over 0.25 seconds make
  // 2.5, so two are born and 0.5 stays. The cap keeps births from piling up while there is no
  // room.
  birthsDue_ = std::min(birthsDue_ + settings_.birthsPerSecond * seconds, room);
  for (; birthsDue_ >= 1; --birthsDue_) particles_.push_back(MakeParticle(birthplace));

  elapsed_ += seconds;
  // Tested after the births, so a duration of 0 still emits for one update.
  if (settings_.duration >= 0 && elapsed_ >= settings_.duration) Stop();
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle(Vec2 birthplace) {
  Particle particle{.birthplace = birthplace};
  particle.life = Pick(settings_.life);
  particle.angle = ToRadians(Pick(settings_.angle));
  particle.size = PickEnds(settings_.size);
  particle.spin = PickEnds(settings_.spin);
  for (std::size_t i = 0; i < particle.color.size(); ++i) particle.color[i] = PickEnds(settings_.color[i]);

  if (settings_.orbit) {
    particle.radius = PickEnds(settings_.orbit->radius);
    particle.turnRate = ToRadians(Pick(settings_.orbit->degreesPerSecond));
  } else {
    particle.offset = {Pick({0, settings_.sourceVariance.x}), Pick({0, settings_.sourceVariance.y})};
    particle.velocity = Vec2::FromAngle(particle.angle) * Pick(settings_.flight.speed);
    particle.radialAcceleration = Pick(settings_.flight.radialAcceleration);
    particle.tangentialAcceleration = Pick(settings_.flight.tangentialAcceleration);
  }
  return particle;
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
  if (settings_.orbit) {
    particle.angle += particle.turnRate * seconds;
    particle.offset = Vec2::FromAngle(particle.angle) * particle.radius.At(particle.age / particle.life);
    return;
  }
  const Vec2 outwards = particle.offset.Normalized();
  const Vec2 acceleration = settings_.flight.gravity + outwards * particle.radialAcceleration +
                            outwards.Perpendicular() * particle.tangentialAcceleration;
  particle.velocity += acceleration * seconds;
  particle.offset += particle.velocity * seconds;
}

Affine ParticleEmitter::ToFollowedSpace() const {
  if (follow_ == Follow::Emitter) return {};
  return follow_ == Follow::Parent ? GetTransform() : GetWorldTransform();
}

void ParticleEmitter::Draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_ || particles_.empty()) return;
  const Material material{texture_, settings_.additive ? blend::kAdditive : blend::kNormal, IsGrey()};
  // With Follow::Nothing, a particle born at x 100 from an unturned, unscaled emitter that has
  // since moved to 130 gets -30 here, and toWorld puts it back at 100.
  const Affine fromFollowedSpace = ToFollowedSpace().Inverse();
  const Color tint = GetDisplayedColor();
  for (const Particle& particle : particles_) {
    const Vec2 center = fromFollowedSpace.Apply(particle.birthplace) + particle.offset;
    renderer.DrawQuad(material, QuadOf(particle, center, tint), toWorld);
  }
}

Quad ParticleEmitter::QuadOf(const Particle& particle, Vec2 center, Color tint) const {
  const float t = particle.age / particle.life;
  // Variance can lead outside 0 to 1: a mean of 0.9 with a variance of 0.3 may give 1.2, which is
  // drawn as 255.
  const auto channel = [&](std::size_t i) { return std::clamp(particle.color[i].At(t), 0.0f, 1.0f) * 255; };
  const Color color = Color(channel(0), channel(1), channel(2), channel(3)) * tint;
  const float side = std::max(particle.size.At(t), 0.0f);
  const Vec2 right = Vec2::FromAngle(-ToRadians(particle.spin.At(t)));

  Quad quad = MakeQuad(Rect::Around({}, {side, side}), {0, 0, 1, 1}, color);
  for (Vertex& corner : quad) {
    corner.position = center + right * corner.position.x + right.Perpendicular() * corner.position.y;
  }
  return quad;
}

// Steps a linear congruential generator and uses its upper 24 bits, since the lower ones repeat
// soonest and a float holds 24 exactly. Scaled to between -1 and 1, they turn a mean of 5 with a
// variance of 2 into 3 to 7.
float ParticleEmitter::Pick(ParticleSettings::Varied varied) {
  random_ = random_ * 1664525u + 1013904223u;
  const float signedUnit = static_cast<float>(random_ >> 8) / (1 << 23) - 1;
  return varied.mean + varied.variance * signedUnit;
}

}  // namespace engine
