#include "game/records/GhostRider.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/GpuContext.h"
#include "engine/render/ParticleSystem.h"
#include "game/persistence/GameData.h"
#include "game/records/ReplayLibrary.h"
#include "game/records/RunRecorder.h"
#include "game/records/RunRecords.h"
#include "game/riding/vehicles/RiderRig.h"
#include "game/riding/vehicles/VehicleParts.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"

namespace game {

engine::Ref<GhostRider> GhostRider::Agent;

namespace {

template <class T>
void SwitchOff(engine::SceneObject& root) {
    for (T* part : root.GetComponentsInChildren<T>(true)) part->SetEnabled(false);
}

// Where the recorded frame was at a (fractional) step.
glm::vec3 FrameAt(const Replay& run, float step) {
    if (run.stepCount() == 0) return glm::vec3(0.0f);
    step = std::clamp(step, 0.0f, static_cast<float>(run.stepCount() - 1));
    size_t from = static_cast<size_t>(std::floor(step));
    size_t to = std::min(from + 1, run.stepCount() - 1);
    return glm::mix(run.PosesAt(from)[0].position, run.PosesAt(to)[0].position, step - static_cast<float>(from));
}

}  // namespace

engine::SceneObject& GhostRider::BuildLook(int vehicle, float opacity) {
    int index = std::clamp(vehicle, 0, VehicleTemplateFactory::kVehicleCount - 1);
    engine::SceneObject& look = VehicleTemplateFactory::Create(index).Instantiate({0.0f, -1000.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    look.SetName("Ghost");
    // Only its looks: no body, collider, joint or sound takes part in anything.
    SwitchOff<engine::Joint>(look);
    SwitchOff<engine::Collider>(look);
    SwitchOff<engine::Rigidbody>(look);
    SwitchOff<engine::AudioSource>(look);
    SwitchOff<engine::ParticleSystem>(look);
    if (opacity < 1.0f)
        for (auto* renderer : look.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            engine::Material& paint = renderer->material();
            glm::vec4 colour = paint.color();
            // Paler as well as see-through, so it never reads as a second real bike.
            paint.SetColor({glm::mix(glm::vec3(colour), glm::vec3(0.75f, 0.9f, 1.0f), 0.45f), opacity});
        }
    return look;
}

glm::vec3 GhostRider::Place(engine::SceneObject& look, const Replay& run, float step, float depth) {
    auto* rig = look.GetComponent<VehicleRig>();
    if (!rig || run.stepCount() == 0) return glm::vec3(0.0f);
    float last = static_cast<float>(run.stepCount() - 1);
    step = std::clamp(step, 0.0f, last);
    size_t from = static_cast<size_t>(std::floor(step));
    size_t to = std::min(from + 1, run.stepCount() - 1);
    float t = step - static_cast<float>(from);
    // Parts are placed by object: a bound rider's head and limbs are no bodies (their recorded
    // poses are empty) and are posed on the placed bodies instead; a rider let go has them all.
    std::vector<engine::Ref<engine::SceneObject>> parts = rig->parts.AllObjects();
    int count = std::min(static_cast<int>(parts.size()), run.bodyCount);
    const BodyPose* a = run.PosesAt(from);
    const BodyPose* b = run.PosesAt(to);
    auto recorded = [](const BodyPose& pose) { return pose.position != glm::vec3(0.0f); };
    bool limbsRecorded = false;
    // Twice: the head is the torso's child, and comes before it.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) {
            if (!parts[i] || !recorded(a[i]) || !recorded(b[i])) continue;
            engine::Transform& part = parts[i]->transform();
            part.SetPosition(glm::mix(a[i].position, b[i].position, t) + glm::vec3(0.0f, 0.0f, depth));
            part.SetRotation(glm::slerp(a[i].rotation, b[i].rotation, t));
            limbsRecorded = limbsRecorded || !parts[i]->GetComponent<engine::Rigidbody>();
        }
    if (auto* riderRig = look.GetComponentInChildren<RiderRig>(true)) {
        riderRig->LeavePosingToOthers();
        if (!limbsRecorded) riderRig->PoseLimbs();
    }
    return FrameAt(run, step);
}

glm::vec3 GhostRider::position() const {
    if (_placedWhenAsked) {
        if (!_poses) _poses = ReplayLibrary::WholeRun(_run);
        _framePosition = _poses ? FrameAt(*_poses, _frameStep) : glm::vec3(0.0f);
    }
    return _framePosition;
}

bool GhostRider::shown() const {
    if (_placedWhenAsked) return true;  // it would be shown, were anything drawn
    return _ghost.IsLive() && _ghost->activeSelf();
}

void GhostRider::OnCreate() { Agent.Reset(this); }

void GhostRider::OnDestroy() {
    if (Agent.Get() == this) Agent.Reset();
}

void GhostRider::OnStart() {
    if (!RunRecords::GhostShown()) return;
    // Where nothing draws the ghost, its poses are read only if something asks where it is.
    const bool drawn = engine::GpuContext::alive();
    _run = drawn ? ReplayLibrary::GhostRun(GameData::CurrentLevel) : ReplayLibrary::GhostRunHeader(GameData::CurrentLevel);
    if (!_run || (drawn && _run->stepCount() == 0)) {
        _run.reset();
        return;
    }
    // Its look is built only where something draws it.
    _placedWhenAsked = !drawn;
    if (drawn) _ghost.Reset(&BuildLook(_run->vehicle, kOpacity));
    OnLateFrame();
}

// As the real bike: drawn between the last two physics steps, by the frame's interpolation.
void GhostRider::OnLateFrame() {
    if (!_run || (!_ghost && !_placedWhenAsked)) return;
    RunRecorder* recorder = RunRecorder::Agent.Get();
    float steps = recorder ? static_cast<float>(recorder->Run().startSteps + recorder->RecordedSteps()) : 0.0f;
    float step = std::max(0.0f, steps - 1.0f + engine::Time::interpolationAlpha());
    // Nothing draws the ghost in a headless run: only where it is counts there (the facts report it).
    if (_placedWhenAsked) {
        _frameStep = step;
        if (!engine::GpuContext::alive()) return;
        // A picture came after the level started: from now on the ghost is drawn.
        _placedWhenAsked = false;
        _run = ReplayLibrary::WholeRun(_run);
        if (!_run) return;
        _ghost.Reset(&BuildLook(_run->vehicle, kOpacity));
    }
    _framePosition = Place(*_ghost, *_run, step, kLaneDepth);
}

}  // namespace game
