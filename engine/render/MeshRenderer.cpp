#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<MeshRenderer*>& Renderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& MeshRenderer::material() {
    if (!_material) {
        _material = std::make_shared<Material>();
        _ownsMaterial = true;
    } else if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
        _ownsMaterial = true;
    }
    return *_material;
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return Renderers(); }

void MeshRenderer::OnEnable() {
    if (std::find(Renderers().begin(), Renderers().end(), this) == Renderers().end()) Renderers().push_back(this);
}

void MeshRenderer::OnDisable() { std::erase(Renderers(), this); }

}  // namespace engine
