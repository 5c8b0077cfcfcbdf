/*
 * Models a capsule as a segment along one axis with a radius around it. Scaled turns the stored
 * sizes and the object's scale into those two numbers, and both the Bullet shape and the point
 * test use them, so they agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 1e-4f);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 1e-4f);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = std::clamp(axis, 0, 2);
    MarkShapeDirty();
}

void CapsuleCollider::Scaled(glm::vec3 scale, float& radius, float& halfSegment) const {
    glm::vec3 s = glm::abs(scale);
    float along = s[_direction];
    float across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
    radius = _radius * across;
    // Radius 0.5 and height 2 at scale (1, 2, 1) along y give 2 - 0.5 = 1.5. A capsule shorter
    // than its caps gets 0 and becomes a sphere.
    halfSegment = std::max(0.0f, 0.5f * _height * along - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(glm::vec3 scale) {
    float r, half;
    Scaled(scale, r, half);
    switch (_direction) {
        // Bullet's height is the distance between the cap centres, without the caps.
        case 0: return std::make_unique<btCapsuleShapeX>(r, 2.0f * half);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, 2.0f * half);
        default: return std::make_unique<btCapsuleShape>(r, 2.0f * half);
    }
}

bool CapsuleCollider::ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const {
    float r, half;
    Scaled(scale, r, half);
    glm::vec3 onAxis(0.0f);
    onAxis[_direction] = std::clamp(point[_direction], -half, half);
    glm::vec3 d = point - onAxis;
    return glm::dot(d, d) < r * r;
}

}  // namespace engine
