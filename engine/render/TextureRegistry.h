#pragma once
// Every texture the engine draws with is created here and named by a TextureId. The registry
// keeps the CPU copy of each image and uploads it to the GPU lazily, the first time a renderer
// binds it with a GL context current, so it works the same in headless runs (tests, the sim).
// A texture made with a way to draw it again keeps no CPU copy once uploaded: the pixels are
// drawn again only if asked for or if a new GL context needs them.
// Id 0 is always a plain white 1x1 texture.
#include <cstdint>
#include <functional>

#include "engine/render/UIDrawList.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

struct TextureSettings {
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;   // for textures seen at many distances (terrain)
    bool smooth = true;     // linear filtering; false for pixel-exact sampling
};

class TextureRegistry {
public:
    static constexpr TextureId White = 0;

    // Image data must be RGBA8 (channels 4), RGB8 (3) or R8 (1) with width*height*channels
    // bytes; anything else is logged and replaced by a visible checker fallback.
    static TextureId Create(const ImageData& image, const TextureSettings& settings = {});
    // `draw` makes the image (now, and again whenever the pixels are wanted after an upload
    // dropped them); it must make the same image every time.
    static TextureId Create(std::function<ImageData()> draw, const TextureSettings& settings = {});
    // The same with the first drawing already made.
    static TextureId Create(ImageData first, std::function<ImageData()> draw, const TextureSettings& settings = {});
    // Replaces the pixels (the size may change). Unknown ids and id 0 are logged and ignored.
    static void Update(TextureId id, const ImageData& image);
    static void Destroy(TextureId id);

    static bool Exists(TextureId id);
    // The CPU copy (drawn again if an upload dropped it), or nullptr for an unknown id.
    static const ImageData* Image(TextureId id);
    // Whether the pixels are in memory now (false once a drawable texture is uploaded).
    static bool HoldsPixels(TextureId id);
    // The CPU copy to change in place, keeping its size and channels (a glyph page being filled);
    // the next bind uploads it again, and the copy is kept from then on. Nullptr for white and
    // unknown ids.
    static ImageData* EditImage(TextureId id);
    static int liveCount();  // textures besides white
    // Goes up whenever a texture is made, changed or dropped: a frame drawn before and after the
    // same count shows the same pictures.
    static uint64_t changeCount();

    // Renderer's side. Returns the GL texture name for `id`, uploading it first if it is new or
    // changed; unknown ids give white. Needs a current GL context.
    static unsigned GLHandle(TextureId id);
    // The GL context is going away: forget GL names (their memory goes with the context) but keep
    // every image so a new context can upload them again.
    static void ForgetGpuObjects();
    // Drops every texture except white (tests, process reset). Deletes GL objects only when
    // `contextCurrent` says a context is current.
    static void Reset(bool contextCurrent = false);
};

}  // namespace engine
