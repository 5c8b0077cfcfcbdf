#include "game/riding/Motorcycle_Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/persistence/ControlBindings.h"
#include "game/persistence/TiltCalibration.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/persistence/GameData.h"
#include "game/riding/RideLevel.h"
#include "game/riding/CameraFollow2D.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/MotorcycleRules.h"
#include "game/riding/SmoothFollow.h"
#include "game/riding/vehicles/VehicleParts.h"
#include "game/settings/SettingsController.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

namespace {
void IgnoreBodies(engine::Rigidbody* a, engine::Rigidbody* b) {
    if (!a || !b) return;
    for (engine::Collider* ca : a->colliders())
        for (engine::Collider* cb : b->colliders()) engine::Physics::IgnoreCollision(*ca, *cb);
}
void SetLayerPair(const char* a, const char* b, bool ignore) {
    int la = engine::LayerMask::NameToLayer(a), lb = engine::LayerMask::NameToLayer(b);
    // An unknown layer name gives a negative index, and the pair is then left alone.
    if (la >= 0 && lb >= 0) engine::Physics::IgnoreLayerCollision(la, lb, ignore);
}
}  // namespace

Motorcycle_Controller* Motorcycle_Controller::Riding() {
    return engine::Runtime::Get().FindFirstWhere<Motorcycle_Controller>(
        [](Motorcycle_Controller* bike) { return !bike->gameObject().IsMarkedForDestruction() && bike->RidingStep(); });
}

void Motorcycle_Controller::OnCreate() {
    // Tilt (1) and hybrid (2: tilt steers beside the on-screen buttons) both steer by tilt.
    const int mode = GameData::GetDefaultControlMode();
    if (mode == 1 || mode == 2) usingAccelerometer = true;
    HoldStill(true);
}

// Between its creation and its first frame a bike would fall for as many physics steps as the
// frame rate happens to fit in; held still until it rides (LevelStepClock), every run starts from
// the same pose at the same step.
void Motorcycle_Controller::HoldStill(bool hold) {
    if (!hold) {
        for (auto& part : _heldStill)
            if (part) part->SetIsKinematic(false);
        _heldStill.clear();
        return;
    }
    auto* rig = GetComponent<VehicleRig>();
    if (!rig) return;
    for (auto& part : rig->parts.AllBodies())
        if (part && !part->isKinematic()) {
            part->SetIsKinematic(true);
            _heldStill.push_back(part);
        }
}

void Motorcycle_Controller::OnStart() {
    if (ManagersContainer* container = ManagersContainer::Instance())
        _tempLevelData = &container->TempLevelDataManager();
    engine::Input::SetMultiTouchEnabled(true);
    _hasStarted = true;
    ResetStatics();
    RefreshScore();
    if (body) PointCameraAt(&body->transform());
    IgnoreBodies(frontWheel.Get(), body.Get());
    IgnoreBodies(rearWheel.Get(), body.Get());
    SetLayerPair("Motorcycle", "Ragdoll", true);
    SetLayerPair("Motorcycle", "Motorcycle", true);
    engineAudio.Reset(GetComponentInChildren<engine::AudioSource>(true));
    RefreshAudioVolume();
    _settingsController.Reset(SettingsController::Instance());
    if (_settingsController) _settingsController->OnFXMusicChanged.Subscribe(this, &Motorcycle_Controller::RefreshAudioVolume);
    if (rearWheel) rearWheel->SetMaxAngularVelocity(speed);
    if (frontWheel) frontWheel->SetMaxAngularVelocity(speed);
}

// The settings event keeps a subscription to this bike, which a respawn destroys; left in place, a
// later volume change would call a dead object.
void Motorcycle_Controller::OnDestroy() {
    if (_settingsController)
        _settingsController->OnFXMusicChanged.Unsubscribe(this, &Motorcycle_Controller::RefreshAudioVolume);
}

void Motorcycle_Controller::RefreshScore() {
    GUIManager* hud = GUIManager::Agent.Get();
    if (!hud || !_tempLevelData) return;
    hud->SetScoreText(Localisationw::Scripts::LocalNumbers::Integer(_tempLevelData->Score()));
}

void Motorcycle_Controller::RefreshAudioVolume() {
    if (engineAudio) engineAudio->SetVolume(GameData::GetFXVolume());
}

float Motorcycle_Controller::FrameAngle() const {
    return body ? body->transform().eulerAngles().z : 0.0f;
}

void Motorcycle_Controller::OnFrame() {
    float dt = engine::Time::deltaTime();
    if (isControllable) {
        ScoreFlips();
        float spin = rearWheel ? glm::dot(rearWheel->angularVelocity(), rearWheel->angularVelocity()) : 0.0f;
        _pitch = ControlledEnginePitch(_pitch, _accelerate, spin, speed, dt);
    }
    if (crash && !crashed) ProcessCrash();
    _pitch = DecayedEnginePitch(_pitch, dt);
    if (engineAudio) engineAudio->SetPitch(_pitch);
    TryRespawnInPlace();
}

// Input is sampled once per physics step, not per frame, so a run rides the same however uneven
// the frame rate is, and a recording of the steps' input rides it again exactly.
void Motorcycle_Controller::SampleInput() {
    MotorcycleInput input;
    if (!inputSource || !inputSource->Sample(input)) input = LiveInput();
    _input = input;
    leftORright = input.leftOrRight;
    _right = input.right;
    _left = input.left;
    _accelerate = input.accelerate;
    _brake = input.brake;
}

MotorcycleInput Motorcycle_Controller::LiveInput() {
    float x = engine::Input::acceleration().x;
    if (usingAccelerometer) {
        // The player's calibration (neutral, sensitivity, dead zone; by default the plain
        // reading against the 0.07 g dead zone).
        const int steer = TiltCalibration::Steer(x);
        tiltRight = steer > 0;
        tiltLeft = steer < 0;
    }
    MotorcycleInputSources sources;
    sources.horizontal = engine::Input::GetAxisRaw("Horizontal");
    sources.vertical = engine::Input::GetAxisRaw("Vertical");
    // "Joystick buttons 1 and 2" are the pad buttons the action table gives brake and throttle.
    sources.joystickButton1 = engine::Input::GetActionOnPad(GameActions::Brake);
    sources.joystickButton2 = engine::Input::GetActionOnPad(GameActions::Throttle);
    if (GUIManager* hud = GUIManager::Agent.Get()) {
        sources.throttleTouched = hud->ThrottleTouched;
        sources.brakeTouched = hud->BrakeTouched;
        sources.leftTouched = hud->LeftTouched;
        sources.rightTouched = hud->RightTouched;
    }
    sources.tiltLeft = tiltLeft;
    sources.tiltRight = tiltRight;
    MotorcycleInput merged = MergeMotorcycleInput(sources);
    merged.tilt = x;
    return merged;
}

void Motorcycle_Controller::ScoreFlips() {
    // Turning backward, 215 degrees arms the flag and 325 scores 100 for a back flip. Turning the
    // other way, 350 down to 215 arms it and 25 scores 150 for a front flip. Scoring disarms it,
    // so one turn pays once.
    FlipKind flip = StepFlip(FrameAngle(), _flip);
    if (flip == FlipKind::None) return;
    GUIManager* hud = GUIManager::Agent.Get();
    if (hud) {
        auto& banner = flip == FlipKind::Back ? hud->BackFlipGUI : hud->FrontFlipGUI;
        if (banner) banner->SetActive(true);
    }
    if (_tempLevelData) _tempLevelData->IncrementScore(flip == FlipKind::Back ? kBackFlipScore : kFrontFlipScore);
    RefreshScore();
}

void Motorcycle_Controller::Lean(float dt) {
    if (!leftORright || !hips) return;
    // Each call covers a fraction of what is left: leanSpeed 5 and dt 0.02 move the target a tenth
    // of the way. With both sides held, the backward step is applied and then the forward one.
    if (_left) hips->SetTargetPosition(LeanToward(hips->targetPosition(), leanBackwardTargetPosition, leanSpeed, dt));
    if (_right) hips->SetTargetPosition(LeanToward(hips->targetPosition(), leanForwardTargetPosition, leanSpeed, dt));
}

void Motorcycle_Controller::PointCameraAt(engine::Transform* target) {
    if (!target) return;
    if (is2D) {
        if (auto* flat = engine::FindFirstObjectOfType<CameraFollow2D>()) flat->SetTarget(target);
    } else if (SmoothFollow* follow = SmoothFollow::Agent.Get()) {
        follow->SetTarget(target);
    }
}

void Motorcycle_Controller::ProcessCrash() {
    if (Happened.HasSubscribers()) Happened.Raise();
    // A pad player feels the crash.
    engine::Input::Rumble(0.8f, 0.35f);
    if (leftHand) PointCameraAt(&leftHand->transform());
    engine::Ref<engine::Component> joints[] = {leftHand, rightHand, leftFoot, rightFoot, hips};
    for (auto& joint : joints)
        if (joint) engine::Destroy(*joint);
    SetLayerPair("Motorcycle", "Ragdoll", false);
    if (!is2D) {
        for (auto* part : {body.Get(), frontFork.Get(), frontWheel.Get(), rearFork.Get(), rearWheel.Get()})
            if (part) {
                part->SetConstraints(engine::RigidbodyConstraints::None);
                part->SetFreezeRotation(false);
            }
    }
    crashed = true;
    isControllable = false;
}

void Motorcycle_Controller::TryRespawnInPlace() {
    RideLevel& level = RideLevel::Current();
    if (!crashed || !Checkpoint::lastPoint || !level.CanRespawn()) return;
    level.RevertLevelTime();
    Checkpoint::Reset();
    engine::Destroy(gameObject());
}

void Motorcycle_Controller::SetDirt(bool playing) {
    if (!dirt) return;
    if (!playing) {
        dirt->Stop();
        return;
    }
    if (!dirt->isPlaying()) dirt->Play();
    if (rearWheel) dirt->transform().SetPosition(rearWheel->position());
}

void Motorcycle_Controller::OnPhysicsStep() {
    if (!RidingStep()) return;
    if (!_heldStill.empty()) HoldStill(false);
    if (!isControllable) {
        SetDirt(false);
        return;
    }
    float dt = engine::Time::fixedDeltaTime;
    SampleInput();
    Lean(dt);
    Drive();
    if (rearWheel) rearWheel->SetFreezeRotation(_brake);
    LeanPhysics(dt);
    ProbeGround();
}

void Motorcycle_Controller::Drive() {
    if (!_accelerate) {
        SetDirt(false);
        return;
    }
    if (rearWheel) {
        rearWheel->SetFreezeRotation(false);
        // Scaled by the step, the impulses add up to speed per second whatever the step length:
        // speed 100 at 0.02 is 2 per step, 50 times.
        rearWheel->AddTorque({0.0f, 0.0f, -speed * engine::Time::fixedDeltaTime}, engine::ForceMode::Impulse);
    }
    // Uses the previous step's ground result, as ProbeGround runs last.
    SetDirt(_onGround);
}

void Motorcycle_Controller::LeanPhysics(float dt) {
    if (!body) return;
    float tilt = std::abs(_input.tilt);
    float k = forMobile ? tilt : 1.0f;
    float f = _inAir ? inAirRotationSpeed : groundedWeightFactor;
    if (_left) {
        body->AddTorque({0.0f, 0.0f, dt * k * f * 100.0f}, engine::ForceMode::Force);
        if (!_inAir && frontWheel) {
            glm::vec3 v = body->velocity();
            float magnitude = wheelieStrength * tilt * glm::dot(v, v) / 100.0f;
            glm::vec3 front = frontWheel->position();
            glm::vec3 at(front.x, front.y - 0.5f, body->position().z);
            body->AddForceAtPosition(body->transform().up() * magnitude, at, engine::ForceMode::Force);
        }
    } else if (_right) {
        body->AddTorque({0.0f, 0.0f, -dt * k * f * 100.0f}, engine::ForceMode::Force);
    }
}

void Motorcycle_Controller::ProbeGround() {
    if (!rearWheel || !body) return;
    // This is the bike's own down, so over flat ground an upside-down bike casts skyward and
    // counts as in the air.
    glm::vec3 down = -body->transform().up();
    if (engine::Physics::Raycast(rearWheel->position(), down, hit, 0.4f)) {
        // A hit on any surface ends the air state, but only one tagged Ground lets the wheel throw
        // dirt.
        _onGround = hit.collider && hit.collider->gameObject().CompareTag("Ground");
        _inAir = false;
    } else {
        _onGround = false;
        _inAir = true;
    }
}

}  // namespace game
