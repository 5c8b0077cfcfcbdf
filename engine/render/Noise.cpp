/*
 * Hashes lattice points to repeatable random values and blends, layers or measures distances
 * between them. Lattice coordinates are wrapped by the period before hashing, which is what makes
 * the results tile.
 */
#include "engine/render/Noise.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint32_t Hash(uint32_t x) {
    x ^= x >> 16; x *= 0x7feb352du;
    x ^= x >> 15; x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
// The % of a negative number is negative or zero in C++, so the period is added back: -1 with
// period 8 gives 7.
int Wrap(int v, int period) { return ((v % period) + period) % period; }
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

float Noise::Lattice(int x, int y) const {
    return float(Hash(uint32_t(x) * 73856093u ^ Hash(uint32_t(y) * 19349663u ^ _seed))) / 4294967295.0f;
}

float Noise::Value(float x, float y, int period) const {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = Smooth(x - x0), fy = Smooth(y - y0);
    int ax = Wrap(x0, period), bx = Wrap(x0 + 1, period);
    int ay = Wrap(y0, period), by = Wrap(y0 + 1, period);
    float top = Lattice(ax, ay) + (Lattice(bx, ay) - Lattice(ax, ay)) * fx;
    float bottom = Lattice(ax, by) + (Lattice(bx, by) - Lattice(ax, by)) * fx;
    return top + (bottom - top) * fy;
}

float Noise::Fractal(float x, float y, int period, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Value(x, y, period) * weight;
        total += weight;
        // Period doubles with the coordinates, so every octave still repeats over the same span.
        // Dividing by the summed weights (0.75 for two octaves) keeps the range; octaves must be
        // at least 1.
        x *= 2.0f; y *= 2.0f; period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

float Noise::Cells(float x, float y, int period) const {
    int cx = int(std::floor(x)), cy = int(std::floor(y));
    float best = 10.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = cx + dx, gy = cy + dy;
            int wx = Wrap(gx, period), wy = Wrap(gy, period);
            // The hash uses the wrapped cell but the position the unwrapped one, so a neighbour
            // across the edge stays next door.
            float px = gx + Lattice(wx, wy + 977), py = gy + Lattice(wx + 613, wy);
            best = std::min(best, std::hypot(px - x, py - y));
        }
    return std::min(best, 1.0f);
}

}  // namespace engine
