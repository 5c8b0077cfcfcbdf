#pragma once
// A float RGB picture with the few drawing operations the intro needs, all anti-aliased.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Colour {
    float r, g, b;
};

Colour Mix(Colour a, Colour b, float t);

class Canvas {
public:
    Canvas(int width, int height) : _w(width), _h(height), _pixels(size_t(width) * height) {}
    int width() const { return _w; }
    int height() const { return _h; }

    void VerticalGradient(Colour top, Colour bottom);
    // Covers (x, y) with `colour` at `alpha` (0..1).
    void Blend(int x, int y, Colour colour, float alpha);
    void Disc(float cx, float cy, float radius, Colour colour, float alpha = 1.0f);
    // A soft light fading out from the centre.
    void Glow(float cx, float cy, float radius, Colour colour, float strength);
    void Ring(float cx, float cy, float radius, float thickness, Colour colour, float alpha = 1.0f);
    // Thick line segment with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, Colour colour, float alpha = 1.0f);
    // Fills everything below the curve y = height(x) (a hill line), with a soft edge.
    template <class F>
    void FillBelow(F heightAt, Colour colour, float alpha = 1.0f) {
        for (int x = 0; x < _w; ++x) {
            const float top = heightAt(float(x));
            for (int y = int(top) - 1; y < _h; ++y) {
                if (y < 0) continue;
                const float cover = float(y) + 1.0f - top;
                Blend(x, y, colour, alpha * (cover < 0 ? 0 : cover > 1 ? 1 : cover));
            }
        }
    }
    // Alpha coverage mask placed with its top-left at (x, y).
    void Mask(const std::vector<uint8_t>& mask, int maskWidth, int maskHeight, int x, int y, Colour colour,
              float alpha);

    // Packed RGB24 for the encoder.
    std::vector<uint8_t> ToRgb24() const;

private:
    int _w, _h;
    std::vector<Colour> _pixels;
};
