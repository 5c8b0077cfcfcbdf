#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/platform/GL.h"
#include "engine/render/GpuContext.h"

namespace engine {

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices = other.vertices;
        indices = other.indices;
        // The target keeps its own GL buffers, so the new version is what makes the next draw
        // refill them.
        MarkChanged();
    }
    return *this;
}

Mesh::~Mesh() {
    // Names from an earlier context may have been reused by the current one, so they are dropped
    // without deletion.
    if (_gpu.vao == 0 || !GpuContext::alive() || _gpu.contextGeneration != GpuContext::generation()) return;
    glDeleteVertexArrays(1, &_gpu.vao);
    glDeleteBuffers(1, &_gpu.vbo);
    glDeleteBuffers(1, &_gpu.ibo);
}

const Bounds& Mesh::bounds() const {
    if (_boundsValid) return _bounds;
    // An empty mesh gets a zero-size box at the origin.
    _bounds = Bounds{};
    if (!vertices.empty()) {
        _bounds.min = _bounds.max = vertices.front().position;
        for (const MeshVertex& v : vertices) {
            _bounds.min = glm::min(_bounds.min, v.position);
            _bounds.max = glm::max(_bounds.max, v.position);
        }
    }
    _boundsValid = true;
    return _bounds;
}

void Mesh::KeepOnlyOnGpu(std::function<void(Mesh&)> remake) { _remake = std::move(remake); }

void Mesh::UploadDone() const {
    if (!_remake || _dropped) return;
    bounds();  // kept for culling
    Mesh& self = const_cast<Mesh&>(*this);
    _vertexCount = vertices.size();
    _indexCount = indices.size();
    std::vector<MeshVertex>().swap(self.vertices);
    std::vector<uint32_t>().swap(self.indices);
    _dropped = true;
}

void Mesh::Restore() const {
    if (!_dropped) return;
    Mesh made;
    _remake(made);
    Mesh& self = const_cast<Mesh&>(*this);
    self.vertices = std::move(made.vertices);
    self.indices = std::move(made.indices);
    _dropped = false;
}

void Mesh::Append(const Mesh& part, const glm::mat4& transform, glm::vec4 tint) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale; the transform must be
    // invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices.reserve(vertices.size() + part.vertices.size());
    for (MeshVertex v : part.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        glm::vec4 c = glm::vec4(v.color) * glm::vec4(glm::vec3(tint), 1.0f);
        // Adding 0.5 rounds to the nearest byte. The tint's alpha is ignored, which preserves the
        // top-texture weight.
        v.color = glm::u8vec4(glm::clamp(c + 0.5f, 0.0f, 255.0f));
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + part.indices.size());
    for (uint32_t i : part.indices) indices.push_back(base + i);
    MarkChanged();
}

void Mesh::SetColor(glm::vec3 rgb) {
    glm::u8vec3 c(glm::clamp(rgb, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (MeshVertex& v : vertices) v.color = glm::u8vec4(c, v.color.a);
    MarkChanged();
}

}  // namespace engine
