#pragma once
// A dirt bike with its rider, composed of boxes, cylinders, spheres and capsules. The root sits
// between the wheels' ground contacts, facing +x.
#include "engine/core/SceneObject.h"

namespace game::showcase {

struct ShowcaseBikeParts {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* rearWheel = nullptr;
    engine::SceneObject* frontWheel = nullptr;
    engine::SceneObject* dirtEmitter = nullptr;
};

constexpr float kShowcaseWheelRadius = 0.36f;

ShowcaseBikeParts BuildShowcaseBike(engine::Transform* parent = nullptr);

}  // namespace game::showcase
