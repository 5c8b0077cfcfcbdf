/*
 * Turns an image's rectangle into textured quads, with a separate path for each way of drawing.
 * Populate looks up the texture, 0 when there is no sprite, and hands over to the simple, sliced,
 * linear or radial path. Rectangles have y up while texture coordinates have v down, so the
 * vertical axis is flipped along the way. Both partial fills use UVAt against the full rectangle,
 * so a fill uncovers the picture instead of squeezing it.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Texture coordinates of a point of the rectangle (uv origin at the image's top-left).
glm::vec2 UVAt(glm::vec2 p, const CanvasRect& rect) {
    // The floor avoids dividing by zero in a flat rectangle. With a normal one, rect.min maps to
    // (0, 1), the image's bottom-left.
    const glm::vec2 t = (p - rect.min) / glm::max(rect.size(), glm::vec2(1e-6f));
    return {t.x, 1.0f - t.y};
}

// Where a ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x) leaves it.
glm::vec2 EdgePoint(const CanvasRect& rect, float angle) {
    const glm::vec2 half = rect.size() * 0.5f;
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
    // leaves. A ray parallel to a pair of sides gets a huge distance so the other pair wins: half
    // size (100, 50) at angle 0 gives 100 and 1e9, so 100.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
    return rect.center() + dir * std::min(tx, ty);
}

}  // namespace

// NaN and both infinities give 0; clamp alone would let NaN through.
void Image::SetFillAmount(float amount) { _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

void Image::SetSprite(SpriteRef newSprite) {
    sprite = std::move(newSprite);
    // Filled is left alone. Sliced also stays when the new sprite has no border, and
    // PopulateSliced then draws it whole.
    if (sprite && sprite->HasBorder() && type == Type::Simple) type = Type::Sliced;
}

void Image::Populate(UIMeshBuilder& out, const CanvasRect& rect, float pixelsPerUnit) {
    const TextureId texture = sprite ? sprite->texture() : 0;
    switch (type) {
        case Type::Simple: PopulateSimple(out, rect, texture); break;
        case Type::Sliced: PopulateSliced(out, rect, texture); break;
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360) PopulateRadialFill(out, rect, texture);
            else PopulateLinearFill(out, rect, texture);
            break;
    }
}

void Image::PopulateSimple(UIMeshBuilder& out, CanvasRect rect, TextureId texture) {
    if (preserveAspect && sprite && sprite->size().y > 0.0f) {
        const float aspect = sprite->size().x / sprite->size().y;
        glm::vec2 size = rect.size();
        // Shrinks the side that is too long and keeps the centre: a square sprite in 200 x 100
        // becomes 100 x 100.
        if (size.x / std::max(size.y, 1e-6f) > aspect) size.x = size.y * aspect;
        else size.y = size.x / aspect;
        const glm::vec2 c = rect.center();
        rect.min = c - size * 0.5f;
        rect.max = c + size * 0.5f;
    }
    out.AddRect(rect.min, rect.max, {0, 0}, {1, 1}, drawColor(), texture);
}

void Image::PopulateSliced(UIMeshBuilder& out, const CanvasRect& rect, TextureId texture) {
    if (!sprite || !sprite->HasBorder()) return PopulateSimple(out, rect, texture);
    const glm::vec2 imageSize = sprite->size();
    const glm::vec4 b = sprite->border();   // left, bottom, right, top (pixels = canvas units)
    glm::vec2 low(b.x, b.y), high(b.z, b.w);
    // A rectangle smaller than the borders shrinks them in proportion.
    const glm::vec2 size = rect.size();
    for (int i = 0; i < 2; ++i) {
        const float total = low[i] + high[i];
        // Borders of 40 and 40 in a width of 60 become 30 each, leaving no middle column. The
        // texture coordinates below keep the full borders, so corners are squeezed, not cropped.
        if (total > size[i] && total > 0.0f) {
            low[i] *= size[i] / total;
            high[i] *= size[i] / total;
        }
    }
    const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.max.x - high.x, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.max.y - high.y, rect.max.y};
    const float us[4] = {0.0f, b.x / imageSize.x, 1.0f - b.z / imageSize.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - b.y / imageSize.y, b.w / imageSize.y, 0.0f};   // v down
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            out.AddRect({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]}, {us[col + 1], vs[row]},
                        drawColor(), texture);
        }
}

void Image::PopulateLinearFill(UIMeshBuilder& out, const CanvasRect& rect, TextureId texture) {
    if (_fillAmount <= 0.0f) return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    CanvasRect part = rect;
    const float length = rect.size()[axis] * _fillAmount;
    // With width 200, amount 0.25 and origin 1, the part is the last 50 units and u runs from 0.75
    // to 1.
    if (fillOrigin == 1) part.min[axis] = rect.max[axis] - length;
    else part.max[axis] = rect.min[axis] + length;
    const glm::vec2 uvA = UVAt({part.min.x, part.max.y}, rect), uvB = UVAt({part.max.x, part.min.y}, rect);
    out.AddRect(part.min, part.max, uvA, uvB, drawColor(), texture);
}

void Image::PopulateRadialFill(UIMeshBuilder& out, const CanvasRect& rect, TextureId texture) {
    if (_fillAmount <= 0.0f) return;
    constexpr float kPi = 3.14159265358979f;
    static const float kOriginAngle[] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};   // bottom, right, top, left
    const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 2.0f * kPi * _fillAmount * (fillClockwise ? -1.0f : 1.0f);
    // Split the sweep wherever the ray crosses a corner, so each piece is an exact triangle.
    const glm::vec2 half = rect.size() * 0.5f;
    const float cornerAngle = std::atan2(half.y, half.x);
    std::vector<float> angles{start};
    const float corners[] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle};
    // The start lies in -pi/2..pi and the sweep reaches at most one turn either way, so these four
    // turns cover it. A square filled 0.25 clockwise from the top runs from pi/2 to 0 and gains
    // pi/4, giving two triangles.
    for (int turn = -2; turn <= 1; ++turn)
        for (float c : corners) {
            const float a = c + turn * 2 * kPi;
            if ((sweep < 0 && a < start && a > start + sweep) || (sweep > 0 && a > start && a < start + sweep))
                angles.push_back(a);
        }
    angles.push_back(start + sweep);
    // A clockwise sweep ends below its start; sorting puts its pieces in the same
    // counter-clockwise order as the other direction.
    std::sort(angles.begin(), angles.end());
    const glm::vec2 center = rect.center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = EdgePoint(rect, angles[i]), b = EdgePoint(rect, angles[i + 1]);
        UIVertexQuad q;
        q.corners[0] = center;
        q.corners[1] = a;
        q.corners[2] = b;
        // Repeating the corner folds the quad into a triangle.
        q.corners[3] = b;
        for (int k = 0; k < 4; ++k) q.uvs[k] = UVAt(q.corners[k], rect);
        q.color = drawColor();
        q.texture = texture;
        out.Add(q);
    }
}

}  // namespace engine
