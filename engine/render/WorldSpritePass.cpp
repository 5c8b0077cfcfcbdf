#include "engine/render/WorldSpritePass.h"

#include "engine/render/DropShadow.h"
#include "engine/platform/GL.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/RenderPose.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/WorldQuadRenderer.h"

namespace engine {

void WorldSpritePass::Draw(SpriteBatch& batch, const FrameView& frame, RenderStats& stats) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended quads must not write depth, or a near one drawn first would cut holes in those
    // behind it. The depth test itself stays as the caller set it.
    glDepthMask(GL_FALSE);
    batch.Begin(frame.viewProjection);

    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);  // shadows lie on the ground without fighting it
    DrawShadows(batch);
    // Without this flush, shadows still pending would be drawn after the offset is off.
    batch.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);

    DrawWorldQuads(batch);
    DrawParticles(batch, frame, false, stats);
    batch.Flush();
    // Adding light gives the same sum in any order, so these particles need no sorting among
    // themselves.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    DrawParticles(batch, frame, true, stats);
    batch.Flush();

    // Depth clears obey this mask too, so leaving it off would stop the next one from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldSpritePass::DrawShadows(SpriteBatch& batch) {
    DropShadow::Patch patch;
    for (DropShadow* shadow : DropShadow::enabledShadows()) {
        // The patch is reused between shadows, so it may only be read after ComputePatch returned
        // true.
        if (!shadow->isActiveAndEnabled() || !shadow->ComputePatch(patch)) continue;
        batch.Add(patch.corners, {0, 0}, {1, 1}, {0.05f, 0.04f, 0.03f, patch.alpha}, 0, shaders::kSpriteShadowBlob);
    }
}

void WorldSpritePass::DrawWorldQuads(SpriteBatch& batch) {
    for (WorldQuadRenderer* r : WorldQuadRenderer::enabledRenderers()) {
        if (!r->isActiveAndEnabled() || r->quads.quads.empty()) continue;
        const glm::mat4 model = RenderPoses::DrawMatrix(r->transform());
        for (const WorldQuad& q : r->quads.quads) {
            glm::vec3 corners[4];
            // The batch has a single matrix for all objects, so corners are brought to world space
            // here; w = 1 lets the translation apply.
            for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(model * glm::vec4(q.corners[i], 1.0f));
            float mode = q.alphaOnlyTexture ? shaders::kSpriteAlphaOnly : shaders::kSpriteTextured;
            batch.Add(corners, q.uvMin, q.uvMax, q.color, q.texture, mode);
        }
    }
}

void WorldSpritePass::DrawParticles(SpriteBatch& batch, const FrameView& frame, bool additive, RenderStats& stats) {
    for (ParticleSystem* system : ParticleSystem::enabledSystems()) {
        const ParticleSettings& s = system->settings;
        // Draw calls this once per blend kind, and each system passes this test in just one of the
        // two, so its particles are counted once.
        if (s.additive != additive || !system->isActiveAndEnabled()) continue;
        for (const Particle& p : system->particles()) {
            float t = glm::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            // This is the reach from the centre, half the quad's side. At age 0.5 of a lifetime of
            // 2, t is 0.25; sizes from 1 to 3 then give 1.5, a quad 3 across.
            float size = glm::mix(s.startSize, s.endSize, t);
            glm::vec4 color = glm::mix(s.startColor, s.endColor, t) * p.tint;
            glm::vec3 r = frame.cameraRight * size, u = frame.cameraUp * size;
            const glm::vec3 corners[4] = {p.position - r + u, p.position + r + u, p.position + r - u, p.position - r - u};
            batch.Add(corners, {0, 0}, {1, 1}, color, 0, shaders::kSpriteSoftDisc);
        }
        stats.particles += system->particleCount();
    }
}

}  // namespace engine
