#pragma once
// Triangle geometry kept on the CPU and uploaded to the GPU once, on first draw, and again only
// after MarkChanged(). Vertex colour multiplies the material; its alpha is the weight of the
// material's top texture (terrain: 0 in the soil body, 1 on the grass edge), not transparency.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255, 255, 255, 0};
};

struct Bounds {
    glm::vec3 min{0.0f}, max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    float radius() const { return glm::length(max - min) * 0.5f; }
};

// GL names of an uploaded mesh; owned by the Mesh, made by the renderer.
struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    uint64_t uploadedVersion = 0;
    uint64_t contextGeneration = 0;
    unsigned vertexCapacity = 0, indexCapacity = 0;
};

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh& other) : vertices(other.vertices), indices(other.indices) {}
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside

    // Call after editing vertices or indices so the next draw uploads them again.
    void MarkChanged() { ++_version; _boundsValid = false; }
    uint64_t version() const { return _version; }
    const Bounds& bounds() const;
    size_t triangleCount() const { return indices.size() / 3; }

    // Appends `part` moved by `transform`, with its vertex colours multiplied by `tint`.
    void Append(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f), glm::vec4 tint = glm::vec4(1.0f));
    // Sets the rgb of every vertex colour, keeping the top-texture weight.
    void SetColor(glm::vec3 rgb);

    GpuMesh& gpu() const { return _gpu; }

private:
    uint64_t _version = 1;
    mutable Bounds _bounds;
    mutable bool _boundsValid = false;
    mutable GpuMesh _gpu;
};

}  // namespace engine
