/*
 * Builds a Bullet box and tests points against it, both from the same half extents: half the
 * stored size times the absolute scale, so mirrored objects work too.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(glm::vec3 size) {
    _size = glm::max(glm::abs(size), glm::vec3(1e-4f));
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale) {
    glm::vec3 half = 0.5f * _size * glm::abs(scale);
    auto shape = std::make_unique<btBoxShape>(bt::ToBt(half));
    // Keep the margin inside thin boxes so they stay the size they were given.
    float smallest = glm::min(half.x, glm::min(half.y, half.z));
    // A box 0.1 thick has a half extent of 0.05, giving a margin of 0.025.
    shape->setMargin(glm::min(0.04f, 0.5f * smallest));
    return shape;
}

bool BoxCollider::ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const {
    glm::vec3 half = 0.5f * _size * glm::abs(scale);
    return glm::all(glm::lessThan(glm::abs(point), half));
}

}  // namespace engine
