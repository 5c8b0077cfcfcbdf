#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/platform/GL.h"
#include "engine/render/GpuContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/RenderPose.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

bool MeshPass::Initialize(GLDialect dialect) {
    // OpenGL ES 3.0 has no clip distances: there, curtains cut nothing.
    _clipDefine = dialect == GLDialect::ES300 ? "" : "#define CLIP_PLANES\n";
    if (!_plain.Build("lit", dialect, shaders::kLitVertex, shaders::kLitFragment, _clipDefine)) return false;
    if (!_textured.Build("lit textured", dialect, shaders::kLitVertex, shaders::kLitFragment,
                         _clipDefine + "#define TEXTURED\n"))
        return false;
    if (!_single.Build("lit one texture", dialect, shaders::kLitVertex, shaders::kLitFragment,
                       _clipDefine + "#define TEXTURED\n#define SINGLE_TEXTURE\n"))
        return false;
    for (ShaderProgram* p : {&_textured, &_single}) {
        p->Use();
        p->Set("uBody", 0);
        p->Set("uTop", 1);
    }
    return true;
}

void MeshPass::Release() {
    _plain.Release();
    _textured.Release();
    _single.Release();
}

// Uniform values belong to one program, so Draw calls this for each variant. It leaves the given
// program in use.
void MeshPass::SetFrameUniforms(ShaderProgram& program, const FrameView& frame) {
    const DirectionalLight& light = RenderSettings::light();
    const AmbientLight& ambient = RenderSettings::ambient();
    const Fog& fog = RenderSettings::fog();
    program.Use();
    program.Set("uViewProjection", frame.viewProjection);
    program.Set("uLightDirection", glm::normalize(light.direction));
    program.Set("uLightColor", light.color * light.intensity);
    program.Set("uAmbientSky", ambient.sky);
    program.Set("uAmbientGround", ambient.ground);
    program.Set("uCameraPosition", frame.cameraPosition);
    // Using the horizon colour lets distant meshes fade into the sky.
    program.Set("uFogColor", RenderSettings::skybox()->skyHorizon);
    // The fog end is kept at least 0.01 beyond the start so that the range cannot be zero or
    // negative.
    program.Set("uFog", glm::vec3(fog.start, std::max(fog.end, fog.start + 0.01f), fog.maxAmount));
}

void MeshPass::EnsureUploaded(const Mesh& mesh) {
    GpuMesh& gpu = mesh.gpu();
    if (gpu.vao != 0 && gpu.contextGeneration == GpuContext::generation() && gpu.uploadedVersion == mesh.version())
        return;
    mesh.Restore();  // a new context needs the geometry again
    if (gpu.vao == 0 || gpu.contextGeneration != GpuContext::generation()) {
        gpu = GpuMesh{};
        gpu.contextGeneration = GpuContext::generation();
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(MeshVertex, color));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    } else {
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    }
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(MeshVertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(), GL_STATIC_DRAW);
    gpu.uploadedVersion = mesh.version();
    mesh.UploadDone();
}

void MeshPass::DrawBatch(RenderStats& stats) {
    if (_batch.empty()) return;
    const Mesh& mesh = _batch.mesh();
    _plain.Use();
    _plain.Set("uModel", glm::mat4(1.0f));
    _plain.Set("uNormalMatrix", glm::mat3(1.0f));
    _plain.Set("uColor", glm::vec4(1.0f));
    _plain.Set("uLit", 1.0f);
    _plain.Set("uSpecularFromVertex", 1.0f);
    EnsureUploaded(mesh);
    glBindVertexArray(mesh.gpu().vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.meshesDrawn += _batch.parts();
    stats.triangles += static_cast<long>(mesh.triangleCount());
}

void MeshPass::Draw(const FrameView& frame, RenderStats& stats) {
    _items.clear();
    _translucent.clear();
    _batch.Clear();
    for (MeshRenderer* r : MeshRenderer::enabledRenderers()) {
        if (!r->isActiveAndEnabled() || !r->mesh() || r->mesh()->indexCount() == 0 || !r->sharedMaterial()) continue;
        if (r->sharedMaterial()->shading == Shading::Sky) continue;
        glm::mat4 model = RenderPoses::DrawMatrix(r->transform());
        const Bounds& b = r->mesh()->bounds();
        glm::vec3 centre = glm::vec3(model * glm::vec4(b.center(), 1.0f));
        float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
        if (!frame.SphereVisible(centre, b.radius() * scale)) {
            ++stats.meshesCulled;
            continue;
        }
        if (MeshBatch::Accepts(*r->mesh(), *r->sharedMaterial())) {
            _batch.Add(*r->mesh(), model, *r->sharedMaterial());
            continue;
        }
        float depth = (frame.view * glm::vec4(centre, 1.0f)).z;  // left-handed: +z is ahead
        (r->sharedMaterial()->color().a < 1.0f ? _translucent : _items).push_back({r, model, depth});
    }
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    // See-through surfaces (a ghost) over everything opaque, far to near, without hiding each other.
    std::sort(_translucent.begin(), _translucent.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    SetFrameUniforms(_plain, frame);
    SetFrameUniforms(_textured, frame);
    SetFrameUniforms(_single, frame);
    for (ShaderProgram* program : {&_plain, &_textured, &_single}) {
        program->Use();
        program->Set("uAlpha", 1.0f);
    }
    if (!_clipDefine.empty()) {
        glEnable(GL_CLIP_DISTANCE0);
        glEnable(GL_CLIP_DISTANCE1);
    }
    _plain.Use();
    ApplyCurtains(_plain, nullptr, frame);
    // The batch holds the small moving things up front (the bike): drawn first, it hides most of
    // what lies behind it before that is shaded.
    DrawBatch(stats);
    DrawItems(_items, frame, stats);
    if (!_translucent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        DrawItems(_translucent, frame, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        for (ShaderProgram* program : {&_plain, &_textured, &_single}) {
            program->Use();
            program->Set("uAlpha", 1.0f);
        }
    }
    if (!_clipDefine.empty()) {
        glDisable(GL_CLIP_DISTANCE0);
        glDisable(GL_CLIP_DISTANCE1);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void MeshPass::ApplyCurtains(ShaderProgram& program, const MeshRenderer* renderer, const FrameView& frame) {
    if (_clipDefine.empty()) return;
    const glm::vec4 keepAll(0.0f, 0.0f, 0.0f, 1.0f);
    glm::vec4 planes[2] = {keepAll, keepAll};
    int count = 0;
    if (renderer)
        for (const Curtain& curtain : renderer->hiddenBehind())
            if (count < 2 && curtain.ClipPlane(frame, planes[count])) ++count;
    // Drivers may clip by what the shader writes whether or not the distance is enabled, so a
    // program's planes go back to keeping everything once the cut meshes are drawn.
    bool& cutting = _cutting[&program == &_plain ? 0 : &program == &_textured ? 1 : 2];
    if (count == 0 && !cutting) return;
    program.Set("uClipPlanes[0]", planes[0]);
    program.Set("uClipPlanes[1]", planes[1]);
    cutting = count > 0;
}

void MeshPass::DrawItems(const std::vector<Item>& items, const FrameView& frame, RenderStats& stats) {
    ShaderProgram* current = nullptr;
    TextureId boundBody = ~0u, boundTop = ~0u;
    for (const Item& item : items) {
        const Material& m = *item.renderer->sharedMaterial();
        const Mesh& mesh = *item.renderer->mesh();
        const bool textured = m.texture != TextureRegistry::White || m.topTexture != TextureRegistry::White;
        const bool both = m.texture != TextureRegistry::White && m.topTexture != TextureRegistry::White;
        ShaderProgram& program = both ? _textured : textured ? _single : _plain;
        if (&program != current) {
            program.Use();
            current = &program;
        }
        // One-texture materials may name either slot; it is sampled as the body.
        const TextureId body = m.texture != TextureRegistry::White ? m.texture : m.topTexture;
        if (textured && body != boundBody) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureRegistry::GLHandle(body));
            boundBody = body;
        }
        if (both && m.topTexture != boundTop) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, TextureRegistry::GLHandle(m.topTexture));
            boundTop = m.topTexture;
        }
        program.Set("uModel", item.model);
        program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        program.Set("uColor", m.color());
        program.Set("uAlpha", std::min(m.color().a, 1.0f));
        program.Set("uLit", m.shading == Shading::Lit ? 1.0f : 0.0f);
        program.Set("uSpecular", m.specular);
        program.Set("uSpecularFromVertex", 0.0f);
        ApplyCurtains(program, item.renderer, frame);
        EnsureUploaded(mesh);
        glBindVertexArray(mesh.gpu().vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.meshesDrawn;
        stats.triangles += static_cast<long>(mesh.triangleCount());
    }
}

}  // namespace engine
