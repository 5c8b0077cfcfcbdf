#include "game/riding/vehicles/VehicleBuilder.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/riding/vehicles/BikeBuilder.h"
#include "game/riding/vehicles/BikeLook.h"
#include "game/riding/vehicles/RiderLook.h"
#include "game/riding/vehicles/RiderBuilder.h"
#include "game/riding/vehicles/RiderPlaneLock.h"

namespace game {
namespace {

std::shared_ptr<engine::AudioClip> EngineClip() {
    // One decoded copy for every bike; it goes when the last bike does.
    static std::weak_ptr<engine::AudioClip> cached;
    // Once no one holds the clip, the lock yields null and the next vehicle loads it afresh.
    if (auto clip = cached.lock()) return clip;
    auto clip = engine::AudioClip::LoadResource("audio/engine_loop");
    cached = clip;
    return clip;
}

// Null for an empty reference or a body without a collider, so callers check before pairing.
engine::Collider* ColliderOf(const engine::Ref<engine::Rigidbody>& body) {
    return body ? body->gameObject().GetComponent<engine::Collider>() : nullptr;
}

void IgnorePairs(VehicleParts& p) {
    using engine::Physics;
    engine::Collider* frame = ColliderOf(p.body);
    for (auto* wheel : {ColliderOf(p.frontWheel), ColliderOf(p.rearWheel)})
        if (wheel && frame) Physics::IgnoreCollision(*wheel, *frame);
    // The body trigger reports the world, never the rider it sits on; the rider's own parts pass
    // through each other (their joint limits keep the pose), so they never fight over overlaps.
    // The limbs get theirs when they become bodies (RiderRig).
    auto rider = p.rider.All();
    for (size_t i = 0; i < rider.size(); ++i) {
        engine::Collider* c = ColliderOf(rider[i]);
        if (!c) continue;
        // The trigger is dereferenced unchecked, so the rider must have been built before this
        // runs.
        Physics::IgnoreCollision(*p.bodyTrigger, *c);
        // Starting at i + 1 visits each pair once and never pairs a part with itself: three parts
        // give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < rider.size(); ++j)
            if (engine::Collider* other = ColliderOf(rider[j])) Physics::IgnoreCollision(*c, *other);
    }
}

}  // namespace

// Ragdoll against ragdoll is not ignored here; IgnorePairs does that per rider, so it covers one
// rider's own limbs and not those of another.
void VehicleBuilder::ApplyRidingCollisionRules() {
    int motorcycle = engine::LayerMask::NameToLayer("Motorcycle");
    int ragdoll = engine::LayerMask::NameToLayer("Ragdoll");
    engine::Physics::IgnoreLayerCollision(motorcycle, ragdoll, true);
    engine::Physics::IgnoreLayerCollision(motorcycle, motorcycle, true);
}

VehicleParts VehicleBuilder::Build(const VehicleData& data, int vehicleIndex, engine::Transform* parent) {
    VehicleParts p;
    p.vehicleIndex = vehicleIndex;
    p.tuning = data.tuning;
    auto& root = engine::SceneObject::Create("Vehicle" + std::to_string(vehicleIndex) + " " + data.name, parent);
    root.SetTag("Player");
    p.root.Reset(&root);
    BikeMounts mounts = BikeBuilder::Build(data, root.transform(), p);
    auto& riderRoot = engine::SceneObject::Create("Rider", &root.transform());
    p.riderRoot.Reset(&riderRoot);
    RiderBuilder::Build(RiderDef::For(data, mounts), riderRoot.transform(), p);
    BikeLook::Dress(data, mounts, p);
    RiderLook::Dress(data.look, p.rider);

    auto& audio = root.AddComponent<engine::AudioSource>();
    audio.SetClip(EngineClip());
    audio.SetLoop(true);
    audio.SetPlayOnAwake(true);
    p.engineAudio.Reset(&audio);
    auto& dirt = engine::SceneObject::Create("Dirt", &root.transform());
    dirt.transform().SetLocalPosition(p.rearWheel->gameObject().transform().localPosition());
    p.dirt.Reset(&dirt);

    p.markerNodes = {&p.frontWheel->transform(), &p.rearWheel->transform(), &p.frontFork->transform(),
                     &p.rearFork->transform(), &riderRoot.transform(), &p.body->transform()};

    riderRoot.AddComponent<RiderPlaneLock>().Bind(p);
    IgnorePairs(p);
    ApplyRidingCollisionRules();
    root.AddComponent<VehicleRig>().parts = p;
    return p;
}

}  // namespace game
