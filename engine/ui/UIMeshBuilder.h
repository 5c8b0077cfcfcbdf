#pragma once
// Collects a graphic's quads in canvas units (y up) and writes them into the draw list in
// drawable pixels (y down), with the group alpha, material and clip of the graphic applied.
#include <optional>

#include "engine/ui/RectTransform.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class Canvas;

struct UIVertexQuad {
    glm::vec2 corners[4];            // canvas units: top-left, top-right, bottom-right, bottom-left
    glm::vec2 uvs[4];                // per corner (uv origin top-left of the image, v down)
    glm::vec4 color{1.0f};
    TextureId texture = 0;
    bool alphaOnlyTexture = false;
};

class UIMeshBuilder {
public:
    UIMeshBuilder(UIDrawList& out, const Canvas& canvas) : _out(out), _canvas(canvas) {}

    void Begin(float alpha, const UIMaterial* material, std::optional<CanvasRect> clip);
    void End();

    void Add(const UIVertexQuad& quad);
    // An axis-aligned rectangle; uv rectangle given top-left and bottom-right.
    void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
                 TextureId texture, bool alphaOnly = false);

private:
    UIDrawList& _out;
    const Canvas& _canvas;
    float _alpha = 1.0f;
    bool _greyscale = false;
    std::optional<CanvasRect> _clip;
    size_t _first = 0;
};

}  // namespace engine
