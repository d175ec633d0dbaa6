/*
 * Builds emitters from small plist files, lets the game run for a known time and looks for red
 * pixels where the particles should be.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/services/Plist.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

class ParticleEmitterTest : public test::EngineTest {
 protected:
  // One red square that is born in the first frame and lives for two seconds, unless `changes` say otherwise.
  ParticleEmitter* AddEmitter(Node& parent, ValueMap changes = {}) {
    // Inserting does not overwrite keys that are already there, so the values given by the test
    // win over these defaults.
    changes.insert({{"textureFileName", "dot.png"}, {"maxParticles", 1}, {"emissionRate", 1000}, {"life", 2}});
    changes.insert({{"startSize", 10}, {"endSize", 10}, {"startRed", 1}, {"endRed", 1}});
    changes.insert({{"startAlpha", 1}, {"endAlpha", 1}});
    WritePicture("dot.png", {4, 4});
    WriteFile("dot.plist", FormatPlist(changes));
    return parent.Add<ParticleEmitter>({.at = {300, 300}}, "dot.plist");
  }
  bool IsRedAt(Vec2 point) { return test::IsNear(PixelAt(point), color::kRed); }
};

TEST_F(ParticleEmitterTest, ParticlesFlyAndOrbit) {
  AddEmitter(Stage(), {{"speed", 100}, {"gravityY", -200}});
  AddEmitter(Stage(), {{"emitterType", 1}, {"startRadius", 100}, {"endRadius", 0}, {"rotatePerSecond", 90}});
  // After one second the first particle has flown 100 to the right and fallen 200 / 2 = 100, to
  // (400, 200). The second is halfway through its life, so its radius has shrunk from 100 to 50
  // and it has turned 90 degrees, to (300, 350).
  RunSeconds(1);
  EXPECT_TRUE(IsRedAt({400, 200}));
  EXPECT_TRUE(IsRedAt({300, 350}));
  EXPECT_FALSE(IsRedAt({300, 300}));
}

TEST_F(ParticleEmitterTest, ParticlesFollowWhatTheyAreTold) {
  using enum ParticleEmitter::Follow;
  for (const auto& [follow, place] :
       {std::pair{Nothing, Vec2(300, 300)}, {Parent, {300, 350}}, {Emitter, {350, 350}}}) {
    auto* parent = Stage().Add<Node>();
    auto* emitter = AddEmitter(*parent);
    emitter->SetFollow(follow);
    // The particle must be born before the parent and the emitter move, or all three settings
    // would show it in the same place.
    RunFrames(2);
    parent->SetY(50);
    emitter->SetX(350);
    EXPECT_TRUE(IsRedAt(place)) << place;
    // A square left on the stage could satisfy the check of a later round.
    parent->RemoveFromParent();
  }
}

TEST_F(ParticleEmitterTest, ABurstEndsAndLeaves) {
  // The emitter destroys itself during the test, so it is held by a weak reference that can be
  // asked afterwards. At 1 s emission has stopped after 0.5 s but all 20 particles still live, and
  // by 2.5 s the last has passed its two seconds.
  const Weak emitter = AddEmitter(Stage(), {{"maxParticles", 20}, {"duration", 0.5}});
  emitter->SetRemovesItself(true);
  RunSeconds(1);
  EXPECT_FALSE(emitter->IsEmitting());
  EXPECT_EQ(emitter->GetParticleCount(), 20);
  RunSeconds(1.5f);
  EXPECT_FALSE(emitter.Get());
}

TEST_F(ParticleEmitterTest, AMissingFileIsReportedAndEmitsNothing) {
  auto* emitter = Stage().Add<ParticleEmitter>({}, "absent.plist");
  // Restarting an emitter that has no settings must neither emit nor report the missing file
  // again.
  emitter->Restart();
  RunFrames(5);
  EXPECT_EQ(emitter->GetParticleCount(), 0);
  EXPECT_EQ(TakeProblems().size(), 1u);
}

}  // namespace
}  // namespace engine
