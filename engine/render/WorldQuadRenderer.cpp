/*
 * Keeps a process-wide registry of renderers: OnEnable adds the component, OnDisable removes it,
 * and enabledRenderers exposes the live list for a drawing pass to walk.
 */
#include "engine/render/WorldQuadRenderer.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {
namespace {
ComponentRegistry<WorldQuadRenderer>& Registry() {
    static ComponentRegistry<WorldQuadRenderer> renderers;
    return renderers;
}
}  // namespace

const std::vector<WorldQuadRenderer*>& WorldQuadRenderer::enabledRenderers() { return Registry().Live(); }
void WorldQuadRenderer::OnEnable() { Registry().Add(this); }
void WorldQuadRenderer::OnDisable() { Registry().Remove(this); }

}  // namespace engine
