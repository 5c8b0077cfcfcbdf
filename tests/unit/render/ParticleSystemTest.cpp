#include <gtest/gtest.h>

#include "engine/core/Presentation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/composition/ProcessState.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    // The emitter stands away from the origin, so particles that ignored its position would show
    // up near x = 0 and not x = 5.
    ParticleSystem& Make(ParticleSettings s) {
        SceneObject& o = SceneObject::Create("Effect");
        o.transform().SetPosition({5, 1, 0});
        return o.AddComponent<ParticleSystem>(s);
    }
};

TEST_F(ParticleSystemTest, PlayEmitsAtTheRateStopEndsEmissionAndParticlesDieOut) {
    ParticleSettings s;
    s.emissionRate = 100.0f;
    s.lifetime = 0.5f;
    s.lifetimeJitter = 0.0f;
    ParticleSystem& p = Make(s);
    EXPECT_FALSE(p.isPlaying());
    // Time passing before Play must not build up emission that is released later.
    p.Simulate(0.1f);
    EXPECT_EQ(p.particleCount(), 0);

    p.Play();
    EXPECT_TRUE(p.isPlaying());
    for (int i = 0; i < 10; ++i) p.Simulate(0.01f);
    EXPECT_NEAR(p.particleCount(), 10, 1);  // 100/s for 0.1 s
    for (const Particle& q : p.particles()) EXPECT_NEAR(q.position.x, 5.0f, 0.5f);  // from the emitter

    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    int before = p.particleCount();
    // The oldest particles are about 0.2 s old after this, short of their 0.5 s lifetime. The next
    // 0.5 s takes even the youngest past it.
    p.Simulate(0.1f);
    EXPECT_LE(p.particleCount(), before);  // nothing new
    EXPECT_GT(p.particleCount(), 0);       // in flight until their time is up
    p.Simulate(0.5f);
    EXPECT_EQ(p.particleCount(), 0);

    p.Play();
    p.Simulate(0.1f);
    // Passing true removes the particles in flight at once.
    p.Stop(true);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DurationCapAndBurstsWithPalette) {
    ParticleSettings s = ParticlePresets::Fireworks();
    s.duration = 1.0f;
    s.maxParticles = 150;
    ParticleSystem& p = Make(s);
    p.Play();
    p.Simulate(0.01f);
    // Equality holds only while the preset's burst count fits under the cap of 150.
    ASSERT_EQ(p.particleCount(), s.burstCount);  // the first burst comes at once
    glm::vec4 tint = p.particles().front().tint;
    bool fromPalette = false;
    for (glm::vec4 c : s.palette) fromPalette |= c == tint;
    EXPECT_TRUE(fromPalette);
    for (const Particle& q : p.particles()) EXPECT_EQ(q.tint, tint);  // one colour per burst

    // 60 * 0.02 = 1.2 s, which passes the 1 s duration and leaves time for further bursts to press
    // against the cap.
    for (int i = 0; i < 60; ++i) p.Simulate(0.02f);
    EXPECT_LE(p.particleCount(), s.maxParticles);
    EXPECT_FALSE(p.isPlaying());  // the duration ran out
}

TEST_F(ParticleSystemTest, RunsOnGameTimeSoAPausedGameFreezesIt) {
    ParticleSettings s = ParticlePresets::Dirt();
    s.playOnStart = true;
    ParticleSystem& p = Make(s);
    Runtime::Get().StepFrame(1.0f / 60.0f);
    Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(p.isPlaying());
    ASSERT_GT(p.particleCount(), 0);
    glm::vec3 where = p.particles().front().position;
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) Runtime::Get().StepFrame(1.0f / 60.0f);
    // Exact comparison is right here: at a time scale of zero the simulated step is zero, so the
    // position must not change by even a rounding error.
    EXPECT_EQ(p.particles().front().position, where);
}

TEST_F(ParticleSystemTest, ARunNoOneWatchesEmitsNothingUntilAResetWatchesAgain) {
    ParticleSettings s = ParticlePresets::Dirt();
    s.playOnStart = true;
    ParticleSystem& p = Make(s);
    Presentation::SetWatched(false);
    for (int i = 0; i < 10; ++i) Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(p.particleCount(), 0);
    game::ResetProcessState();
    EXPECT_TRUE(Presentation::watched());
    ParticleSystem& again = Make(s);
    for (int i = 0; i < 2; ++i) Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_GT(again.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DirtSpraysBackwardsAndUpInTheEmittersFrame) {
    ParticleSettings s = ParticlePresets::Dirt();
    // Without gravity the velocities show just the launch direction.
    s.gravity = glm::vec3(0.0f);
    ParticleSystem& p = Make(s);
    p.Emit(50);
    glm::vec3 mean(0.0f);
    for (const Particle& q : p.particles()) mean += q.velocity;
    EXPECT_LT(mean.x, 0.0f);
    EXPECT_GT(mean.y, 0.0f);
    // Turned round (riding left), "backwards" is +x.
    p.Stop(true);
    // Half a turn about y maps -x to +x and leaves up as it was. The old particles were cleared
    // first so that they don't enter the new mean.
    p.transform().SetEulerAngles({0, 180, 0});
    p.Emit(50);
    mean = glm::vec3(0.0f);
    for (const Particle& q : p.particles()) mean += q.velocity;
    EXPECT_GT(mean.x, 0.0f);
}

}  // namespace
}  // namespace engine
