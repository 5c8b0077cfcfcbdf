#pragma once
// Dynamic batching: small, untextured, lit meshes (a bike and its rider are forty of them) are
// moved into world space on the CPU each frame and drawn as one mesh. A software rasteriser pays
// far more per draw call than for a few thousand extra vertex transforms. The material's colour
// is folded into the vertex colour and its specular amount into the vertex alpha.
#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBatch {
public:
    static constexpr size_t kMaxVerticesPerMesh = 2048;
    static bool Accepts(const Mesh& mesh, const Material& material);

    void Clear();
    void Add(const Mesh& mesh, const glm::mat4& model, const Material& material);
    bool empty() const { return _mesh.indices.empty(); }
    int parts() const { return _parts; }
    // The merged mesh, in world space; its version changes whenever it was rebuilt.
    const Mesh& mesh() const { return _mesh; }

private:
    Mesh _mesh;
    int _parts = 0;
};

}  // namespace engine
