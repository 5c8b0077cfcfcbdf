/*
 * Builds triangle meshes for basic solids from helpers that append vertices and indices to a Mesh.
 * Each helper takes its base index from the current vertex count, so pieces can follow one another
 * without renumbering. Curved walls are rings joined by Stitch, and flat ends are discs with
 * vertices of their own, which keeps the rim a hard edge. Facet runs on a finished mesh and
 * replaces its shared vertices.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kTau = glm::two_pi<float>();

// Corners must go round the face counter-clockwise as seen from the side n points to; n is stored
// as given and not checked against them. Six calls give a box 24 vertices, so each face keeps its
// own normal at a corner.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({a, n, {0, 0}});
    m.vertices.push_back({b, n, {1, 0}});
    m.vertices.push_back({c, n, {1, 1}});
    m.vertices.push_back({d, n, {0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A ring of vertices at height y; returns the index of its first vertex.
uint32_t AddRing(Mesh& m, float radius, float y, int segments, float v, glm::vec3 normalTilt, float normalRadial) {
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    // The last vertex sits where the first does but has u = 1 instead of 0, so the final strip
    // does not run the whole texture backwards. 24 segments therefore make 25 vertices.
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * i / segments;
        glm::vec3 radial(std::cos(a), 0.0f, std::sin(a));
        glm::vec3 n = glm::normalize(radial * normalRadial + normalTilt);
        m.vertices.push_back({radial * radius + glm::vec3(0, y, 0), n, {float(i) / segments, v}});
    }
    return first;
}

// Triangles between two rings of (segments + 1) vertices, outward facing when `lower` is below.
void Stitch(Mesh& m, uint32_t lower, uint32_t upper, int segments) {
    for (int i = 0; i < segments; ++i) {
        uint32_t a = lower + i, b = lower + i + 1, c = upper + i + 1, d = upper + i;
        m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
    }
}

void AddDisc(Mesh& m, float radius, float y, int segments, bool up) {
    glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    uint32_t centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * i / segments;
        glm::vec3 p(std::cos(a) * radius, y, std::sin(a) * radius);
        m.vertices.push_back({p, n, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}});
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = centre + 1 + i, b = centre + 2 + i;
        // Angles grow from +x towards +z, which is clockwise seen from above, so the upward disc
        // takes its rim points in reverse.
        if (up) m.indices.insert(m.indices.end(), {centre, b, a});
        else m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

// Rings of a sphere cap from latitude `from` to `to` (radians, -pi/2 south pole .. pi/2 north),
// centred at height yOffset.
void AddSphereBand(Mesh& m, float radius, float yOffset, float from, float to, int segments, int rings) {
    uint32_t previous = 0;
    for (int r = 0; r <= rings; ++r) {
        // With the default sphere's 12 rings the latitude climbs 15 degrees a step from -90. It
        // has to climb, because Stitch takes the previous ring as the lower one.
        float lat = from + (to - from) * r / rings;
        float ringRadius = std::cos(lat) * radius;
        float y = std::sin(lat) * radius;
        uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i <= segments; ++i) {
            float a = kTau * i / segments;
            glm::vec3 n(std::cos(a) * std::cos(lat), std::sin(lat), std::sin(a) * std::cos(lat));
            m.vertices.push_back({glm::vec3(std::cos(a) * ringRadius, y + yOffset, std::sin(a) * ringRadius), n,
                                  {float(i) / segments, float(r) / rings}});
        }
        if (r > 0) Stitch(m, previous, first, segments);
        previous = first;
    }
}

}  // namespace

Mesh MeshShapes::Box(glm::vec3 size) {
    Mesh m;
    glm::vec3 h = size * 0.5f;
    // Each face seen from outside, counter-clockwise.
    AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
    AddQuad(m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
    AddQuad(m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
    AddQuad(m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
    AddQuad(m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
    AddQuad(m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
    return m;
}

Mesh MeshShapes::Cylinder(float radius, float height, int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    uint32_t lower = AddRing(m, radius, -height * 0.5f, segments, 0.0f, {0, 0, 0}, 1.0f);
    uint32_t upper = AddRing(m, radius, height * 0.5f, segments, 1.0f, {0, 0, 0}, 1.0f);
    Stitch(m, lower, upper, segments);
    AddDisc(m, radius, height * 0.5f, segments, true);
    AddDisc(m, radius, -height * 0.5f, segments, false);
    return m;
}

Mesh MeshShapes::Sphere(float radius, int segments, int rings, bool flat) {
    Mesh m;
    AddSphereBand(m, radius, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), std::max(segments, 3),
                  std::max(rings, 2));
    if (flat) Facet(m);
    return m;
}

Mesh MeshShapes::Capsule(float radius, float height, int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    // Half the straight wall is what the caps leave over: height 2 and radius 0.5 give 0.5, so the
    // tips reach y = -1 and 1. A height below the diameter gives 0, and the shape becomes a
    // sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);
    int capRings = std::max(segments / 4, 2);
    AddSphereBand(m, radius, -half, -glm::half_pi<float>(), 0.0f, segments, capRings);
    uint32_t lower = AddRing(m, radius, -half, segments, 0.5f, {0, 0, 0}, 1.0f);
    uint32_t upper = AddRing(m, radius, half, segments, 0.5f, {0, 0, 0}, 1.0f);
    Stitch(m, lower, upper, segments);
    AddSphereBand(m, radius, half, 0.0f, glm::half_pi<float>(), segments, capRings);
    return m;
}

Mesh MeshShapes::Cone(float radius, float height, int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    // The side runs from (radius, 0) to (0, height), so its normal leans up by radius / height for
    // each unit outward: radius 1 and height 2 give 0.5. The height must not be zero.
    float slope = radius / height;
    uint32_t base = AddRing(m, radius, 0.0f, segments, 0.0f, {0, slope, 0}, 1.0f);
    // The tip is a ring of zero radius, so that each direction round the cone keeps its own normal
    // there.
    uint32_t tip = AddRing(m, 0.0f, height, segments, 1.0f, {0, slope, 0}, 1.0f);
    Stitch(m, base, tip, segments);
    AddDisc(m, radius, 0.0f, segments, false);
    return m;
}

void MeshShapes::Facet(Mesh& mesh) {
    std::vector<MeshVertex> out;
    std::vector<uint32_t> indices;
    out.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        MeshVertex a = mesh.vertices[mesh.indices[i]];
        MeshVertex b = mesh.vertices[mesh.indices[i + 1]];
        MeshVertex c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        // The test is on squared length, so it drops triangles whose cross product is shorter than
        // 1e-6. Comparing with exact zero would not do, since a float cosine at the poles is only
        // nearly 0.
        if (glm::dot(n, n) < 1e-12f) continue;  // degenerate (the poles)
        n = glm::normalize(n);
        for (MeshVertex* v : {&a, &b, &c}) {
            v->normal = n;
            indices.push_back(static_cast<uint32_t>(out.size()));
            out.push_back(*v);
        }
    }
    mesh.vertices = std::move(out);
    mesh.indices = std::move(indices);
    mesh.MarkChanged();
}

}  // namespace engine
