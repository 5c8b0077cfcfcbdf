#pragma once
// The level's follow camera: keeps `distance` behind its target along the target's heading,
// rises to `height` above it with damping, and looks at it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SmoothFollow : public engine::Component {
public:
    static engine::Ref<SmoothFollow> Agent;

    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    void SetTarget(engine::Transform* target);
    // A cut: straight to the resting place behind and above the target, without damping.
    void Snap();
    engine::Transform* target() const;
    void DeathCameraSetup();
    void ResetDeathCameraSetup();

    // Shortest signed angle from `current` to `wanted`, in (-180, 180] degrees.
    static float DeltaAngle(float current, float wanted);

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    void ApplyCheatOffset();
    // Moves towards the resting place: `blend` of the way in height and heading (1 = all of it).
    void Follow(float headingBlend, float heightBlend);

    engine::Ref<engine::SceneObject> _targetObject;
    engine::Transform* _target = nullptr;
    float _mainDistance = 0.0f;
    float _mainHeight = 0.0f;
};

}  // namespace game
