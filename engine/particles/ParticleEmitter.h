#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

// Emits from its position as soon as it is on the running scene. With a missing or corrupt file it emits nothing.
class ParticleEmitter : public Node {
 public:
  // What the particles in flight move along with.
  enum class Follow { Nothing, Parent, Emitter };

  void Init(std::string_view plistFile);

  // Drops the particles in flight and emits from the beginning.
  void Restart();
  // The particles in flight live out their time.
  void Stop() { emitting_ = false; }
  bool IsEmitting() const { return emitting_; }
  int GetParticleCount() const { return static_cast<int>(particles_.size()); }

  void SetFollow(Follow follow) { follow_ = follow; }
  // Leaves its parent once it has stopped and its last particle is gone.
  void SetRemovesItself(bool removes) { removesItself_ = removes; }

  std::string_view ShownPicture() const override { return file_; }

 protected:
  void OnEnter() override { ScheduleUpdate(); }
  void Update(float seconds) override;
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Range {
    float start = 0, end = 0;
    float At(float t) const { return start + (end - start) * t; }
  };
  struct Particle {
    Vec2 birthplace;  // Of the emitter, in the space that the particle follows.
    Vec2 offset, velocity;
    float age = 0, life = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float angle = 0, turnRate = 0;  // Radians.
    Range radius, size, spin;
    std::array<Range, 4> color;
  };

  void Emit(float seconds);
  Particle MakeParticle(Vec2 birthplace);
  void Move(Particle& particle, float seconds) const;
  Affine ToFollowedSpace() const;
  Quad QuadOf(const Particle& particle, Vec2 center, Color tint) const;
  float Pick(ParticleSettings::Varied varied);
  Range PickEnds(const ParticleSettings::Span& span) { return {Pick(span.start), Pick(span.end)}; }

  std::string file_;
  ParticleSettings settings_;
  Ref<Texture> texture_;
  std::vector<Particle> particles_;
  Follow follow_ = Follow::Nothing;
  bool emitting_ = false;
  bool removesItself_ = false;
  float elapsed_ = 0;
  float birthsDue_ = 0;
  // A generator of its own, so that decoration never disturbs the game's draws.
  std::uint32_t random_ = 0;
};

}  // namespace engine
