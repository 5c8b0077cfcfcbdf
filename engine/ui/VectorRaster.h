#pragma once
// Small signed-distance rasteriser for the UI kit's sprites: shapes are distance functions in
// pixels (negative inside), painted with anti-aliased coverage onto an RGBA image.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine::vector {

using Distance = std::function<float(glm::vec2)>;

float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius);
float Circle(glm::vec2 p, glm::vec2 center, float radius);
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner, int points = 5);

class VectorImage {
public:
    VectorImage(int width, int height);
    // Paints colour where the shape is, with coverage from the distance (one-pixel soft edge).
    void Fill(const Distance& shape, glm::vec4 color);
    // Paints with a colour per pixel (gradients, shading).
    void Fill(const Distance& shape, const std::function<glm::vec4(glm::vec2)>& color);
    // A soft shadow: coverage falls off over `softness` pixels outside the shape.
    void Shadow(const Distance& shape, glm::vec4 color, float softness);
    // Removes what is inside the shape (holes).
    void Cut(const Distance& shape);
    ImageData Finish() const;   // straight-alpha RGBA8

private:
    void Blend(int x, int y, glm::vec4 color, float coverage);
    int _width, _height;
    std::vector<glm::vec4> _pixels;   // premultiplied
};

}  // namespace engine::vector
