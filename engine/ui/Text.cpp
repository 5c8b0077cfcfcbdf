/*
 * Turns laid-out glyphs into textured quads, either on a canvas rectangle or around a world
 * object's origin. Both paths flip the layout's downward y and multiply the label's colour into
 * each glyph's. World text is rebuilt each late frame and handed to a WorldQuadRenderer on the
 * same object.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

void PopulateLabel(TextLabel& label, UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit, glm::vec4 color) {
    const glm::vec2 scale = glm::max(glm::abs(rect.scale), glm::vec2(1e-6f));
    const glm::vec2 box = rect.size() / scale;   // lay out in the label's own units, then scale
    const TextLayout& layout = label.Layout(box, pixelsPerUnit);
    for (const GlyphQuad& g : layout.quads) {
        UIVertexQuad q;
        // Glyph positions count down from the box's top-left corner: with the top at 500 and a
        // scale of 2, a glyph top of 10 lands at 480.
        const glm::vec2 topLeft{rect.min.x + g.min.x * scale.x, rect.max.y - g.min.y * scale.y};
        const glm::vec2 bottomRight{rect.min.x + g.max.x * scale.x, rect.max.y - g.max.y * scale.y};
        // Slant is added to the top corners alone, so the baseline side stays put and the glyph
        // leans.
        const float shear = g.italicShear * scale.x;
        q.corners[0] = {topLeft.x + shear, topLeft.y};
        q.corners[1] = {bottomRight.x + shear, topLeft.y};
        q.corners[2] = bottomRight;
        q.corners[3] = {topLeft.x, bottomRight.y};
        q.uvs[0] = g.uvMin;
        q.uvs[1] = {g.uvMax.x, g.uvMin.y};
        q.uvs[2] = g.uvMax;
        q.uvs[3] = {g.uvMin.x, g.uvMax.y};
        q.color = color * g.color;
        q.texture = g.texture;
        q.alphaOnlyTexture = true;
        out.Add(q);
    }
}

const WorldQuadList& AdvancedTextWorld::quads() {
    // The list is shared by all objects of this class on a thread, so the next call overwrites it.
    // Copy the result before asking another object.
    static thread_local WorldQuadList list;
    list.Clear();
    const TextLayout& layout = Layout(box, rasterPixelsPerUnit);
    // Centre the text's box (or the text itself, without a box) on the origin.
    const glm::vec2 extent = box.x > 0.0f ? box : layout.size;
    // A box of 4 by 2 starts at {-2, 1}, which puts its middle at the origin.
    const glm::vec2 origin{-extent.x * 0.5f, extent.y * 0.5f};
    for (const GlyphQuad& g : layout.quads) {
        WorldQuad q;
        const float left = origin.x + g.min.x, right = origin.x + g.max.x;
        const float top = origin.y - g.min.y, bottom = origin.y - g.max.y;
        q.corners[0] = {left + g.italicShear, top, 0.0f};
        q.corners[1] = {right + g.italicShear, top, 0.0f};
        q.corners[2] = {right, bottom, 0.0f};
        q.corners[3] = {left, bottom, 0.0f};
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.color = color * g.color;
        q.texture = g.texture;
        q.alphaOnlyTexture = true;
        list.quads.push_back(q);
    }
    return list;
}

void AdvancedTextWorld::OnCreate() {
    WorldQuadRenderer* renderer = GetComponent<WorldQuadRenderer>();
    // An existing renderer is reused, so its quads are overwritten by this text.
    _renderer.Reset(renderer ? renderer : &gameObject().AddComponent<WorldQuadRenderer>());
}

// Late in the frame: the text set by this frame's updates is what the renderer draws.
void AdvancedTextWorld::OnLateFrame() {
    // Copies the quads, because the shared list will be reused by the next text.
    if (WorldQuadRenderer* renderer = _renderer.Get()) renderer->quads.quads = quads().quads;
}

void AdvancedTextWorld::OnDisable() {
    // Without this the renderer would keep the last text's quads after the component is disabled.
    if (WorldQuadRenderer* renderer = _renderer.Get()) renderer->quads.Clear();
}

}  // namespace engine
