#pragma once
// Draws a mesh with a material at its object's pose (interpolated for physics bodies).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Curtain.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    // The shared material, as assigned.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: copied from the shared one on first use, so changes made
    // through it (a checkpoint turning green) touch no other renderer.
    Material& material();

    // Nearer opaque surfaces this mesh lies wholly behind (at most two are used): what they hide
    // of it is not drawn at all. Whoever sets them keeps those surfaces drawn while this one is.
    const std::vector<Curtain>& hiddenBehind() const { return _hiddenBehind; }
    void SetHiddenBehind(std::vector<Curtain> curtains) { _hiddenBehind = std::move(curtains); }

    static const std::vector<MeshRenderer*>& enabledRenderers();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    std::vector<Curtain> _hiddenBehind;
};

}  // namespace engine
