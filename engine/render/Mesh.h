#pragma once
// Triangle geometry kept on the CPU and uploaded to the GPU once, on first draw, and again only
// after MarkChanged(). A mesh that nothing on the CPU reads once it is drawn may keep its geometry
// in GL alone (KeepOnlyOnGpu): the CPU copy goes after the upload and is made again from its
// source for a new GL context or a caller of Restore(). Vertex colour multiplies the material; its alpha is the weight of the
// material's top texture (terrain: 0 in the soil body, 1 on the grass edge), not transparency.
#include <cstdint>
#include <functional>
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
    Mesh(Mesh&& other) noexcept : vertices(std::move(other.vertices)), indices(std::move(other.indices)) {}
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside

    // Call after editing vertices or indices so the next draw uploads them again.
    void MarkChanged() { ++_version; _boundsValid = false; }
    uint64_t version() const { return _version; }
    const Bounds& bounds() const;
    size_t vertexCount() const { return _dropped ? _vertexCount : vertices.size(); }
    size_t indexCount() const { return _dropped ? _indexCount : indices.size(); }
    size_t triangleCount() const { return indexCount() / 3; }

    // Lets the CPU copy go once it is uploaded; `remake` fills an empty mesh with the same
    // vertices and indices again. For geometry that is not edited after this call (copies of the
    // mesh keep their own CPU copy and do not inherit this).
    void KeepOnlyOnGpu(std::function<void(Mesh&)> remake);
    // Called by the renderer once the geometry is in GL: drops the CPU copy if the mesh asked to.
    void UploadDone() const;
    // Makes the CPU copy again if it was let go (before reading vertices or indices).
    void Restore() const;
    bool cpuCopyDropped() const { return _dropped; }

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
    // Set only through KeepOnlyOnGpu, a non-const call, so the object that drops its copy is
    // never one made const.
    std::function<void(Mesh&)> _remake;
    mutable bool _dropped = false;
    mutable size_t _vertexCount = 0, _indexCount = 0;
};

}  // namespace engine
