/*
 * Keeps the scene-wide look in one function-local static, built on first use and shared by all the
 * accessors. A null sky is swapped for the default, and the renderer relies on that when it
 * dereferences skybox() unchecked.
 */
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {
struct State {
    std::shared_ptr<Material> sky;
    DirectionalLight light;
    AmbientLight ambient;
    Fog fog;
};
std::shared_ptr<Material> DefaultSky() {
    return Material::Sky("Default Sky", {0.22f, 0.48f, 0.88f}, {0.78f, 0.88f, 0.96f}, {0.6f, 0.7f, 0.78f});
}
State& Get() {
    static State state{DefaultSky(), {}, {}, {}};
    return state;
}
}  // namespace

void RenderSettings::SetSkybox(std::shared_ptr<Material> sky) { Get().sky = sky ? std::move(sky) : DefaultSky(); }
const std::shared_ptr<Material>& RenderSettings::skybox() { return Get().sky; }
DirectionalLight& RenderSettings::light() { return Get().light; }
AmbientLight& RenderSettings::ambient() { return Get().ambient; }
Fog& RenderSettings::fog() { return Get().fog; }
// Assigns into the same object, so references handed out earlier by light() or fog() stay valid.
void RenderSettings::Reset() { Get() = State{DefaultSky(), {}, {}, {}}; }

}  // namespace engine
