/*
 * Builds a static Bullet triangle mesh from a polyline and answers height queries directly from
 * the same points. Changing the points or depth stores the value and marks the shape dirty;
 * CreateShape then cuts each segment into short pieces. The Bullet shape only points at the
 * triangle mesh, so this collider holds the mesh for it. Heights are in unscaled local units,
 * while the mesh has the scale built in.
 */
#include "engine/physics/TerrainStripCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kMaxPieceLength = 2.0f;
}  // namespace

TerrainStripCollider::TerrainStripCollider() = default;

TerrainStripCollider::~TerrainStripCollider() {
    // The world must let go of the shape before the mesh under it goes.
    PhysicsWorld::Get().Unregister(*this);
}

void TerrainStripCollider::SetPoints(std::vector<glm::vec2> points) {
    _points = std::move(points);
    // Equal x values still count as ordered, so a vertical step keeps the binary search. One point
    // that goes back left makes HeightAt scan every segment.
    _orderedAlongX = std::is_sorted(_points.begin(), _points.end(),
                                    [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    MarkShapeDirty();
}

void TerrainStripCollider::SetDepth(float depth) {
    _depth = std::max(depth, 0.01f);
    MarkShapeDirty();
}

bool TerrainStripCollider::HeightAt(float localX, float& height) const {
    bool found = false;
    size_t first = 0;
    if (_orderedAlongX) {
        // The first segment that can span x ends at the first point at or right of it.
        auto at = std::lower_bound(_points.begin(), _points.end(), localX,
                                   [](glm::vec2 p, float x) { return p.x < x; });
        if (at == _points.end() || _points.size() < 2) return false;
        // Steps back one point to get the segment's start: with x at 0, 2, 4 and localX 3, the
        // search finds index 2 and the scan begins at segment 1.
        first = at == _points.begin() ? 0 : static_cast<size_t>(at - _points.begin()) - 1;
    }
    for (size_t i = first; i + 1 < _points.size(); ++i) {
        // Points exactly at localX do not stop the scan, so both sides of a vertical step are
        // compared: (0,0), (2,0), (2,3), (4,3) at x 2 gives 3.
        if (_orderedAlongX && _points[i].x > localX) break;
        glm::vec2 a = _points[i], b = _points[i + 1];
        float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        if (localX < lo || localX > hi) continue;
        float t = hi > lo ? (localX - a.x) / (b.x - a.x) : 0.0f;
        float y = a.y + t * (b.y - a.y);
        if (!found || y > height) height = y;
        found = true;
    }
    return found;
}

std::unique_ptr<btCollisionShape> TerrainStripCollider::CreateShape(glm::vec3 scale) {
    if (_points.size() < 2) {
        Log::Error("TerrainStripCollider on '" + gameObject().name() + "': needs at least two points");
        return nullptr;
    }
    _mesh = std::make_unique<btTriangleMesh>();
    float halfDepth = 0.5f * _depth * scale.z;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        glm::vec2 from = _points[i] * glm::vec2(scale), to = _points[i + 1] * glm::vec2(scale);
        // Long thin triangles make contacts jitter: keep pieces short.
        int pieces = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / kMaxPieceLength)));
        // A segment 5 long gives ceil(5 / 2) = 3 pieces of about 1.67 each.
        for (int k = 0; k < pieces; ++k) {
            glm::vec2 a = glm::mix(from, to, static_cast<float>(k) / pieces);
            glm::vec2 b = glm::mix(from, to, static_cast<float>(k + 1) / pieces);
            btVector3 a0(a.x, a.y, -halfDepth), a1(a.x, a.y, halfDepth);
            btVector3 b0(b.x, b.y, -halfDepth), b1(b.x, b.y, halfDepth);
            // Wound so the face normal points up for a strip running along +x.
            _mesh->addTriangle(a0, a1, b1);
            _mesh->addTriangle(a0, b1, b0);
        }
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(_mesh.get(), true);
    return shape;
}

}  // namespace engine
