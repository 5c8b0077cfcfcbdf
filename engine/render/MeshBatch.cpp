#include "engine/render/MeshBatch.h"

#include "engine/render/TextureRegistry.h"

namespace engine {

bool MeshBatch::Accepts(const Mesh& mesh, const Material& material) {
    return material.shading == Shading::Lit && material.color().a >= 1.0f && material.texture == TextureRegistry::White &&
           material.topTexture == TextureRegistry::White && mesh.vertexCount() <= kMaxVerticesPerMesh;
}

void MeshBatch::Clear() {
    // Clearing the vectors keeps their capacity, so refilling them each frame seldom allocates.
    _mesh.vertices.clear();
    _mesh.indices.clear();
    _parts = 0;
}

void MeshBatch::Add(const Mesh& mesh, const glm::mat4& model, const Material& material) {
    mesh.Restore();  // read here every frame: a mesh that was drawn on its own and let its copy go
    const uint32_t base = static_cast<uint32_t>(_mesh.vertices.size());
    // Room for exactly what the batch holds (it keeps its room from frame to frame): growing by
    // doubling would leave up to half of it unused for good.
    _mesh.vertices.reserve(_mesh.vertices.size() + mesh.vertices.size());
    _mesh.indices.reserve(_mesh.indices.size() + mesh.indices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const glm::vec3 tint = glm::clamp(glm::vec3(material.color()), 0.0f, 1.0f);
    const uint8_t specular = static_cast<uint8_t>(glm::clamp(material.specular, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (const MeshVertex& v : mesh.vertices) {
        MeshVertex out;
        out.position = glm::vec3(model * glm::vec4(v.position, 1.0f));
        out.normal = normalMatrix * v.normal;  // the shader normalises
        out.uv = v.uv;
        out.color = glm::u8vec4(glm::vec3(v.color) * tint + 0.5f, specular);
        _mesh.vertices.push_back(out);
    }
    for (uint32_t i : mesh.indices) _mesh.indices.push_back(base + i);
    ++_parts;
    _mesh.MarkChanged();
}

}  // namespace engine
