#include "Effects.h"

#include <algorithm>

namespace synth {
namespace {

std::vector<float> Silence(float seconds) {
    return std::vector<float>(size_t(seconds * kRate), 0.0f);
}

void Mix(std::vector<float>& into, const std::vector<float>& what, float atSeconds, float gain) {
    const size_t start = size_t(atSeconds * kRate);
    for (size_t i = 0; i < what.size() && start + i < into.size(); ++i) into[start + i] += what[i] * gain;
}

float Midi(int note) {
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

}  // namespace

std::vector<float> EngineLoop() {
    // A single-cylinder four-stroke just off idle: 40 firings a second, each a short burst of pressure
    // ringing the exhaust. Whole periods fit the second exactly, so the loop has no seam; the
    // filters run one lap first so the kept lap starts in their steady state.
    constexpr float kFiring = 40.0f;
    const size_t length = kRate;
    Random random(11);
    std::vector<float> noise(length);
    for (float& n : noise) n = random.Noise();
    std::vector<float> out(length);
    LowPass body(900.0f), rumble(140.0f);
    BandPass exhaust(320.0f, 3.0f);
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < length; ++i) {
            const float t = float(i) / kRate;
            const float phase = std::fmod(t * kFiring, 1.0f);
            // The bang: a very fast rise (no click at the loop point) and a ringing fall.
            const float pulse = phase < 0.03f ? phase / 0.03f : std::exp(-(phase - 0.03f) * 9.0f);
            const float thump = std::sin(kTwoPi * kFiring * t) * 0.6f + std::sin(kTwoPi * 2 * kFiring * t) * 0.3f;
            const float burst = noise[i] * pulse;
            const float v = rumble(thump * (0.4f + pulse)) * 1.6f + exhaust(body(burst)) * 2.2f +
                            0.18f * std::sin(kTwoPi * 4 * kFiring * t + 2.0f * pulse);
            if (lap == 1) out[i] = std::tanh(v * 1.4f);  // soft clip: a little growl
        }
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> Crash(int variant) {
    Random random(100 + uint64_t(variant));
    std::vector<float> out = Silence(variant == 2 ? 1.1f : 0.8f);
    LowPass dirt(1200.0f), sub(90.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const float n = random.Noise();
        float v = 0.0f;
        if (variant == 0) {
            // Body into dirt: a deep thump and a spray of soil.
            v = 0.9f * std::sin(kTwoPi * (55.0f + 60.0f * std::exp(-t * 20.0f)) * t) * Pluck(t, 0.002f, 0.12f) +
                dirt(n) * Pluck(t, 0.003f, 0.18f) * 1.4f;
        } else if (variant == 1) {
            // The bike hits something hard: inharmonic metal partials over a short crunch.
            const float partials[] = {431.0f, 1187.0f, 2011.0f, 2950.0f};
            for (int p = 0; p < 4; ++p)
                v += std::sin(kTwoPi * partials[p] * t) * Pluck(t, 0.001f, 0.25f / float(1 + p)) * 0.35f;
            v += sub(n) * Pluck(t, 0.001f, 0.05f) * 2.0f + n * Pluck(t, 0.0f, 0.03f) * 0.4f;
        } else {
            // Scrape and tumble: gravel noise with bumps as the bike rolls over.
            const float bumps = 0.5f + 0.5f * std::sin(kTwoPi * 7.0f * t) * std::sin(kTwoPi * 3.1f * t);
            v = dirt(n) * bumps * Pluck(t, 0.01f, 0.45f) * 1.2f +
                0.7f * std::sin(kTwoPi * 70.0f * t) * Pluck(t, 0.002f, 0.1f);
            if (random.Unit() < 0.002f) v += random.Noise() * 0.8f * Pluck(t, 0.0f, 0.4f);
        }
        out[i] = std::tanh(v);
    }
    Normalise(out, 0.9f);
    return out;
}

std::vector<float> Win() {
    // A rising major arpeggio and a held chord: C E G C, then the chord rings.
    std::vector<float> out = Silence(2.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Mix(out, Bell(Midi(notes[i]), 1.2f, 0.8f), 0.11f * float(i), 0.5f);
    for (int n : {72, 76, 79}) Mix(out, Bell(Midi(n), 1.5f, 0.5f), 0.5f, 0.3f);
    Normalise(out, 0.85f);
    return out;
}

std::vector<float> Lose() {
    // Three falling notes, soft and low: a shrug, not a punishment.
    std::vector<float> out = Silence(1.8f);
    const int notes[] = {67, 66, 65, 62};
    for (int i = 0; i < 4; ++i) Mix(out, Bell(Midi(notes[i]), i == 3 ? 1.2f : 0.5f, 0.35f), 0.22f * float(i), 0.5f);
    LowPass soften(2500.0f);
    for (float& s : out) s = soften(s);
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> Checkpoint() {
    std::vector<float> out = Silence(0.7f);
    Mix(out, Bell(Midi(81), 0.5f, 0.9f), 0.0f, 0.5f);
    Mix(out, Bell(Midi(88), 0.6f, 0.9f), 0.08f, 0.5f);
    Normalise(out, 0.8f);
    return out;
}

std::vector<float> Click() {
    std::vector<float> out = Silence(0.04f);
    Random random(7);
    BandPass tone(2400.0f, 4.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        out[i] = tone(random.Noise()) * Pluck(t, 0.0005f, 0.006f) +
                 0.4f * std::sin(kTwoPi * 1800.0f * t) * Pluck(t, 0.0005f, 0.004f);
    }
    Normalise(out, 0.7f);
    return out;
}

}  // namespace synth
