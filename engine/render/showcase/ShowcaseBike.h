#pragma once
// A dirt bike with its rider, composed of boxes, cylinders, spheres and capsules. The root sits
// between the wheels' ground contacts, facing +x.
#include "engine/core/SceneObject.h"

namespace engine::showcase {

struct ShowcaseBikeParts {
    SceneObject* root = nullptr;
    SceneObject* rearWheel = nullptr;
    SceneObject* frontWheel = nullptr;
    SceneObject* dirtEmitter = nullptr;
};

constexpr float kShowcaseWheelRadius = 0.36f;

ShowcaseBikeParts BuildShowcaseBike(Transform* parent = nullptr);

}  // namespace engine::showcase
