#pragma once
// A fingerprint of everything a frame would put on screen: the window's size, the camera, the
// sky and light, every mesh that would be drawn with its pose, mesh data and material, the drop
// shadows, the world quads, the textures and the UI's draw lists. Two frames with the same
// fingerprint look the same, so a screen where nothing moves (a menu waiting for the player)
// need not be drawn again. Live particles always count as a change.
#include <cstdint>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace engine {

class FrameSignature {
public:
    static uint64_t Of(int width, int height, const std::vector<UIDrawList>& uiLists);
};

}  // namespace engine
