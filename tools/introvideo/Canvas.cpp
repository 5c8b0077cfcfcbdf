/*
 * Draws shapes into a float RGB buffer and converts it to bytes at the end. Disc, Glow, Ring, Line
 * and Mask each work out a coverage per pixel and pass it to Blend, the one place that clips to
 * the picture and mixes with what is there. Call order is therefore layer order, and
 * VerticalGradient, which overwrites the whole buffer, belongs first. Shapes measure from pixel
 * centres, hence the added 0.5.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

// Linear in t and not clamped, so callers keep t within 0..1.
Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Canvas::VerticalGradient(Colour top, Colour bottom) {
    for (int y = 0; y < _h; ++y) {
        // Dividing by _h - 1 makes the first row exactly top and the last exactly bottom, which
        // takes a height of at least two.
        const Colour c = Mix(top, bottom, float(y) / float(_h - 1));
        std::fill(_pixels.begin() + long(y) * _w, _pixels.begin() + long(y + 1) * _w, c);
    }
}

void Canvas::Blend(int x, int y, Colour colour, float alpha) {
    // Shapes rely on this check to run their loops past the picture's edges.
    if (x < 0 || y < 0 || x >= _w || y >= _h || alpha <= 0.0f) return;
    Colour& p = _pixels[size_t(y) * _w + x];
    p = Mix(p, colour, std::min(alpha, 1.0f));
}

void Canvas::Disc(float cx, float cy, float radius, Colour colour, float alpha) {
    for (int y = int(cy - radius - 1); y <= int(cy + radius + 1); ++y)
        for (int x = int(cx - radius - 1); x <= int(cx + radius + 1); ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // Coverage falls from 1 to 0 over one pixel across the edge: with radius 10 it is 1 at
            // distance 9.5, 0.5 at 10 and 0 at 10.5.
            Blend(x, y, colour, alpha * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::Glow(float cx, float cy, float radius, Colour colour, float strength) {
    // At three radii the light is down to exp(-9), about 0.0001, less than one 8-bit step, so the
    // cut-off doesn't show.
    const float reach = radius * 3.0f;
    for (int y = std::max(0, int(cy - reach)); y < std::min(_h, int(cy + reach)); ++y)
        for (int x = std::max(0, int(cx - reach)); x < std::min(_w, int(cx + reach)); ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / radius;
            Blend(x, y, colour, strength * std::exp(-d * d));
        }
}

void Canvas::Ring(float cx, float cy, float radius, float thickness, Colour colour, float alpha) {
    const float outer = radius + thickness / 2;
    for (int y = int(cy - outer - 1); y <= int(cy + outer + 1); ++y)
        for (int x = int(cx - outer - 1); x <= int(cx + outer + 1); ++x) {
            // Distance from the circle's centre line, so the same edge formula softens the inner
            // and the outer rim.
            const float d = std::fabs(std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) - radius);
            Blend(x, y, colour, alpha * std::clamp(thickness / 2 - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Colour colour, float alpha) {
    const float r = thickness / 2;
    // The lower bound keeps the division finite when both ends coincide, and the line becomes a
    // dot.
    const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = int(std::min(y0, y1) - r - 1); y <= int(std::max(y0, y1) + r + 1); ++y)
        for (int x = int(std::min(x0, x1) - r - 1); x <= int(std::max(x0, x1) + r + 1); ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Position of the nearest point along the segment. Clamping it rounds the ends: on a
            // line from (0, 0) to (10, 0), the point (12, 0) gives 1.2, becomes 1 and lies 2 away.
            const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f);
            const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            Blend(x, y, colour, alpha * std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::Mask(const std::vector<uint8_t>& mask, int maskWidth, int maskHeight, int x, int y, Colour colour,
                  float alpha) {
    for (int j = 0; j < maskHeight; ++j)
        for (int i = 0; i < maskWidth; ++i) {
            const uint8_t m = mask[size_t(j) * maskWidth + i];
            if (m) Blend(x + i, y + j, colour, alpha * float(m) / 255.0f);
        }
}

std::vector<uint8_t> Canvas::ToRgb24() const {
    std::vector<uint8_t> out(_pixels.size() * 3);
    for (size_t i = 0; i < _pixels.size(); ++i) {
        // Clamping comes before the narrowing: 1.2 would give 306 and wrap to 50. Rounding turns
        // 0.5 into 128.
        out[i * 3 + 0] = uint8_t(std::lround(std::clamp(_pixels[i].r, 0.0f, 1.0f) * 255.0f));
        out[i * 3 + 1] = uint8_t(std::lround(std::clamp(_pixels[i].g, 0.0f, 1.0f) * 255.0f));
        out[i * 3 + 2] = uint8_t(std::lround(std::clamp(_pixels[i].b, 0.0f, 1.0f) * 255.0f));
    }
    return out;
}
