/*
 * Rasterises shapes given as signed distances, sampled once at each pixel centre. Fill and Shadow
 * turn the distance into a coverage that Blend composites over the image, and Cut scales down what
 * is already there. Pixels stay premultiplied while layers build up, and Finish converts them to
 * straight-alpha bytes.
 */
#include "engine/ui/VectorRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::vector {

float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius) {
    // q is measured from the centre of the corner arc. For a box at (32, 16) with half size (31,
    // 15) and radius 15, the point (64, 16) gives q = (16, 0) and 16 - 15 = 1: one pixel outside.
    glm::vec2 q = glm::abs(p - center) - halfSize + radius;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Circle(glm::vec2 p, glm::vec2 center, float radius) { return glm::length(p - center) - radius; }

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Distances stay squared until the return, which saves a root per edge. The polygon needs at
    // least one point.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Each edge that crosses the point's horizontal line on one side flips the sign, so an odd
        // number of crossings means inside. Pairing >= with < counts a shared vertex once.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner, int points) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, with the sine negated because y grows downward; five points give
        // steps of 36 degrees between outer and inner radius.
        float angle = static_cast<float>(M_PI) * (0.5f + static_cast<float>(i) / points);
        float r = (i % 2 == 0) ? outer : inner;
        out.push_back(center + glm::vec2(std::cos(angle), -std::sin(angle)) * r);
    }
    return out;
}

VectorImage::VectorImage(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width * height), glm::vec4(0.0f)) {}

void VectorImage::Blend(int x, int y, glm::vec4 color, float coverage) {
    if (coverage <= 0.0f) return;
    glm::vec4& dst = _pixels[static_cast<size_t>(y * _width + x)];
    const float a = color.a * coverage;
    dst = glm::vec4(glm::vec3(color) * a, a) + dst * (1.0f - a);
}

void VectorImage::Fill(const Distance& shape, glm::vec4 color) {
    Fill(shape, [color](glm::vec2) { return color; });
}

void VectorImage::Fill(const Distance& shape, const std::function<glm::vec4(glm::vec2)>& color) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            glm::vec2 p(x + 0.5f, y + 0.5f);
            // A distance of 0 gives half coverage, -0.5 or less gives 1, and 0.5 or more gives 0.
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, color(p), coverage);
        }
}

void VectorImage::Shadow(const Distance& shape, glm::vec4 color, float softness) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            float d = shape({x + 0.5f, y + 0.5f});
            float t = std::clamp(1.0f - d / softness, 0.0f, 1.0f);
            Blend(x, y, color, t * t * (3.0f - 2.0f * t));
        }
}

void VectorImage::Cut(const Distance& shape) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // The complement of Fill's coverage. Scaling all four channels together keeps the
            // pixel premultiplied.
            float keep = std::clamp(0.5f + shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            _pixels[static_cast<size_t>(y * _width + x)] *= keep;
        }
}

ImageData VectorImage::Finish() const {
    ImageData image;
    image.width = _width;
    image.height = _height;
    image.channels = 4;
    image.pixels.resize(static_cast<size_t>(_width * _height * 4));
    for (size_t i = 0; i < _pixels.size(); ++i) {
        const glm::vec4& p = _pixels[i];
        // Fully clear pixels become black here, which avoids dividing by zero.
        glm::vec3 straight = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        for (int c = 0; c < 3; ++c) image.pixels[i * 4 + c] = static_cast<uint8_t>(std::lround(std::clamp(straight[c], 0.0f, 1.0f) * 255));
        image.pixels[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255));
    }
    return image;
}

}  // namespace engine::vector
