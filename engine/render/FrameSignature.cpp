#include "engine/render/FrameSignature.h"

#include <cstring>

#include "engine/core/RenderPose.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/WorldQuadRenderer.h"

namespace engine {
namespace {

// FNV-1a over the bytes of plain values; fields are fed one by one so struct padding never counts.
class Hasher {
public:
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) _hash = (_hash ^ b) * 1099511628211ull;
    }
    uint64_t value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

void AddMaterial(Hasher& h, const Material& m) {
    h.Add(m.color());
    h.Add(m.shading);
    h.Add(m.texture);
    h.Add(m.topTexture);
    h.Add(m.specular);
}

void AddSceneLook(Hasher& h) {
    const Material& sky = *RenderSettings::skybox();
    h.Add(sky.skyTop);
    h.Add(sky.skyHorizon);
    h.Add(sky.skyBottom);
    const DirectionalLight& light = RenderSettings::light();
    h.Add(light.direction);
    h.Add(light.color);
    h.Add(light.intensity);
    h.Add(RenderSettings::ambient().sky);
    h.Add(RenderSettings::ambient().ground);
    h.Add(RenderSettings::fog().start);
    h.Add(RenderSettings::fog().end);
    h.Add(RenderSettings::fog().maxAmount);
}

void AddMeshes(Hasher& h) {
    for (MeshRenderer* r : MeshRenderer::enabledRenderers()) {
        if (!r->isActiveAndEnabled() || !r->mesh() || !r->sharedMaterial()) continue;
        h.Add(r->mesh());
        h.Add(r->mesh()->version());
        h.Add(RenderPoses::DrawMatrix(r->transform()));
        AddMaterial(h, *r->sharedMaterial());
    }
}

void AddWorldSprites(Hasher& h) {
    DropShadow::Patch patch;
    for (DropShadow* shadow : DropShadow::enabledShadows())
        if (shadow->isActiveAndEnabled() && shadow->ComputePatch(patch)) {
            for (const glm::vec3& c : patch.corners) h.Add(c);
            h.Add(patch.alpha);
        }
    for (WorldQuadRenderer* r : WorldQuadRenderer::enabledRenderers()) {
        if (!r->isActiveAndEnabled()) continue;
        h.Add(RenderPoses::DrawMatrix(r->transform()));
        for (const WorldQuad& q : r->quads.quads) {
            for (const glm::vec3& c : q.corners) h.Add(c);
            h.Add(q.uvMin);
            h.Add(q.uvMax);
            h.Add(q.color);
            h.Add(q.texture);
            h.Add(q.alphaOnlyTexture);
        }
    }
}

bool ParticlesAlive() {
    for (ParticleSystem* system : ParticleSystem::enabledSystems())
        if (system->isActiveAndEnabled() && system->particleCount() > 0) return true;
    return false;
}

void AddUI(Hasher& h, const std::vector<UIDrawList>& lists) {
    for (const UIDrawList& list : lists) {
        h.Add(list.quads.size());
        for (const UIQuad& q : list.quads) {
            for (int i = 0; i < 4; ++i) {
                h.Add(q.corners[i]);
                h.Add(q.UV(i));
            }
            h.Add(q.color);
            h.Add(q.texture);
            h.Add(q.greyscale);
            h.Add(q.alphaOnlyTexture);
        }
        for (const UIDrawList::ClipRange& clip : list.clips) {
            h.Add(clip.first);
            h.Add(clip.count);
            h.Add(clip.rect.min);
            h.Add(clip.rect.max);
        }
    }
}

}  // namespace

uint64_t FrameSignature::Of(int width, int height, const std::vector<UIDrawList>& uiLists) {
    static uint64_t everChanging = 0;
    Hasher h;
    h.Add(width);
    h.Add(height);
    h.Add(TextureRegistry::changeCount());
    if (ParticlesAlive()) h.Add(++everChanging);
    AddSceneLook(h);  // the clear colour comes from the sky even without a camera
    if (Camera* camera = Camera::main()) {
        h.Add(camera->ViewMatrix());
        h.Add(camera->ProjectionMatrix(float(width) / float(height)));
        AddMeshes(h);
        AddWorldSprites(h);
    }
    AddUI(h, uiLists);
    return h.value();
}

}  // namespace engine
