#include "game/riding/SmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Presentation.h"
#include "engine/core/RenderPose.h"
#include "game/riding/CameraCheatSource.h"

namespace game {

engine::Ref<SmoothFollow> SmoothFollow::Agent;

namespace {
CameraCheatSource* gCheatSource = nullptr;
}

CameraCheatSource* CameraCheatSource::Current() { return gCheatSource; }
void CameraCheatSource::SetCurrent(CameraCheatSource* source) { gCheatSource = source; }

// The panel registers its source for its own lifetime; a fresh run has no panel yet.
void SmoothFollow::ResetStatics() {
    Agent.Reset();
    gCheatSource = nullptr;
}

void SmoothFollow::OnCreate() { Agent.Reset(this); }

void SmoothFollow::OnStart() {
    CameraCheatSource* cheats = CameraCheatSource::Current();
    if (!cheats || !cheats->CheatMode()) return;
    // Saved before the first offset, so each later change starts from these values and offsets
    // don't add up. With c = 3 the camera sits 1.5 further back and 1 higher than saved, however
    // often the event fires.
    _mainDistance = distance;
    _mainHeight = height;
    ApplyCheatOffset();
    cheats->OnCameraDistanceChanged().Subscribe(this, &SmoothFollow::ApplyCheatOffset);
}

void SmoothFollow::OnDestroy() {
    // The panel lives in the same scene, but a camera destroyed on its own must not be called.
    if (CameraCheatSource* cheats = CameraCheatSource::Current())
        cheats->OnCameraDistanceChanged().Unsubscribe(this, &SmoothFollow::ApplyCheatOffset);
}

void SmoothFollow::ApplyCheatOffset() {
    CameraCheatSource* cheats = CameraCheatSource::Current();
    if (!cheats) return;
    float c = cheats->DistanceCamera();
    distance = _mainDistance + 0.5f * c;
    height = _mainHeight + c / 3.0f;
}

void SmoothFollow::SetTarget(engine::Transform* target) {
    _target = target;
    _targetObject.Reset(target ? &target->gameObject() : nullptr);
    if (!target) return;
    transform().SetEulerAngles({16.0f, 0.0f, 0.0f});
    transform().SetPosition(target->position() + glm::vec3(5.0f, 1.0f, 5.0f));
}

// The raw transform pointer is handed out only while the object owning it is live; after that
// callers get null and the camera stays put.
engine::Transform* SmoothFollow::target() const { return _targetObject.IsLive() ? _target : nullptr; }

void SmoothFollow::DeathCameraSetup() {
    distance = 2.0f;
    height = 7.0f;
}

void SmoothFollow::ResetDeathCameraSetup() {
    distance = 7.0f;
    height = 2.0f;
}

float SmoothFollow::DeltaAngle(float current, float wanted) {
    // From 350 to 10, fmod gives -340, which becomes 20; from 10 to 350 it gives 340, which
    // becomes -20.
    float d = std::fmod(wanted - current, 360.0f);
    if (d < 0.0f) d += 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

void SmoothFollow::OnLateFrame() {
    if (!engine::Presentation::watched()) return;  // only the picture reads where the camera is
    float dt = engine::Time::deltaTime();
    Follow(std::clamp(rotationDamping * dt, 0.0f, 1.0f), std::clamp(heightDamping * dt, 0.0f, 1.0f));
}

void SmoothFollow::Snap() { Follow(1.0f, 1.0f); }

void SmoothFollow::Follow(float headingBlend, float heightBlend) {
    engine::Transform* followed = target();
    if (!followed) return;
    engine::Transform& cam = transform();
    // Follow the bike where it is drawn (between physics steps), not where the last step left it.
    const engine::RenderPose drawn = engine::RenderPoses::DrawPose(*followed);

    float wantedHeading = engine::Transform::QuatToEuler(drawn.rotation).y;
    float wantedHeight = drawn.position.y + height;
    float heading = cam.eulerAngles().y;
    float currentHeight = cam.position().y;

    heading += DeltaAngle(heading, wantedHeading) * headingBlend;
    currentHeight += (wantedHeight - currentHeight) * heightBlend;

    glm::quat turn = engine::Transform::EulerToQuat({0.0f, heading, 0.0f});
    glm::vec3 position = drawn.position - (turn * glm::vec3(0.0f, 0.0f, 1.0f)) * distance;
    position.y = currentHeight;
    cam.SetPosition(position);
    cam.LookAt(drawn.position);
}

}  // namespace game
