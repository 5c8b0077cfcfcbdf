#pragma once
// A picture on the canvas: a sprite (or a flat colour without one) drawn whole, nine-sliced, or
// filled part-way (progress bars, cooldown rings).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);   // clamped to [0, 1]

    // Sprite and type in one go: sliced when the sprite has a border.
    void SetSprite(SpriteRef newSprite);

    void Populate(UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit) override;

private:
    void PopulateSimple(UIMeshBuilder& out, CanvasRect rect, TextureId texture);
    void PopulateSliced(UIMeshBuilder& out, const CanvasRect& rect, TextureId texture);
    void PopulateLinearFill(UIMeshBuilder& out, const CanvasRect& rect, TextureId texture);
    void PopulateRadialFill(UIMeshBuilder& out, const CanvasRect& rect, TextureId texture);
    float _fillAmount = 1.0f;
};

}  // namespace engine
