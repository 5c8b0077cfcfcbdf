#pragma once
// Static ground made from a 2D polyline (local x, y) extruded along local z, `depth` wide and
// centred on z = 0. Contacts take the face normal of the piece they touch, so wheels roll over
// the joints between pieces without bumps.
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

class TerrainStripCollider : public Collider {
public:
    TerrainStripCollider();
    ~TerrainStripCollider() override;

    const std::vector<glm::vec2>& points() const { return _points; }
    // Needs at least two points, ordered along x; fewer build no shape.
    void SetPoints(std::vector<glm::vec2> points);
    float depth() const { return _depth; }
    void SetDepth(float depth);

    // Height of the strip's top at local x (the highest segment spanning it), or false outside.
    bool HeightAt(float localX, float& height) const;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    bool ContainsShapePoint(glm::vec3, glm::vec3) const override { return false; }
    bool IsStaticOnly() const override { return true; }

private:
    std::vector<glm::vec2> _points;
    bool _orderedAlongX = true;  // every point at or right of the one before: heights by binary search
    float _depth = 6.0f;
    std::unique_ptr<btTriangleMesh> _mesh;
};

}  // namespace engine
