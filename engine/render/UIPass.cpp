#include "engine/render/UIPass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/GL.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/UIDrawListProvider.h"

namespace engine {
namespace {

// The order of the tests matters: an alpha-only texture wins over the greyscale flag, and the flat
// modes apply only to the white texture.
float ModeOf(const UIQuad& q) {
    if (q.alphaOnlyTexture) return shaders::kSpriteAlphaOnly;
    if (q.texture == TextureRegistry::White) return q.greyscale ? shaders::kSpriteFlatGreyscale : shaders::kSpriteFlat;
    if (q.greyscale) return shaders::kSpriteGreyscale;
    return shaders::kSpriteTextured;
}

// The clip range covering quad `index`, or nullptr.
const UIDrawList::ClipRange* ClipFor(const UIDrawList& list, size_t index) {
    // Ranges are half open, so first 4 and count 3 cover quads 4, 5 and 6. Where ranges overlap,
    // the earliest in the list wins.
    for (const auto& c : list.clips)
        if (index >= c.first && index < c.first + c.count) return &c;
    return nullptr;
}

void ApplyScissor(const UIDrawList::ClipRange* clip, int height) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    int x = static_cast<int>(std::floor(clip->rect.min.x));
    // GL measures from the bottom edge, so y is flipped, and rounding goes outward to keep partly
    // covered pixels. With height 100 and a clip from y 10.5 to 20.2, y is 79 and h is 11.
    int y = static_cast<int>(std::floor(height - clip->rect.max.y));
    // An inverted rectangle becomes an empty one, as glScissor rejects negative sizes.
    int w = std::max(0, static_cast<int>(std::ceil(clip->rect.max.x)) - x);
    int h = std::max(0, static_cast<int>(std::ceil(height - clip->rect.min.y)) - y);
    glScissor(x, y, w, h);
}

}  // namespace

void UIPass::Collect(int width, int height) {
    const auto& providers = UIDrawListProviders::InOrder();
    _lists.resize(providers.size());
    for (size_t i = 0; i < providers.size(); ++i) {
        _lists[i].Clear();
        providers[i]->BuildUIDrawList(_lists[i], width, height);
    }
}

void UIPass::Draw(SpriteBatch& batch, int width, int height, RenderStats& stats) {
    for (const UIDrawList& list : _lists) {
        stats.uiQuads += static_cast<int>(list.quads.size());
        DrawList(batch, list, width, height);
    }
}

void UIPass::DrawList(SpriteBatch& batch, const UIDrawList& list, int width, int height) {
    if (list.quads.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Canvas pixels: origin top-left, y down.
    batch.Begin(glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f));
    const UIDrawList::ClipRange* current = nullptr;
    ApplyScissor(nullptr, height);
    for (size_t i = 0; i < list.quads.size(); ++i) {
        const UIDrawList::ClipRange* clip = list.clips.empty() ? nullptr : ClipFor(list, i);
        if (clip != current) {
            // Quads already collected belong to the previous clip and must be drawn before the
            // scissor moves.
            batch.Flush();
            ApplyScissor(clip, height);
            current = clip;
        }
        const UIQuad& q = list.quads[i];
        const glm::vec3 corners[4] = {glm::vec3(q.corners[0], 0), glm::vec3(q.corners[1], 0),
                                      glm::vec3(q.corners[2], 0), glm::vec3(q.corners[3], 0)};
        const glm::vec2 uvs[4] = {q.UV(0), q.UV(1), q.UV(2), q.UV(3)};
        batch.Add(corners, uvs, q.color, q.texture, ModeOf(q));
    }
    // The last quads still need the scissor and blending that are switched off next. Depth testing
    // and culling stay off afterwards.
    batch.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace engine
