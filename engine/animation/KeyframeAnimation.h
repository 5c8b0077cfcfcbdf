#pragma once
// Keyframe animation of a scene object: position and rotation tracks on its local pose, an alpha
// track handed to whatever shows the object, and events placed on the timeline. Plays in game
// time, so a paused game holds every animation still; restarts from the beginning each time the
// component is enabled when `playOnEnable` is set.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

struct AnimationEvent {
    float time = 0.0f;
    std::function<void()> action;
};

struct KeyframeClip {
    std::string name;
    std::vector<Keyframe<glm::vec3>> position;  // local position
    std::vector<Keyframe<glm::vec3>> rotation;  // local Euler angles, degrees
    std::vector<Keyframe<float>> alpha;
    std::vector<AnimationEvent> events;
    bool loop = false;
    // Length of one pass; 0 means the time of the last key or event.
    float length = 0.0f;

    float Duration() const;
};

class KeyframeAnimation : public Component {
public:
    KeyframeClip clip;
    bool playOnEnable = true;
    float speed = 1.0f;
    // Advance in physics steps instead of frames: what moves with the simulation (a platform the
    // bike rides) then moves the same at any frame rate.
    bool physicsTime = false;
    // Receives the alpha track's value every frame it is sampled.
    std::function<void(float)> alphaTarget;

    void Play();  // from the beginning
    void Stop();
    bool isPlaying() const { return _playing; }
    float playhead() const { return _time; }
    // Moves the playhead by `dt` seconds, firing the events it passes, and applies the tracks.
    void Advance(float dt);

    // Samples of a track at time t (clamped to the first and last key).
    static glm::vec3 Sample(const std::vector<Keyframe<glm::vec3>>& track, float t);
    static float Sample(const std::vector<Keyframe<float>>& track, float t);

    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void Apply(float t);
    void FireEvents(float from, float to);

    float _time = 0.0f;
    bool _playing = false;
};

}  // namespace engine
