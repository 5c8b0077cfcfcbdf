#pragma once
// Ground textures drawn at load time from noise, tileable, 256x256 RGBA. Body textures fill the
// terrain's front face; top textures cover the riding surface and carry in their alpha the mask
// that frays the boundary between the two.
#include <cstdint>

#include "engine/render/UIDrawList.h"

namespace engine {

enum class GroundBody { Soil, Rock, Snow };
enum class GroundTop { Grass, Ice, Sand };

class ProceduralTextures {
public:
    static constexpr int kSize = 256;
    static ImageData Body(GroundBody kind, uint32_t seed = 7);
    static ImageData Top(GroundTop kind, uint32_t seed = 11);
    // Registered textures (repeat, mipmapped), made once per kind and reused.
    static TextureId BodyTexture(GroundBody kind);
    static TextureId TopTexture(GroundTop kind);
    // Forgets the cached ids (after TextureRegistry::Reset).
    static void ForgetCache();
};

}  // namespace engine
