/*
 * Sizes a Bullet sphere and its point test from one scaled radius, so both agree on where the
 * surface lies.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 1e-4f);
    MarkShapeDirty();
}

float SphereCollider::ScaledRadius(glm::vec3 scale) const {
    glm::vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest absolute axis wins: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return _radius * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale) {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

bool SphereCollider::ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const {
    float r = ScaledRadius(scale);
    return glm::dot(point, point) < r * r;
}

}  // namespace engine
