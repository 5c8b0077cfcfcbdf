/*
 * A box-shaped collider that stores full edge lengths before scaling, starting as a unit cube, and
 * derives everything else on demand.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return _size; }
    void SetSize(glm::vec3 size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    bool ContainsShapePoint(glm::vec3 point, glm::vec3 scale) const override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace engine
