#include "engine/render/SkyPass.h"

#include "engine/platform/GL.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"

namespace engine {
namespace {
constexpr int kBands = 24;  // enough that the per-vertex gradient shows no steps
}  // namespace

bool SkyPass::Initialize(GLDialect dialect) {
    if (!_program.Build("sky", dialect, shaders::kSkyVertex, shaders::kSkyFragment)) return false;
    glGenVertexArrays(1, &_vao);  // core profiles draw nothing without one bound
    return true;
}

void SkyPass::Release() {
    _program.Release();
    if (_vao) glDeleteVertexArrays(1, &_vao);
    _vao = 0;
}

void SkyPass::Draw(const FrameView& frame, RenderStats& stats) {
    const Material& sky = *RenderSettings::skybox();
    _program.Use();
    _program.Set("uInverseViewProjection", glm::inverse(frame.viewProjection));
    _program.Set("uCameraPosition", frame.cameraPosition);
    _program.Set("uTop", sky.skyTop);
    _program.Set("uHorizon", sky.skyHorizon);
    _program.Set("uBottom", sky.skyBottom);
    _program.Set("uGlowColor", RenderSettings::light().color);
    _program.Set("uBands", float(kBands));
    // The strip lies at depth 1.0, the same as the cleared buffer, so GL_LESS would reject all of
    // it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_vao);
    // Each band edge has a left and a right vertex: 24 bands have 25 edges, so 50 vertices.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, (kBands + 1) * 2);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    ++stats.drawCalls;
}

}  // namespace engine
