#pragma once
// Tileable value noise for textures made at load time: every function repeats with `period`
// lattice cells, so a texture built from it wraps without a seam.
#include <cstdint>

namespace engine {

class Noise {
public:
    explicit Noise(uint32_t seed) : _seed(seed) {}
    // Smooth noise in [0, 1] at (x, y) in lattice units, repeating every `period` cells.
    float Value(float x, float y, int period) const;
    // Fractal sum of `octaves` layers, each twice the frequency and half the weight; in [0, 1].
    float Fractal(float x, float y, int period, int octaves) const;
    // Distance to the nearest of one random point per cell (cellular noise), in [0, ~1].
    float Cells(float x, float y, int period) const;

private:
    float Lattice(int x, int y) const;
    uint32_t _seed;
};

}  // namespace engine
