/*
 * Represents a cylinder by half extents along its axis and across it. HalfExtents works them out
 * from radius, height and scale for both the Bullet shape and the point test, which keeps the two
 * in step.
 */
#include "engine/physics/CylinderCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

void CylinderCollider::SetRadius(float radius) {
    _radius = std::max(radius, 1e-4f);
    MarkShapeDirty();
}

void CylinderCollider::SetHeight(float height) {
    _height = std::max(height, 1e-4f);
    MarkShapeDirty();
}

void CylinderCollider::SetDirection(int axis) {
    _direction = std::clamp(axis, 0, 2);
    MarkShapeDirty();
}

glm::vec3 CylinderCollider::HalfExtents(glm::vec3 scale) const {
    glm::vec3 s = glm::abs(scale);
    // The larger crosswise scale wins, so the section stays round. Radius 0.5 and height 2 along y
    // at scale (2, 3, 1) give half extents of (1, 3, 1).
    float across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
    glm::vec3 half(_radius * across);
    half[_direction] = 0.5f * _height * s[_direction];
    return half;
}

std::unique_ptr<btCollisionShape> CylinderCollider::CreateShape(glm::vec3 scale) {
    btVector3 half = bt::ToBt(HalfExtents(scale));
    std::unique_ptr<btCollisionShape> shape;
    // Bullet has a separate class for each axis; the plain one stands along y.
    switch (_direction) {
        case 0: shape = std::make_unique<btCylinderShapeX>(half); break;
        case 2: shape = std::make_unique<btCylinderShapeZ>(half); break;
        default: shape = std::make_unique<btCylinderShape>(half); break;
    }
    return shape;
}

bool CylinderCollider::ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const {
    glm::vec3 half = HalfExtents(scale);
    // Points exactly on an end cap count as outside, as do those on the curved side below.
    if (std::abs(point[_direction]) >= half[_direction]) return false;
    float a = point[(_direction + 1) % 3], b = point[(_direction + 2) % 3];
    // Both crosswise extents are equal, so either one serves as the radius.
    float r = half[(_direction + 1) % 3];
    return a * a + b * b < r * r;
}

}  // namespace engine
