#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (0 = x, 1 = y, 2 = z); `height` is the whole length, caps included.
class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    bool ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const override;

private:
    void Scaled(glm::vec3 scale, float& radius, float& halfSegment) const;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
