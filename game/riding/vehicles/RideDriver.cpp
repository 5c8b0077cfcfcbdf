/*
 * Turns four switches into forces on the bike. The rider's hip target moves once per frame, while
 * drive, brake and lean torques are applied at the fixed physics step, which ends by probing the
 * ground for the next step. Bind has to supply the parts before either does anything, and
 * releasing the rider stops both for good.
 */
#include "game/riding/vehicles/RideDriver.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/riding/vehicles/VehicleBuilder.h"

namespace game {

void RideDriver::OnStart() {
    VehicleBuilder::ApplyRidingCollisionRules();
    // The same tuning value caps the wheels' spin and scales the drive impulse, so changing it
    // alters both top speed and pull.
    for (auto& wheel : {_parts.frontWheel, _parts.rearWheel})
        if (wheel) wheel->SetMaxAngularVelocity(_parts.tuning.speed);
}

void RideDriver::OnFrame() {
    if (_released || !_parts.hips) return;
    // This is the share of the remaining gap closed in this frame: a lean speed of 5 over 0.02 s
    // closes a tenth. The clamp keeps a long frame from overshooting the target.
    float t = std::clamp(_parts.tuning.leanSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    glm::vec3 target = _parts.hips->targetPosition();
    if (left) target += (_parts.leanBackwardTargetPosition - target) * t;
    if (right) target += (_parts.leanForwardTargetPosition - target) * t;
    // With neither switch held the hips keep their last target; nothing here brings them back to
    // neutral.
    if (left || right) _parts.hips->SetTargetPosition(target);
}

void RideDriver::OnPhysicsStep() {
    if (_released || !_parts.body || !_parts.rearWheel) {
        SprayDirt(false);
        return;
    }
    float dt = engine::Time::fixedDeltaTime;
    const VehicleTuning& tune = _parts.tuning;
    engine::Rigidbody& rear = *_parts.rearWheel;
    engine::Rigidbody& frame = *_parts.body;
    if (accelerate) {
        rear.SetFreezeRotation(false);
        rear.AddTorque({0, 0, -tune.speed * dt}, engine::ForceMode::Impulse);
    }
    SprayDirt(accelerate && _onGround);
    // Set after the drive, so the brake wins when both switches are held.
    rear.SetFreezeRotation(brake);
    // This uses the previous step's probe, since Probe runs at the end.
    float factor = _inAir ? tune.inAirRotationSpeed : tune.groundedWeightFactor;
    if (left) {
        frame.AddTorque({0, 0, dt * factor * 100.0f});
        if (!_inAir && _parts.frontWheel) {
            glm::vec3 v = frame.velocity();
            // The lift grows with the square of speed: strength 2, tilt 0.5 and speed 10 give 1. A
            // level device gives none.
            float magnitude = tune.wheelieStrength * std::abs(accelerometerX) * glm::dot(v, v) / 100.0f;
            glm::vec3 front = _parts.frontWheel->position();
            frame.AddForceAtPosition(frame.transform().up() * magnitude,
                                     {front.x, front.y - 0.5f, frame.position().z});
        }
    } else if (right) {
        // Reached only when left is off, so left wins if both are held.
        frame.AddTorque({0, 0, -dt * factor * 100.0f});
    }
    Probe();
}

void RideDriver::SprayDirt(bool spraying) {
    engine::ParticleSystem* dirt = _parts.dirt ? _parts.dirt->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!dirt) return;
    if (!spraying) {
        dirt->Stop();
        return;
    }
    // Starting only when stopped lets a running spray continue while its source follows the wheel.
    if (!dirt->isPlaying()) dirt->Play();
    _parts.dirt->transform().SetPosition(_parts.rearWheel->position());
}

void RideDriver::Probe() {
    engine::RaycastHit hit;
    // The ray follows the bike's own down direction, so an overturned bike probes away from the
    // ground. It starts at the wheel's centre, which leaves only 0.1 below a tyre of radius 0.3. A
    // hit on something not tagged as ground counts as neither airborne nor on the ground.
    glm::vec3 down = -_parts.body->transform().up();
    if (engine::Physics::Raycast(_parts.rearWheel->position(), down, hit, 0.4f)) {
        _onGround = hit.collider->gameObject().CompareTag("Ground");
        _inAir = false;
    } else {
        _onGround = false;
        _inAir = true;
    }
}

void RideDriver::ReleaseRider() {
    if (_released) return;
    _released = true;
    for (auto* joint : std::initializer_list<engine::Joint*>{_parts.leftHand.Get(), _parts.rightHand.Get(),
                                                             _parts.leftFoot.Get(), _parts.rightFoot.Get(),
                                                             _parts.hips.Get()})
        if (joint) engine::Destroy(*joint);
    engine::Physics::IgnoreLayerCollision(engine::LayerMask::NameToLayer("Motorcycle"),
                                          engine::LayerMask::NameToLayer("Ragdoll"), false);
    // Clearing all constraints also drops a brake lock and lets the bike tumble out of the
    // side-view plane.
    for (auto& body : _parts.BikeBodies())
        if (body) body->SetConstraints(engine::RigidbodyConstraints::None);
}

}  // namespace game
