#pragma once
// A simple CPU particle effect: continuous emission and/or bursts, gravity, drag, size and colour
// over life. It simulates in game time (a paused game freezes it) and draws as camera-facing
// soft dots. Presets for the game's effects are in ParticlePresets.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct ParticleSettings {
    float emissionRate = 30.0f;        // particles per second while playing
    int burstCount = 0;                // particles per burst
    float burstInterval = 0.0f;        // seconds between bursts; 0: one burst at Play
    glm::vec3 burstArea{0.0f};         // bursts centre at a random offset within +-area
    float duration = 0.0f;             // seconds of emission; 0: until Stop
    float lifetime = 1.0f;
    float lifetimeJitter = 0.3f;       // fraction
    glm::vec3 velocity{0.0f, 2.0f, 0.0f};  // in the emitter's local frame
    float spreadDegrees = 25.0f;       // cone around velocity; 180 sprays every way
    float speedJitter = 0.3f;          // fraction
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 0.0f;                 // per second
    float startSize = 0.15f, endSize = 0.4f;
    glm::vec4 startColor{1.0f}, endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<glm::vec4> palette;    // when set, each burst takes one colour (fireworks)
    bool additive = false;             // glowing effects add light instead of covering
    int maxParticles = 512;
    bool playOnStart = false;
    uint32_t seed = 1;
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec4 tint;
    float age;
    float lifetime;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;

    void Play();
    // Stops emitting; particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    bool isPlaying() const { return _playing; }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    // Advances by `dt` seconds (OnFrame calls it with the frame's game time).
    void Simulate(float dt);

    static const std::vector<ParticleSystem*>& enabledSystems();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void EmitAt(int count, glm::vec3 offset, glm::vec4 tint);
    float Random(float lo, float hi);

    std::vector<Particle> _particles;
    std::mt19937 _random{1};
    bool _playing = false;
    float _playTime = 0.0f;
    float _emitCarry = 0.0f;
    float _burstTimer = 0.0f;
};

}  // namespace engine
