#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/core/Presentation.h"
#include "engine/core/RenderPose.h"

namespace engine {
namespace {
ComponentRegistry<ParticleSystem>& Registry() {
    static ComponentRegistry<ParticleSystem> systems;
    return systems;
}

// A unit vector within `spreadRadians` of +y, uniform over the cap.
glm::vec3 InCone(float spreadRadians, float u, float v) {
    float cosMax = std::cos(spreadRadians);
    // Area on a sphere is proportional to the change in cosine, so picking the cosine evenly
    // avoids crowding at the axis. At 180 degrees cosMax is -1, and u = 0.5 gives a horizontal
    // direction.
    float cosTheta = 1.0f - u * (1.0f - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = v * glm::two_pi<float>();
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() { return Registry().Live(); }

void ParticleSystem::OnEnable() { Registry().Add(this); }
void ParticleSystem::OnDisable() { Registry().Remove(this); }

void ParticleSystem::OnStart() {
    if (settings.playOnStart && !_playing) Play();
}

void ParticleSystem::OnFrame() {
    if (Presentation::watched()) Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    if (_playing) return;
    // Reseeding only when nothing is alive makes a fresh start repeat the same sequence; a restart
    // among live particles carries on with the current one.
    if (_particles.empty()) _random.seed(settings.seed);
    _playing = true;
    _playTime = 0.0f;
    _emitCarry = 0.0f;
    _burstTimer = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) { EmitAt(count, glm::vec3(0.0f), glm::vec4(1.0f)); }

float ParticleSystem::Random(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(_random);
}

void ParticleSystem::EmitAt(int count, glm::vec3 offset, glm::vec4 tint) {
    const glm::mat4 pose = RenderPoses::DrawMatrix(transform());
    const glm::vec3 origin = glm::vec3(pose * glm::vec4(offset, 1.0f));
    // The 3x3 part leaves out the translation, which must not be added to velocities.
    const glm::mat3 axes(pose);
    const float speed = glm::length(settings.velocity);
    // Rotation taking +y onto the configured direction.
    const glm::vec3 direction = speed > 1e-6f ? settings.velocity / speed : glm::vec3(0, 1, 0);
    const glm::quat aim(glm::vec3(0, 1, 0), direction);
    const float spread = glm::radians(std::clamp(settings.spreadDegrees, 0.0f, 180.0f));
    // Particles beyond the cap are dropped, not queued for later.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < settings.maxParticles; ++i) {
        glm::vec3 local = aim * InCone(spread, Random(0, 1), Random(0, 1));
        float s = speed * (1.0f + Random(-settings.speedJitter, settings.speedJitter));
        // A lifetime of 1 with jitter 0.3 gives 0.7 to 1.3 s. Jitter must not be negative, as that
        // would reverse the bounds of the random range.
        float life = settings.lifetime * (1.0f + Random(-settings.lifetimeJitter, settings.lifetimeJitter));
        _particles.push_back({origin, axes * (local * s), tint, 0.0f, std::max(life, 0.05f)});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        // Clamped so that a long step with strong drag stops a particle instead of reversing it.
        p.velocity *= std::max(0.0f, 1.0f - settings.drag * dt);
        p.position += p.velocity * dt;
    }
    // Removal comes before emission so that expired particles free their places under the cap.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;

    _playTime += dt;
    _emitCarry += settings.emissionRate * dt;
    int continuous = static_cast<int>(_emitCarry);
    // The fraction is kept for the next step: 110 per second at 1/60 s is 1.83, so one is emitted
    // and 0.83 carried over.
    _emitCarry -= continuous;
    if (continuous > 0) EmitAt(continuous, glm::vec3(0.0f), glm::vec4(1.0f));

    if (settings.burstCount > 0) {
        _burstTimer -= dt;
        if (_burstTimer <= 0.0f) {
            glm::vec3 offset(Random(-1, 1) * settings.burstArea.x, Random(-1, 1) * settings.burstArea.y,
                             Random(-1, 1) * settings.burstArea.z);
            glm::vec4 tint = settings.palette.empty()
                                 ? glm::vec4(1.0f)
                                 : settings.palette[std::uniform_int_distribution<size_t>(0, settings.palette.size() - 1)(_random)];
            EmitAt(settings.burstCount, offset, tint);
            // At most one burst fires per step, however long the step. With no interval the timer
            // is set so far ahead that no second burst comes until Play resets it.
            _burstTimer = settings.burstInterval > 0.0f ? settings.burstInterval : 1e30f;
        }
    }
    if (settings.duration > 0.0f && _playTime >= settings.duration) _playing = false;
}

}  // namespace engine
