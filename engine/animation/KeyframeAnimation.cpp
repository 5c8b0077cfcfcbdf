#include "engine/animation/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// The track must be sorted by time, and times outside it hold the end values. With keys 10 at 1 s
// and 20 at 3 s, t = 1.5 gives f = 0.25 and the value 12.5.
template <class T>
T Interpolate(const std::vector<Keyframe<T>>& track, float t) {
    if (track.empty()) return T{};
    if (t <= track.front().time) return track.front().value;
    if (t >= track.back().time) return track.back().value;
    // The two end checks above guarantee that this search finds a key with another before it.
    auto next = std::upper_bound(track.begin(), track.end(), t,
                                 [](float time, const Keyframe<T>& k) { return time < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}
}  // namespace

// A set length wins even if keys or events lie beyond it; an empty clip without one lasts 0.
float KeyframeClip::Duration() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (auto& k : position) end = std::max(end, k.time);
    for (auto& k : rotation) end = std::max(end, k.time);
    for (auto& k : alpha) end = std::max(end, k.time);
    for (auto& e : events) end = std::max(end, e.time);
    return end;
}

glm::vec3 KeyframeAnimation::Sample(const std::vector<Keyframe<glm::vec3>>& track, float t) {
    return Interpolate(track, t);
}

float KeyframeAnimation::Sample(const std::vector<Keyframe<float>>& track, float t) { return Interpolate(track, t); }

void KeyframeAnimation::Play() {
    _time = 0.0f;
    _playing = true;
    // Events at time 0 belong to the start of the pass.
    for (auto& e : clip.events)
        if (e.time <= 0.0f && e.action) e.action();
    Apply(0.0f);
}

void KeyframeAnimation::Stop() { _playing = false; }

void KeyframeAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void KeyframeAnimation::OnFrame() {
    if (!physicsTime) Advance(Time::deltaTime() * speed);
}

void KeyframeAnimation::OnPhysicsStep() {
    if (physicsTime) Advance(Time::fixedDeltaTime * speed);
}

void KeyframeAnimation::Advance(float dt) {
    if (!_playing || dt <= 0.0f) return;
    float duration = clip.Duration();
    float end = _time + dt;
    // Must come before the looping code, where a zero duration would never reduce end and the loop
    // would not finish.
    if (duration <= 0.0f) {
        Apply(0.0f);
        if (!clip.loop) _playing = false;
        return;
    }
    if (!clip.loop) {
        FireEvents(_time, std::min(end, duration));
        _time = std::min(end, duration);
        Apply(_time);
        if (_time >= duration) _playing = false;
        return;
    }
    // A long step may wrap more than once; each pass fires its events.
    while (end >= duration && _playing) {
        // With duration 2, time 1.5 and dt 3, end is 4.5: two wraps leave 2.5, then 0.5, and the
        // last stretch fires up to 0.5.
        FireEvents(_time, duration);
        end -= duration;
        _time = 0.0f;
        for (auto& e : clip.events)
            if (e.time <= 0.0f && e.action) e.action();
    }
    FireEvents(_time, end);
    _time = end;
    Apply(_time);
}

// The start is excluded and the end included, so an event exactly on a frame boundary fires once.
// Events at 0 therefore need their own loops.
void KeyframeAnimation::FireEvents(float from, float to) {
    for (auto& e : clip.events)
        if (e.time > from && e.time <= to && e.action) e.action();
}

// An empty track would sample as zero, so it is skipped and the node keeps its value. Angles blend
// as plain numbers: halfway from 350 to 10 is 180.
void KeyframeAnimation::Apply(float t) {
    Transform& node = transform();
    if (!clip.position.empty()) node.SetLocalPosition(Sample(clip.position, t));
    if (!clip.rotation.empty()) node.SetLocalEulerAngles(Sample(clip.rotation, t));
    if (!clip.alpha.empty() && alphaTarget) alphaTarget(Sample(clip.alpha, t));
}

}  // namespace engine
