/*
 * Turns a graphic's quads from canvas units into draw-list quads in screen pixels. Begin and End
 * bracket each graphic: Begin sets the alpha, greyscale flag and clip, Add applies the first two
 * to each quad, and End records the clip over the quads added since Begin. AddRect ends in Add, so
 * both routes share the same conversion.
 */
#include "engine/ui/UIMeshBuilder.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

void UIMeshBuilder::Begin(float alpha, const UIMaterial* material, std::optional<CanvasRect> clip) {
    _alpha = alpha;
    _greyscale = material && material->greyscale;
    _clip = clip;
    _first = _out.quads.size();
}

void UIMeshBuilder::End() {
    if (!_clip || _out.quads.size() == _first) return;
    const glm::vec2 a = _canvas.CanvasToScreen(_clip->min), b = _canvas.CanvasToScreen(_clip->max);
    // The y axis flips between the two spaces, so the converted corners have to be sorted into min
    // and max again.
    UIClip rect{glm::min(a, b), glm::max(a, b)};
    auto& clips = _out.clips;
    // Consecutive graphics under one mask share a range.
    if (!clips.empty() && clips.back().first + clips.back().count == _first && clips.back().rect.min == rect.min &&
        clips.back().rect.max == rect.max) {
        // The old range grows in place: first 10, count 4, followed by 3 new quads at 14, becomes
        // first 10, count 7.
        clips.back().count += _out.quads.size() - _first;
    } else {
        clips.push_back({_first, _out.quads.size() - _first, rect});
    }
}

void UIMeshBuilder::Add(const UIVertexQuad& quad) {
    glm::vec4 color = quad.color;
    color.a *= _alpha;
    // Invisible quads are dropped, so a graphic may add fewer quads than it made Add calls, or
    // none.
    if (color.a <= 0.0f) return;
    UIQuad out;
    glm::vec2 uvMin(1e9f), uvMax(-1e9f);
    for (int i = 0; i < 4; ++i) {
        out.corners[i] = _canvas.CanvasToScreen(quad.corners[i]);
        out.cornerUVs[i] = quad.uvs[i];
        uvMin = glm::min(uvMin, quad.uvs[i]);
        uvMax = glm::max(uvMax, quad.uvs[i]);
    }
    out.hasCornerUVs = true;
    out.uvMin = uvMin;
    out.uvMax = uvMax;
    out.color = color;
    out.texture = quad.texture;
    out.greyscale = _greyscale;
    out.alphaOnlyTexture = quad.alphaOnlyTexture;
    _out.quads.push_back(out);
}

void UIMeshBuilder::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                            glm::vec4 color, TextureId texture, bool alphaOnly) {
    UIVertexQuad q;
    // With y up, max.y is the top edge, which takes the top of the image.
    q.corners[0] = {min.x, max.y};
    q.corners[1] = {max.x, max.y};
    q.corners[2] = {max.x, min.y};
    q.corners[3] = {min.x, min.y};
    q.uvs[0] = uvTopLeft;
    q.uvs[1] = {uvBottomRight.x, uvTopLeft.y};
    q.uvs[2] = uvBottomRight;
    q.uvs[3] = {uvTopLeft.x, uvBottomRight.y};
    q.color = color;
    q.texture = texture;
    q.alphaOnlyTexture = alphaOnly;
    Add(q);
}

}  // namespace engine
