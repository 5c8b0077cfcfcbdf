/*
 * A sphere collider that stores its radius unscaled and applies the object's scale only when a
 * shape or point test needs it.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    bool ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const override;

private:
    float ScaledRadius(glm::vec3 scale) const;
    float _radius = 0.5f;
};

}  // namespace engine
