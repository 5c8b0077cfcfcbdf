/*
 * Holds the mixing, filtering and finishing steps behind the generated sounds: mono sounds are
 * panned into a stereo buffer, noise runs sample by sample through a band-pass, and finished
 * buffers are cut into a loop and scaled to a peak.
 */
#include "Synth.h"

#include <algorithm>

namespace synth {

void Stereo::Add(const std::vector<float>& mono, size_t start, float gain, float pan) {
    // Maps pan to a quarter circle, so the squared gains sum to gain squared: centre gives about
    // 0.707 on each side, -1 gives left only.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    const float l = std::cos(angle) * gain, r = std::sin(angle) * gain;
    for (size_t i = 0; i < mono.size() && start + i < frames(); ++i) {
        left[start + i] += mono[i] * l;
        right[start + i] += mono[i] * r;
    }
}

void BandPass::Set(float centre, float q) {
    // The centre is held between 20 Hz and 45% of the sample rate, below the Nyquist limit. Only
    // coefficients change here, so retuning mid-sound keeps the history.
    const float w = kTwoPi * std::clamp(centre, 20.0f, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    _b0 = alpha / a0;
    _b2 = -alpha / a0;
    _a1 = -2.0f * std::cos(w) / a0;
    _a2 = (1.0f - alpha) / a0;
}

float BandPass::operator()(float x) {
    const float y = _b0 * x + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // Oldest first, or _x2 and _y2 would receive the new values.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

std::vector<float> Bell(float frequency, float seconds, float brightness) {
    std::vector<float> out(size_t(seconds * kRate));
    // Partials of a struck bar, softened: the upper ones fade first.
    const float ratios[] = {1.0f, 2.0f, 3.01f, 4.2f};
    const float levels[] = {1.0f, 0.45f * brightness, 0.2f * brightness, 0.1f * brightness};
    const float decays[] = {seconds * 0.45f, seconds * 0.22f, seconds * 0.12f, seconds * 0.07f};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        float v = 0.0f;
        for (int p = 0; p < 4; ++p)
            v += levels[p] * std::sin(kTwoPi * frequency * ratios[p] * t) * Pluck(t, 0.004f, decays[p]);
        out[i] = v;
    }
    return out;
}

void Normalise(std::vector<float>& samples, float peak) {
    float max = 0.0f;
    for (float s : samples) max = std::max(max, std::fabs(s));
    // A silent buffer stays as it is instead of dividing by zero.
    if (max > 0.0f)
        for (float& s : samples) s *= peak / max;
}

void Normalise(Stereo& stereo, float peak) {
    // One peak across both channels, so a single gain keeps the stereo balance.
    float max = 0.0f;
    for (size_t i = 0; i < stereo.frames(); ++i)
        max = std::max({max, std::fabs(stereo.left[i]), std::fabs(stereo.right[i])});
    if (max <= 0.0f) return;
    for (size_t i = 0; i < stereo.frames(); ++i) {
        stereo.left[i] *= peak / max;
        stereo.right[i] *= peak / max;
    }
}

void MakeLoop(Stereo& stereo, size_t fadeFrames) {
    // fadeFrames must not exceed frames(), or this unsigned subtraction wraps. The new first frame
    // is the old frame at length, the natural successor of the new last one at length - 1, so
    // playback runs on across the seam.
    const size_t length = stereo.frames() - fadeFrames;
    for (size_t i = 0; i < fadeFrames; ++i) {
        // Equal-power crossfade keeps the loudness even through the seam.
        const float x = float(i) / float(fadeFrames);
        const float in = std::sin(x * kPi / 2.0f), out = std::cos(x * kPi / 2.0f);
        stereo.left[i] = stereo.left[i] * in + stereo.left[length + i] * out;
        stereo.right[i] = stereo.right[i] * in + stereo.right[length + i] * out;
    }
    stereo.left.resize(length);
    stereo.right.resize(length);
}

}  // namespace synth
