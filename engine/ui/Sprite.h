#pragma once
// A picture for UI images: the image, the part of it used, and a nine-slice border for panels
// and buttons. A sprite the UI kit paints knows its size and border at once and is painted when
// its texture is first made, so a screen nothing draws (headless runs) paints none. A sprite that
// can be drawn again (the UI kit's, those read from files) keeps no pixels of its own once its
// texture is made; others keep their image so the texture can be made again after a renderer
// reset.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string name, ImageData image, glm::vec4 border = glm::vec4(0.0f));
    // `image` is the first drawing; `draw` makes the same image again when it is wanted.
    Sprite(std::string name, ImageData image, glm::vec4 border, std::function<ImageData()> draw);
    // Drawn by `draw` (an image of `size`) when its texture or image is first asked for.
    Sprite(std::string name, glm::ivec2 size, glm::vec4 border, std::function<ImageData()> draw);

    const std::string& name() const { return _name; }
    glm::vec2 size() const { return {static_cast<float>(_size.x), static_cast<float>(_size.y)}; }
    // Nine-slice insets in pixels: left, bottom, right, top. Zero: the sprite stretches whole.
    glm::vec4 border() const { return _border; }
    bool HasBorder() const { return _border != glm::vec4(0.0f); }
    const ImageData& image() const;
    // The registered texture, made (again) on demand.
    TextureId texture() const;

private:
    std::string _name;
    mutable ImageData _image;  // given to the texture when there is a way to draw it again
    glm::ivec2 _size{0};
    glm::vec4 _border;
    std::function<ImageData()> _draw;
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
