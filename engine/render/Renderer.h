#pragma once
// Draws the scene each frame as a runtime system: opaque meshes, drop shadows, sky, world quads
// and particles, then the UI on top. Needs a current GL context from Initialize to Shutdown.
// Multisampling is used on hardware drivers only. A software rasteriser (llvmpipe under Xvfb) draws
// straight into the window: a reduced offscreen scene stretched over the window gained it no wall
// time (its threads are not the bottleneck), cost CPU in the stretch and compiled extra shader
// variants in the very first frame. The reduced scale remains as a setting for slower machines.
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/FrameView.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SkyPass.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/UIPass.h"
#include "engine/render/WorldSpritePass.h"

namespace engine {

struct RendererSettings {
    GLDialect dialect = GLDialect::Desktop330;
    bool softwareRasteriser = false;
    int multisamples = 4;  // on hardware; 0 turns multisampling off everywhere
    // Fraction of the window's width and height the 3D scene is drawn at under a software
    // rasteriser (1, the default, draws it at full size); hardware always draws at full size.
    float softwareSceneScale = 1.0f;
    // Frames that would look exactly like the one on screen are not drawn (see FrameSignature).
    bool drawOnlyChanges = true;
};

class Renderer : public RuntimeSystem {
public:
    ~Renderer() override;
    bool Initialize(const RendererSettings& settings);
    void Shutdown();

    void SetDrawableSize(int width, int height);
    void RunPhase(FramePhase) override { Render(); }
    void Render();

    // Whether the last Render drew a new picture; when it did not, the window keeps showing the
    // one before and must not be swapped.
    bool presented() const { return _presented; }
    // The next Render draws even if nothing changed (the window was uncovered or restored).
    void RequestRedraw() { _redrawRequested = true; }
    // Whether frames that would look like the one on screen are skipped (on by default).
    void SetDrawOnlyChanges(bool only) { _settings.drawOnlyChanges = only; }

    // The finished frame (RGBA8, top row first, opaque); call after Render, before the swap.
    // Draws the frame first when Render skipped it.
    bool ReadFrame(ImageData& out);
    // Called with the 3D scene of every frame drawn, before the UI goes on it (a replay made into
    // a clip); an empty function stops it.
    static void SetSceneReader(std::function<void(const ImageData&)> reader);

    const RenderStats& stats() const { return _stats; }
    bool multisampling() const { return _msaaFbo != 0 && _sceneWidth == _width; }
    // The size the 3D scene is drawn at this frame (the window's size unless it is scaled).
    int sceneWidth() const { return _sceneWidth; }
    int sceneHeight() const { return _sceneHeight; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    float SceneScale() const;
    void ResizeTargets();
    void ReleaseTargets();
    void DrawFrame();
    void DrawScene();
    void ReadPixels(ImageData& out) const;

    static constexpr int kMostFramesSkipped = 30;  // half a second at 60 Hz

    RendererSettings _settings;
    bool _initialized = false;
    int _width = 0, _height = 0;
    int _targetWidth = 0, _targetHeight = 0;  // the window size the target was made for
    int _sceneWidth = 0, _sceneHeight = 0;    // and the target's own size
    unsigned _msaaFbo = 0, _msaaColor = 0, _msaaDepth = 0;  // the scene's target, when there is one
    MeshPass _meshes;
    SkyPass _sky;
    SpriteBatch _sprites;
    WorldSpritePass _worldSprites;
    UIPass _ui;
    FrameView _frame;
    RenderStats _stats;
    uint64_t _drawnSignature = 0;
    int _framesSkipped = 0;
    bool _presented = false, _redrawRequested = true;
};

}  // namespace engine
