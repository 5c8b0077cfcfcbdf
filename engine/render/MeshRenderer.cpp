/*
 * Tracks enabled renderers in one shared registry and gives a renderer a private material copy
 * when it is first asked for one to change.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {
namespace {
ComponentRegistry<MeshRenderer>& Renderers() {
    static ComponentRegistry<MeshRenderer> renderers;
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
        // Later calls return the same copy until SetSharedMaterial clears the flag, after which
        // the next call copies again.
        _ownsMaterial = true;
    } else if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
        _ownsMaterial = true;
    }
    return *_material;
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return Renderers().Live(); }

void MeshRenderer::OnEnable() { Renderers().Add(this); }
void MeshRenderer::OnDisable() { Renderers().Remove(this); }

}  // namespace engine
