#pragma once
// Small, deterministic building blocks for the game's sounds: a portable random generator,
// oscillators, envelopes and filters. Everything works on float samples in [-1, 1].
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// xorshift64*: the same numbers on every machine and compiler.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t Next() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return _state * 0x2545F4914F6CDD1Dull;
    }
    float Unit() { return float(Next() >> 40) / float(1 << 24); }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    float Noise() { return Unit() * 2.0f - 1.0f; }

private:
    uint64_t _state;
};

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t frames() const { return left.size(); }
    // Adds a mono signal at `start`, panned (-1 left .. 1 right) with constant power.
    void Add(const std::vector<float>& mono, size_t start, float gain, float pan);
};

// One-pole low-pass; `cutoff` in Hz.
class LowPass {
public:
    explicit LowPass(float cutoff) { SetCutoff(cutoff); }
    void SetCutoff(float cutoff) { _a = 1.0f - std::exp(-kTwoPi * cutoff / kRate); }
    float operator()(float x) { return _y += _a * (x - _y); }

private:
    float _a = 0.0f, _y = 0.0f;
};

// Band-pass biquad (constant peak gain), retunable per sample.
class BandPass {
public:
    BandPass(float centre, float q) { Set(centre, q); }
    void Set(float centre, float q);
    float operator()(float x);

private:
    float _b0 = 0, _b2 = 0, _a1 = 0, _a2 = 0, _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Attack-then-exponential-decay envelope at time `t` seconds.
inline float Pluck(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A soft bell / marimba-like note: a few partials with their own decays.
std::vector<float> Bell(float frequency, float seconds, float brightness);

// Scales so the loudest sample is `peak`.
void Normalise(std::vector<float>& samples, float peak);
void Normalise(Stereo& stereo, float peak);

// Makes `stereo` loop seamlessly: the last `fadeFrames` are blended into the start and dropped.
void MakeLoop(Stereo& stereo, size_t fadeFrames);

}  // namespace synth
