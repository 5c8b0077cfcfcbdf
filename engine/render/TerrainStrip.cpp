/*
 * Builds the ground as three meshes and answers height and normal queries on a polyline.
 * BuildParts makes one set of front-face columns, copies it into the body and edge parts, gives
 * each row of quads to one of them and then drops the vertices that part leaves unused; the
 * surface has vertices of its own. TerrainProfile sorts the points it receives, whereas the strip
 * takes them in the order given.
 */
#include "engine/render/TerrainStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Grey goes into the three colour channels and the weight into alpha; the conversion truncates, so
// 0.5 becomes 127. Only brightness is clamped, so topWeight must already lie in 0 to 1.
glm::u8vec4 Shade(float brightness, float topWeight) {
    return glm::u8vec4(glm::u8vec3(glm::clamp(brightness, 0.0f, 1.0f) * 255.0f), uint8_t(topWeight * 255.0f));
}

// A vertical column of the front face at one polyline point, top to bottom.
void AddFrontColumn(Mesh& m, glm::vec2 p, const TerrainStripSettings& s, float bottomY) {
    const glm::vec3 n(0, 0, -1);
    const float k = s.textureScale;
    const float lipY = p.y - s.edgeThickness;
    const float shadeY = p.y - s.edgeThickness - 2.5f;
    auto at = [&](float y, glm::u8vec4 c) {
        m.vertices.push_back({{p.x, y, s.frontZ}, n, {p.x * k, y * k}, c});
    };
    at(p.y, Shade(1.0f, 1.0f));
    at(lipY, Shade(0.97f, 0.0f));
    // The max keeps this row from passing below the bottom. With p.y and the lowest point at 0 and
    // a depthBelow of 2, shadeY is -3 and is raised to -2, which leaves the last row of quads with
    // no height.
    at(std::max(shadeY, bottomY), Shade(0.82f, 0.0f));
    at(bottomY, Shade(0.5f, 0.0f));
}
// Must equal the number of vertices AddFrontColumn pushes, since BuildParts computes its indices
// from it.
constexpr uint32_t kFrontRows = 4;

// Drops the vertices no triangle uses (the parts start from one shared set of columns).
void DropUnusedVertices(Mesh& m) {
    // Vertices are renumbered in order of first use: indices 5, 9, 5 become 0, 1, 0, and only old
    // vertices 5 and 9 are kept.
    std::vector<uint32_t> remap(m.vertices.size(), UINT32_MAX);
    std::vector<MeshVertex> kept;
    for (uint32_t& i : m.indices) {
        if (remap[i] == UINT32_MAX) {
            remap[i] = static_cast<uint32_t>(kept.size());
            kept.push_back(m.vertices[i]);
        }
        i = remap[i];
    }
    m.vertices = std::move(kept);
}

}  // namespace

TerrainProfile::TerrainProfile(std::vector<glm::vec2> points) : _points(std::move(points)) {
    // Stable, so points that share an x keep their given order and a vertical step keeps its
    // direction.
    std::stable_sort(_points.begin(), _points.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
}

float TerrainProfile::HeightAt(float x) const {
    if (_points.empty()) return 0.0f;
    if (x <= _points.front().x) return _points.front().y;
    if (x >= _points.back().x) return _points.back().y;
    // Here x lies strictly between the ends, so the search can't return the first point and it - 1
    // is valid.
    auto it = std::lower_bound(_points.begin(), _points.end(), x, [](glm::vec2 p, float v) { return p.x < v; });
    glm::vec2 b = *it, a = *(it - 1);
    float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0.0f;
    return a.y + (b.y - a.y) * t;
}

// Takes the slope across half a unit centred on x. The tangent's x part is a positive constant, so
// the normal points upward and has a length to normalise. Within 0.25 of an end the clamped
// heights flatten the result.
glm::vec2 TerrainProfile::NormalAt(float x) const {
    const float h = 0.25f;
    glm::vec2 tangent(2.0f * h, HeightAt(x + h) - HeightAt(x - h));
    return glm::normalize(glm::vec2(-tangent.y, tangent.x));
}

TerrainMeshes TerrainStrip::BuildParts(const TerrainStripSettings& s) {
    TerrainMeshes parts;
    if (s.points.size() < 2) {
        Log::Error("TerrainStrip: a terrain strip needs at least two points, got " + std::to_string(s.points.size()));
        return parts;
    }
    float lowest = s.points.front().y;
    for (glm::vec2 p : s.points) lowest = std::min(lowest, p.y);
    const float bottomY = lowest - s.depthBelow;

    // Front face: columns of kFrontRows vertices, quads between neighbours; the first row of
    // quads is the lip, the rest the body.
    Mesh front;
    for (glm::vec2 p : s.points) AddFrontColumn(front, p, s, bottomY);
    parts.body.vertices = front.vertices;
    parts.edge.vertices = front.vertices;
    for (uint32_t i = 0; i + 1 < s.points.size(); ++i) {
        for (uint32_t r = 0; r + 1 < kFrontRows; ++r) {
            // For i = 1 and r = 2, a is 6 and b is 10, giving triangles 6, 10, 11 and 6, 11, 7.
            uint32_t a = i * kFrontRows + r, b = (i + 1) * kFrontRows + r;
            // Seen from the camera (at -z), outward is -z.
            auto& indices = r == 0 ? parts.edge.indices : parts.body.indices;
            indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }

    // Riding surface: a strip from the front edge to the back, normals from the polyline.
    Mesh& m = parts.surface;
    // Distance travelled along the polyline; using it for the texture coordinate instead of x
    // avoids stretching on steep slopes.
    float along = 0.0f;
    for (size_t i = 0; i < s.points.size(); ++i) {
        glm::vec2 prev = s.points[i == 0 ? 0 : i - 1];
        glm::vec2 next = s.points[std::min(i + 1, s.points.size() - 1)];
        glm::vec2 d = next - prev;
        // Neighbours that coincide give no direction, so such a point falls back to straight up.
        glm::vec2 n2 = glm::length(d) > 1e-6f ? glm::normalize(glm::vec2(-d.y, d.x)) : glm::vec2(0, 1);
        if (n2.y < 0) n2 = -n2;
        if (i > 0) along += glm::length(s.points[i] - s.points[i - 1]);
        glm::vec3 n(n2, 0.0f);
        glm::vec2 p = s.points[i];
        const float k = s.textureScale * 2.0f;
        m.vertices.push_back({{p.x, p.y, s.frontZ}, n, {along * k, s.frontZ * k}, Shade(1.0f, 1.0f)});
        m.vertices.push_back({{p.x, p.y, s.backZ}, n, {along * k, s.backZ * k}, Shade(0.9f, 1.0f)});
    }
    for (uint32_t i = 0; i + 1 < s.points.size(); ++i) {
        uint32_t a = i * 2, b = (i + 1) * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    // The surface needs no such pass, because its triangles use both vertices of every point.
    DropUnusedVertices(parts.body);
    DropUnusedVertices(parts.edge);
    parts.body.MarkChanged();
    parts.edge.MarkChanged();
    parts.surface.MarkChanged();
    return parts;
}

Mesh TerrainStrip::Build(const TerrainStripSettings& s) {
    TerrainMeshes parts = BuildParts(s);
    Mesh m;
    m.Append(parts.body);
    m.Append(parts.edge);
    m.Append(parts.surface);
    return m;
}

}  // namespace engine
