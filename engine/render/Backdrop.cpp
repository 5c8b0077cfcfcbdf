#include "engine/render/Backdrop.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshShapes.h"
#include "engine/render/Noise.h"

namespace engine {
namespace {

// Clamped first because a shaded colour may leave 0..1, and an out-of-range float has no defined
// byte value. Fractions are cut off, so 0.5 becomes 127.
glm::u8vec4 ToColor(glm::vec3 c) { return glm::u8vec4(glm::u8vec3(glm::clamp(c, 0.0f, 1.0f) * 255.0f), 0); }

struct Ridge {
    std::vector<glm::vec2> points;
    // Interpolates between neighbouring points, which must run left to right: (0,2) and (4,6) at x
    // 1 give 3. Left of the first point the first segment is extended; right of the last, its
    // height is held. Needs at least one point.
    float HeightAt(float x) const {
        for (size_t i = 1; i < points.size(); ++i)
            if (x <= points[i].x) {
                float t = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
                return glm::mix(points[i - 1].y, points[i].y, t);
            }
        return points.back().y;
    }
};

Ridge MakeRidge(const Noise& noise, float x0, float x1, float step, float baseY, float height, float layer) {
    Ridge r;
    // Runs up to one step past x1 so the ridge reaches it even when the range is not a whole
    // number of steps: 0 to 10 by 4 gives 0, 4, 8, 12.
    for (float x = x0; x <= x1 + step; x += step) {
        // Ten points span one unit of noise, so a larger step widens the hills without making them
        // rougher. The layer offsets give each ridge its own stretch of noise.
        float n = noise.Fractal(x / (step * 10.0f) + layer * 17.0f, layer * 3.0f, 1 << 20, 3);
        r.points.push_back({x, baseY + height * (0.25f + n)});
    }
    return r;
}

// The hill's face toward the camera: a faceted band just under the ridge, then a wall to the floor.
// The hills of a layer as a curtain for the layers behind: the ridge at its lowest, a little
// lower still so that rounding never lets a hidden pixel through, and the walls' nearest depth.
Curtain CurtainOf(const Ridge& ridge, float z, float floorY) {
    Curtain c;
    c.x0 = ridge.points.front().x;
    c.x1 = ridge.points.back().x;
    c.bottom = floorY;
    c.top = ridge.points.front().y;
    float highest = c.top;
    for (glm::vec2 p : ridge.points) {
        c.top = std::min(c.top, p.y);
        highest = std::max(highest, p.y);
    }
    c.top -= 0.1f;
    c.z = z;
    c.front = z - 0.35f * (highest - floorY) * 0.6f;  // the deepest shoulder, as AddHills sets it back
    return c;
}

// The hill's face toward the camera: a faceted band just under the ridge, then a wall to the floor.
void AddHills(Mesh& m, const Ridge& ridge, float z, float floorY, glm::vec3 color, const Noise& noise) {
    // Built apart from `m` so that indices start at 0 and Facet works on these hills alone.
    Mesh hills;
    for (size_t i = 0; i + 1 < ridge.points.size(); ++i) {
        glm::vec2 a = ridge.points[i], b = ridge.points[i + 1];
        // The band drops by 35% of the height above the floor and comes forward by 0.6 of that
        // drop: 20 above the floor gives 7 down and 4.2 toward the camera.
        float shoulder = 0.35f * (a.y - floorY);
        glm::vec3 ta(a, z), tb(b, z);
        glm::vec3 sa(a.x, a.y - shoulder, z - shoulder * 0.6f), sb(b.x, b.y - shoulder, z - shoulder * 0.6f);
        glm::vec3 fa(a.x, floorY, z - shoulder * 0.6f), fb(b.x, floorY, z - shoulder * 0.6f);
        float shade = 0.9f + 0.2f * noise.Value(a.x * 0.37f, z, 1 << 20);
        glm::u8vec4 c = ToColor(color * shade), c2 = ToColor(color * shade * 0.82f);
        uint32_t base = static_cast<uint32_t>(hills.vertices.size());
        for (auto [p, col] : {std::pair{ta, c}, {tb, c}, {sa, c}, {sb, c}, {fa, c2}, {fb, c2}})
            hills.vertices.push_back({p, {0, 0, -1}, {0, 0}, col});
        // Outward faces toward the camera (-z): ta, tb, sb and sa, then sa, sb, fb, fa.
        hills.indices.insert(hills.indices.end(),
                             {base, base + 1, base + 3, base, base + 3, base + 2,
                              base + 2, base + 3, base + 5, base + 2, base + 5, base + 4});
    }
    MeshShapes::Facet(hills);
    m.Append(hills);
}

void AddTree(Mesh& m, glm::vec3 foot, float scale, const BackdropPalette& p, float variation) {
    // Scale sits inside the translation, so the part offsets below grow with the tree while its
    // foot stays put.
    glm::mat4 at = glm::scale(glm::translate(glm::mat4(1.0f), foot), glm::vec3(scale));
    Mesh trunk = MeshShapes::Cylinder(0.12f, 1.2f, 5);
    trunk.SetColor(p.treeTrunk);
    m.Append(trunk, glm::translate(at, {0, 0.6f, 0}));
    glm::vec3 crown = p.treeCrown * (0.85f + 0.3f * variation);
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier sits 0.7 higher and is narrower (0.9, 0.68, 0.46) and lighter than the one
        // below.
        Mesh cone = MeshShapes::Cone(0.9f - tier * 0.22f, 1.4f, 7);
        MeshShapes::Facet(cone);
        cone.SetColor(crown * (1.0f + tier * 0.08f));
        m.Append(cone, glm::translate(at, {0, 1.0f + tier * 0.7f, 0}));
    }
}

void AddRock(Mesh& m, glm::vec3 at, float size, glm::vec3 color, const Noise& noise) {
    Mesh rock = MeshShapes::Sphere(0.5f, 7, 4, false);
    for (MeshVertex& v : rock.vertices) {
        // The factor depends only on the vertex position and the rock's x, so vertices sharing a
        // position move together and the surface stays closed, while rocks elsewhere get other
        // shapes.
        float k = 0.75f + 0.5f * noise.Value(v.position.x * 5 + at.x, v.position.z * 5 + v.position.y * 3, 1 << 20);
        v.position *= k;
    }
    MeshShapes::Facet(rock);
    rock.SetColor(color);
    glm::mat4 t = glm::translate(glm::mat4(1.0f), at);
    t = glm::scale(t, glm::vec3(size * 1.4f, size * 0.8f, size));
    m.Append(rock, t);
}

}  // namespace

std::vector<BackdropLayer> Backdrop::Build(const BackdropSettings& s) {
    std::vector<BackdropLayer> layers;
    Noise noise(s.seed);
    const int count = static_cast<int>(s.layerDepths.size());
    std::vector<Curtain> curtains;  // of the layers built so far, nearest last
    for (int i = 0; i < count; ++i) {
        const float z = s.layerDepths[i];
        const float t = count > 1 ? float(i) / float(count - 1) : 0.0f;
        // Farther layers are taller and must reach further left and right to fill the view.
        const float reach = z * 1.2f + 20.0f;
        const float height = 4.0f + 30.0f * t * t + 4.0f * t;
        const float step = 4.0f + 10.0f * t;
        Ridge ridge = MakeRidge(noise, s.xMin - reach, s.xMax + reach, step, s.baseY, height, float(i));
        BackdropLayer layer{Mesh{}, z, {}};
        const glm::vec3 hill = glm::mix(s.palette.hillNear, s.palette.hillFar, t);
        AddHills(layer.mesh, ridge, z, s.baseY - 30.0f, hill, noise);
        const Curtain curtain = CurtainOf(ridge, z, s.baseY - 30.0f);
        if (i < 2) {
            const float treeSpacing = s.palette.treeDensity > 0 ? 10.0f / s.palette.treeDensity * (1 + i * 2) : 0;
            for (float x = s.xMin - reach; treeSpacing > 0 && x < s.xMax + reach; x += treeSpacing) {
                float jitter = noise.Value(x * 0.71f, float(i) * 5.0f, 1 << 20);
                float tx = x + jitter * treeSpacing * 0.8f;
                float scale = (1.4f + 1.4f * jitter) * (1.0f + i * 0.9f);
                AddTree(layer.mesh, {tx, ridge.HeightAt(tx) - 0.3f - 0.6f * scale * i, z - 0.5f}, scale, s.palette, jitter);
            }
            const float rockSpacing = s.palette.rockDensity > 0 ? 10.0f / s.palette.rockDensity * (1 + i * 2) : 0;
            for (float x = s.xMin - reach; rockSpacing > 0 && x < s.xMax + reach; x += rockSpacing) {
                float jitter = noise.Value(x * 1.31f, float(i) * 9.0f, 1 << 20);
                float rx = x + jitter * rockSpacing;
                AddRock(layer.mesh, {rx, ridge.HeightAt(rx) - 0.2f, z - 1.2f}, (0.8f + jitter * 1.5f) * (1 + i),
                        s.palette.rock, noise);
            }
        }
        // The two nearest layers wholly in front hide the most of this one.
        const float nearest = layer.mesh.bounds().min.z;
        for (auto c = curtains.rbegin(); c != curtains.rend() && layer.hiddenBehind.size() < 2; ++c)
            if (c->z < nearest) layer.hiddenBehind.push_back(*c);
        curtains.push_back(curtain);
        layers.push_back(std::move(layer));
    }
    return layers;
}

}  // namespace engine
