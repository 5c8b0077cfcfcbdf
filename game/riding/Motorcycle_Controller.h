#pragma once
// The player's bike: merges keys, pad, the HUD's touch buttons and tilt into four inputs every
// frame; drives, brakes, leans and probes the ground every physics step; scores flips; sets the
// engine pitch; releases the rider as a ragdoll once a crash is signalled; and replaces itself at
// the last checkpoint when the level flow has granted a respawn.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/riding/LevelStepClock.h"
#include "game/riding/MotorcycleRules.h"

namespace engine {
class Rigidbody;
class HingeJoint;
class ConfigurableJoint;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class SettingsController;
class TempLevelDataManager;

class Motorcycle_Controller : public engine::Component {
public:
    // Shared by every riding component; see ResetStatics().
    static bool crash;
    // When set, the physics step takes its input from here instead of the live sources.
    static MotorcycleInputSource* inputSource;
    static bool crashed;
    static bool isControllable;

    engine::Event<> Happened;

    bool forMobile = false;
    bool is2D = false;
    bool usingAccelerometer = false;

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Rigidbody> frontFork;
    engine::Ref<engine::Rigidbody> rearFork;
    engine::Ref<engine::Rigidbody> frontWheel;
    engine::Ref<engine::Rigidbody> rearWheel;

    float speed = 60.0f;
    float groundedWeightFactor = 20.0f;
    float inAirRotationSpeed = 10.0f;
    float wheelieStrength = 15.0f;

    engine::Ref<engine::HingeJoint> leftHand;
    engine::Ref<engine::HingeJoint> rightHand;
    engine::Ref<engine::HingeJoint> leftFoot;
    engine::Ref<engine::HingeJoint> rightFoot;
    engine::Ref<engine::ConfigurableJoint> hips;
    glm::vec3 leanBackwardTargetPosition{0.0f};
    glm::vec3 leanForwardTargetPosition{0.0f};
    float leanSpeed = 2.0f;

    engine::Ref<engine::ParticleSystem> dirt;

    bool Accelerate() const { return _accelerate; }
    bool Brake() const { return _brake; }
    bool Left() const { return _left; }
    bool Right() const { return _right; }
    bool onGround() const { return _onGround; }
    bool inAir() const { return _inAir; }
    float pitch() const { return _pitch; }
    bool flipArmed() const { return _flip; }
    // The bike rides from the level clock's start step on, once it has had its first frame
    // (see HoldStill): the steps a run's recording counts.
    bool RidingStep() const { return _hasStarted && LevelStepClock::Riding(); }
    // The bike that rides this step (an in-place respawn replaces it), or null before the ride.
    static Motorcycle_Controller* Riding();
    // The input the last physics step rode with (what a run's recording keeps).
    const MotorcycleInput& StepInput() const { return _input; }

    void RefreshScore();
    void RefreshAudioVolume();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // The class-wide flags back to their first-use values.
    static void ResetStatics();

private:
    void HoldStill(bool hold);
    void SampleInput();
    MotorcycleInput LiveInput();
    void ScoreFlips();
    void Lean(float dt);
    void ProcessCrash();
    void TryRespawnInPlace();
    void PointCameraAt(engine::Transform* target);
    void Drive();
    void LeanPhysics(float dt);
    void ProbeGround();
    void SetDirt(bool playing);
    float FrameAngle() const;

    engine::RaycastHit hit;
    bool _onGround = false;
    bool _inAir = false;
    engine::Ref<engine::AudioSource> engineAudio;
    float _pitch = 1.0f;
    bool _flip = false;
    bool _accelerate = false;
    bool _brake = false;
    bool _left = false;
    bool _right = false;
    bool leftORright = false;
    MotorcycleInput _input;
    std::vector<engine::Ref<engine::Rigidbody>> _heldStill;
    bool _hasStarted = false;
    bool tiltLeft = false;
    bool tiltRight = false;
    engine::Ref<SettingsController> _settingsController;
    TempLevelDataManager* _tempLevelData = nullptr;
};

}  // namespace game
