#pragma once
// Ground of a side-view track: a 2D polyline (x along the track, y up) extruded in depth. The
// front face, toward the camera, is the textured body (soil, rock, snow); the riding surface on
// top and a lip down the front face carry the top texture (grass, ice, sand) with a ragged
// boundary the shader draws from the top texture's alpha.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

struct TerrainStripSettings {
    std::vector<glm::vec2> points;   // the riding surface, left to right
    float frontZ = -1.5f;            // face toward the camera
    float backZ = 3.0f;
    float depthBelow = 12.0f;        // body reaches this far below the lowest point
    float edgeThickness = 0.5f;      // height of the top texture's lip on the front face
    float textureScale = 0.22f;      // texture repeats per metre
};

// Height of the surface polyline at x (clamped to its ends); for drop shadows and probes.
class TerrainProfile {
public:
    TerrainProfile() = default;
    explicit TerrainProfile(std::vector<glm::vec2> points);
    bool empty() const { return _points.empty(); }
    float HeightAt(float x) const;
    // Unit normal of the surface at x, in the xy plane.
    glm::vec2 NormalAt(float x) const;

private:
    std::vector<glm::vec2> _points;  // sorted by x
};

// The strip in three parts, so that each is drawn with only the textures it shows: the body
// (body texture), the lip down the front face where the two meet (both), and the riding surface
// (top texture). Under a software rasteriser every texture fetch counts.
struct TerrainMeshes {
    Mesh body, edge, surface;
};

class TerrainStrip {
public:
    // Fewer than two points give empty meshes and a logged error.
    static TerrainMeshes BuildParts(const TerrainStripSettings& settings);
    // All three parts in one mesh.
    static Mesh Build(const TerrainStripSettings& settings);
};

}  // namespace engine
