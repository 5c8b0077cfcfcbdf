#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSignature.h"
#include "engine/platform/GL.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

Renderer::~Renderer() { Shutdown(); }

bool Renderer::Initialize(const RendererSettings& settings) {
    _settings = settings;
    // Comes before the shaders are built, because the failure path below calls Shutdown, which
    // returns at once unless GpuContext::alive() is true.
    GpuContext::Created();
    if (!_meshes.Initialize(settings.dialect) || !_sky.Initialize(settings.dialect) ||
        !_sprites.Initialize(settings.dialect)) {
        Log::Error("Renderer: the shaders did not build; nothing can be drawn");
        Shutdown();
        return false;
    }
    _initialized = true;
    return true;
}

void Renderer::Shutdown() {
    // The destructor comes here again after an explicit Shutdown; the check keeps GL deletes from
    // running without a context.
    if (!GpuContext::alive()) return;
    ReleaseTargets();
    _meshes.Release();
    _sky.Release();
    _sprites.Release();
    TextureRegistry::ForgetGpuObjects();
    GpuContext::Destroying();
    _initialized = false;
}

void Renderer::SetDrawableSize(int width, int height) {
    // Negative sizes become 0, which Render and ReadFrame treat as nothing to draw.
    _width = std::max(width, 0);
    _height = std::max(height, 0);
}

void Renderer::ReleaseTargets() {
    if (_msaaFbo) glDeleteFramebuffers(1, &_msaaFbo);
    if (_msaaColor) glDeleteRenderbuffers(1, &_msaaColor);
    if (_msaaDepth) glDeleteRenderbuffers(1, &_msaaDepth);
    _msaaFbo = _msaaColor = _msaaDepth = 0;
    _targetWidth = _targetHeight = 0;
}

// The software scale is held to a usable range: a setting of 0.1 gives 0.25, and 2 gives 1.
float Renderer::SceneScale() const {
    if (!_settings.softwareRasteriser) return 1.0f;
    return std::clamp(_settings.softwareSceneScale, 0.25f, 1.0f);
}

// Chooses between the window and an offscreen target, and sets the scene size to match. A 1280x720
// window at scale 0.75 gets a 960x540 target. The target is rebuilt only when the window size
// differs from the one it was made for, so a change of scale or sample count alone would not be
// noticed here.
void Renderer::ResizeTargets() {
    const float scale = SceneScale();
    const int samples = _settings.softwareRasteriser ? 0 : _settings.multisamples;
    const bool wantTarget = scale < 1.0f || samples > 1;
    // Start from the window's size, which is right for the paths that return without a target.
    _sceneWidth = _width;
    _sceneHeight = _height;
    if (!wantTarget) {
        if (_msaaFbo) ReleaseTargets();
        return;
    }
    // At least one pixel each way: a 1-pixel side at scale 0.25 would round to 0.
    const int width = std::max(1, static_cast<int>(std::lround(_width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(_height * scale)));
    if (_msaaFbo && _targetWidth == _width && _targetHeight == _height) {
        _sceneWidth = width;
        _sceneHeight = height;
        return;
    }
    ReleaseTargets();
    int useSamples = 0;
    if (samples > 1) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        useSamples = std::min(samples, static_cast<int>(maxSamples));
        // At full size with fewer than two samples, a target would only add a copy, so the scene
        // goes to the window.
        if (useSamples < 2 && scale >= 1.0f) return;
        if (useSamples < 2) useSamples = 0;
    }
    glGenFramebuffers(1, &_msaaFbo);
    glGenRenderbuffers(1, &_msaaColor);
    glGenRenderbuffers(1, &_msaaDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, useSamples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaDepth);
    // Same sample count and size as the colour buffer; with differing sample counts the
    // framebuffer would be incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, useSamples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msaaDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: the scene's offscreen target is unavailable; drawing straight to the window");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ReleaseTargets();
        // With both settings neutral, wantTarget is false from the next frame on, so the failed
        // target is neither retried nor logged every frame.
        _settings.multisamples = 0;
        _settings.softwareSceneScale = 1.0f;
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Recorded only once the target is complete, since these are what the reuse test above
    // compares.
    _targetWidth = _width;
    _targetHeight = _height;
    _sceneWidth = width;
    _sceneHeight = height;
}

namespace {
std::function<void(const ImageData&)>& SceneReader() {
    static std::function<void(const ImageData&)> reader;
    return reader;
}
}  // namespace

void Renderer::Render() {
    _presented = false;
    if (!_initialized || _width <= 0 || _height <= 0) return;
    _ui.Collect(_width, _height);
    const uint64_t signature = FrameSignature::Of(_width, _height, _ui.lists());
    // A still screen is shown again as it stands. Every so often it is drawn anyway, so nothing
    // the fingerprint might miss can stay stale for long.
    if (_settings.drawOnlyChanges && signature == _drawnSignature && !_redrawRequested &&
        ++_framesSkipped < kMostFramesSkipped)
        return;
    _drawnSignature = signature;
    _redrawRequested = false;
    _framesSkipped = 0;
    DrawFrame();
}

void Renderer::DrawFrame() {
    _presented = true;
    _stats = RenderStats{};
    _sprites.ResetCounters();
    ResizeTargets();
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo);
    glViewport(0, 0, _sceneWidth, _sceneHeight);
    DrawScene();
    if (_msaaFbo) {
        // A multisampled target resolves pixel for pixel; a scaled one is stretched, filtered.
        const bool scaled = _sceneWidth != _width || _sceneHeight != _height;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _sceneWidth, _sceneHeight, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                          scaled ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _width, _height);
    }
    if (SceneReader()) {
        ImageData scene;
        ReadPixels(scene);
        SceneReader()(scene);
    }
    // The UI is flat and axis-aligned: it needs no multisampling, so it goes on after the resolve.
    _ui.Draw(_sprites, _width, _height, _stats);
    _stats.drawCalls += _sprites.drawCalls();
}

void Renderer::DrawScene() {
    const glm::vec3 horizon = RenderSettings::skybox()->skyHorizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    // glClear obeys the depth mask; with writes off, last frame's depth would survive the clear.
    glDepthMask(GL_TRUE);
    Camera* camera = Camera::main();
    // With a camera the sky covers every pixel the scene leaves, so a software rasteriser can
    // skip writing the colour buffer twice; GPUs prefer the full clear.
    const bool skyCoversAll = camera && _settings.softwareRasteriser;
    glClear(skyCoversAll ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;

    _frame.width = _sceneWidth;
    _frame.height = _sceneHeight;
    // The aspect ratio comes from the window, not the scene size, whose rounding would distort it
    // slightly: 1366x768 at 0.75 becomes 1025x576, a ratio of 1.7795 instead of 1.7786.
    _frame.SetCamera(camera->ViewMatrix(), camera->ProjectionMatrix(float(_width) / float(_height)));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our triangles wind counter-clockwise about their outward normal in world coordinates; the
    // left-handed view turns that into clockwise on screen.
    glFrontFace(GL_CW);
    _meshes.Draw(_frame, _stats);
    // The sky's strip winds counter-clockwise on screen, which counts as back-facing under the
    // state above and would be culled.
    glDisable(GL_CULL_FACE);
    _sky.Draw(_frame, _stats);
    _worldSprites.Draw(_sprites, _frame, _stats);
    glDisable(GL_DEPTH_TEST);
}

bool Renderer::ReadFrame(ImageData& out) {
    if (!_initialized || _width <= 0 || _height <= 0) return false;
    if (!_presented) DrawFrame();  // a skipped frame leaves nothing defined to read
    ReadPixels(out);
    return true;
}

void Renderer::ReadPixels(ImageData& out) const {
    out.width = _width;
    out.height = _height;
    out.channels = 4;
    out.pixels.assign(size_t(_width) * _height * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL's rows run bottom-up; images run top-down.
    const size_t row = size_t(_width) * 4;
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < _height / 2; ++y) {
        uint8_t* a = &out.pixels[y * row];
        uint8_t* b = &out.pixels[(_height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
}

void Renderer::SetSceneReader(std::function<void(const ImageData&)> reader) { SceneReader() = std::move(reader); }

}  // namespace engine
