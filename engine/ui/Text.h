#pragma once
// Text labels. `Text` is the basic label; `AdvancedText` is the advanced label's interface, in a
// UI form (`AdvancedTextUI`, drawn by the canvas) and a world form (`AdvancedTextWorld`, quads in
// its object's space for the renderer). Find either form with GetComponent<AdvancedText>().
// Every label shapes with HarfBuzz and orders with FriBidi, so Arabic never shows broken; the
// right-to-left label (RTLText.h) adds the options that control it.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/WorldQuad.h"
#include "engine/render/WorldQuadRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLabelCache.h"

namespace engine {

// What every label offers: text, font asset, size, alignment, wrapping, rich text.
class TextLabel {
public:
    virtual ~TextLabel() = default;
    const std::string& text() const { return _text; }
    virtual void SetText(std::string text) { _text = std::move(text); }
    std::shared_ptr<const FontAsset> font() const { return _style.font ? _style.font : FontLibrary::Default(); }
    void SetFont(std::shared_ptr<const FontAsset> font) { _style.font = std::move(font); }
    float fontSize() const { return _style.fontSize; }
    void SetFontSize(float size) { _style.fontSize = size; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v = VerticalAlignment::Middle) {
        _style.horizontal = h;
        _style.vertical = v;
    }
    HorizontalAlignment horizontalAlignment() const { return _style.horizontal; }
    VerticalAlignment verticalAlignment() const { return _style.vertical; }
    void SetWrap(bool wrap) { _style.wrap = wrap; }
    bool richText() const { return _style.richText; }
    void SetRichText(bool rich) { _style.richText = rich; }
    void SetLineSpacing(float spacing) { _style.lineSpacing = spacing; }
    // Shrink to fit the box, down to `minFontSize` (0 turns best fit off).
    void SetBestFit(float minFontSize) { _style.minFontSize = minFontSize; }
    float minFontSize() const { return _style.minFontSize; }
    bool wrap() const { return _style.wrap; }

    // The layout at the given box and scale (cached); the preferred size of the text is its size.
    const TextLayout& Layout(glm::vec2 box, float pixelsPerUnit) {
        return _cache.Get(_text, _style, Shaping(), box, pixelsPerUnit);
    }

protected:
    virtual ShapingOptions Shaping() const {
        ShapingOptions options;
        options.richText = _style.richText;
        return options;
    }
    const LabelStyle& style() const { return _style; }

private:
    std::string _text;
    LabelStyle _style;
    TextLabelCache _cache;
};

// Draws a label's layout into a canvas rectangle.
void PopulateLabel(TextLabel& label, UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit, glm::vec4 color);

class Text : public Graphic, public TextLabel {
public:
    Text() { raycastTarget = false; }
    void Populate(UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit) override {
        PopulateLabel(*this, out, rect, pixelsPerUnit * rect.scale.y, drawColor());
    }
};

class AdvancedText : public TextLabel {};

class AdvancedTextUI : public Graphic, public AdvancedText {
public:
    AdvancedTextUI() { raycastTarget = false; }
    void Populate(UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit) override {
        PopulateLabel(*this, out, rect, pixelsPerUnit * rect.scale.y, drawColor());
    }
};

// In world units: fontSize is the em in units, the box is centred on the object's origin.
// It draws through a WorldQuadRenderer on its own object (found or added when it is created),
// whose quads it refreshes each frame before the scene is drawn and empties while disabled.
class AdvancedTextWorld : public Component, public AdvancedText {
public:
    glm::vec4 color{1.0f};
    glm::vec2 box{0.0f};              // 0 width: one line, no wrapping
    float rasterPixelsPerUnit = 96.0f;

    // Quads in the object's local space (x right, y up, z 0), ready for a world-quad renderer.
    const WorldQuadList& quads();
    // The renderer that draws this label; nullptr before it is created or once it is gone.
    WorldQuadRenderer* quadRenderer() const { return _renderer.Get(); }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Ref<WorldQuadRenderer> _renderer;
};

}  // namespace engine
