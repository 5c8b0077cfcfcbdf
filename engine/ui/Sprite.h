#pragma once
// A picture for UI images: the image (kept on the CPU so the texture can be made again after a
// renderer reset), the part of it used, and a nine-slice border for panels and buttons.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string name, ImageData image, glm::vec4 border = glm::vec4(0.0f));

    const std::string& name() const { return _name; }
    glm::vec2 size() const { return {static_cast<float>(_image.width), static_cast<float>(_image.height)}; }
    // Nine-slice insets in pixels: left, bottom, right, top. Zero: the sprite stretches whole.
    glm::vec4 border() const { return _border; }
    bool HasBorder() const { return _border != glm::vec4(0.0f); }
    const ImageData& image() const { return _image; }
    // The registered texture, made (again) on demand.
    TextureId texture() const;

private:
    std::string _name;
    ImageData _image;
    glm::vec4 _border;
    mutable TextureId _texture = 0;
};

using SpriteRef = std::shared_ptr<const Sprite>;

class SpriteLibrary {
public:
    // The built-in sprites, drawn from vector shapes by the UI kit:
    // "UI/Panel", "UI/PanelShadow", "UI/Button", "UI/Bar", "UI/Circle", "UI/Ring", "UI/Knob",
    // "UI/Lock", "UI/Unlock", "UI/Coin", "UI/Star", "UI/Arrow", "UI/White".
    // Any other name is read as "<name>.png" from the resource store. A missing or damaged
    // sprite is logged with its name and replaced by the blank (transparent) sprite.
    static SpriteRef Get(const std::string& name);
    static SpriteRef Blank();
    static SpriteRef FromImage(const std::string& name, ImageData image, glm::vec4 border = glm::vec4(0.0f));
    static void Clear();
};

}  // namespace engine
