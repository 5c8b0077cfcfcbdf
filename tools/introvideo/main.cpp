// Makes the intro clip: a dusk sky, a wheel rolling over the hills and throwing dirt, and the
// game's name dropping in letter by letter with a shine at the end. Usage:
//   introvideo <output.webm> <font.ttf>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "Canvas.h"
#include "Encoder.h"
#include "Title.h"

namespace {

constexpr int kWidth = 960, kHeight = 540, kFps = 30;
constexpr float kSeconds = 2.5f;
constexpr float kPi = 3.14159265f;

const Colour kSkyTop{0.08f, 0.10f, 0.24f}, kSkyLow{0.98f, 0.56f, 0.28f};
const Colour kSun{1.0f, 0.88f, 0.55f}, kFarHills{0.36f, 0.22f, 0.36f}, kNearHills{0.16f, 0.14f, 0.12f};
const Colour kTitle{1.0f, 0.80f, 0.20f}, kShadow{0.05f, 0.04f, 0.06f}, kWhite{1.0f, 1.0f, 1.0f};
const Colour kDirt{0.55f, 0.36f, 0.20f};

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Overshoots a little and settles: the letters land with a bounce.
float EaseOutBack(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float c = 1.9f;
    return 1.0f + (c + 1.0f) * std::pow(t - 1.0f, 3.0f) + c * std::pow(t - 1.0f, 2.0f);
}

float FarHill(float x) {
    return 380.0f + 28.0f * std::sin(x * 0.006f + 1.0f) + 16.0f * std::sin(x * 0.017f);
}
float NearHill(float x) {
    return 440.0f + 22.0f * std::sin(x * 0.009f + 2.0f) + 9.0f * std::sin(x * 0.031f + 0.5f);
}

void DrawWheel(Canvas& c, float cx, float cy, float radius, float angle) {
    c.Ring(cx, cy, radius - 4, 8, kShadow);
    c.Ring(cx, cy, radius - 4, 2.5f, Colour{0.35f, 0.33f, 0.32f});  // the tyre's shine
    c.Disc(cx, cy, 5, Colour{0.75f, 0.75f, 0.78f});
    for (int s = 0; s < 6; ++s) {
        const float a = angle + float(s) * kPi / 3.0f;
        c.Line(cx, cy, cx + std::cos(a) * (radius - 8), cy + std::sin(a) * (radius - 8), 2.0f,
               Colour{0.7f, 0.7f, 0.72f});
    }
}

void DrawFrame(Canvas& c, float t, const std::vector<Letter>& title) {
    c.VerticalGradient(kSkyTop, kSkyLow);
    // The sun rises behind the hills, with a soft glow.
    const float sunY = 360.0f - 70.0f * Smooth(t / 1.2f);
    c.Glow(480, sunY, 150.0f, kSun, 0.45f);
    c.Disc(480, sunY, 60, kSun);
    c.FillBelow(FarHill, kFarHills);
    c.FillBelow(NearHill, kNearHills);

    // A wheel rolls in from the left and away to the right, kicking up dirt behind it.
    const float radius = 34.0f;
    const float x = -60.0f + (kWidth + 120.0f) * Smooth(t / 1.8f);
    const float y = NearHill(x) - radius + 4;
    for (int p = 0; p < 40; ++p) {
        const float age = float(p) / 40.0f * 0.5f;
        const float px = x - radius * 0.8f - age * 260.0f + 14.0f * std::sin(float(p) * 7.3f);
        const float py =
            NearHill(px) - 6.0f - age * (1.0f - age * 1.6f) * 220.0f * (0.6f + 0.4f * std::sin(float(p) * 3.1f));
        const float settle = 1.0f - Smooth((t - 1.5f) / 0.35f);  // the spray dies once the wheel is gone
        if (t > age) c.Disc(px, py, 3.5f - 4.0f * age, kDirt, 0.9f * (1.0f - age * 2.0f) * settle);
    }
    DrawWheel(c, x, y, radius, x / radius);

    // The name drops in one letter after another.
    const int baseline = 235;
    int pen = (kWidth - TitleWidth(title)) / 2;
    for (size_t i = 0; i < title.size(); ++i) {
        const Letter& l = title[i];
        const float start = 0.55f + 0.09f * float(i);
        const float local = (t - start) / 0.45f;
        if (local > 0.0f) {
            const float drop = (1.0f - EaseOutBack(local)) * -120.0f;
            const float alpha = Smooth(local * 3.0f);
            const int lx = pen + l.left, ly = baseline - l.top + int(drop);
            c.Mask(l.mask, l.width, l.height, lx + 5, ly + 6, kShadow, alpha * 0.6f);
            c.Mask(l.mask, l.width, l.height, lx, ly, kTitle, alpha);
            // A bright band sweeps across the finished title.
            const float sweep = -200.0f + (kWidth + 400.0f) * Smooth((t - 1.75f) / 0.6f);
            const float shine = std::max(0.0f, 1.0f - std::fabs((float(lx) + 0.5f * float(l.width)) - sweep) / 120.0f);
            if (shine > 0.0f) c.Mask(l.mask, l.width, l.height, lx, ly, kWhite, alpha * shine * 0.7f);
        }
        pen += l.advance;
    }
    // Fade in from black.
    const float fade = Smooth(t / 0.25f);
    if (fade < 1.0f)
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px) c.Blend(px, py, Colour{0, 0, 0}, 1.0f - fade);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: introvideo <output.webm> <font.ttf>\n");
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    const std::filesystem::path output = argv[1];
    std::error_code error;
    std::filesystem::create_directories(output.parent_path(), error);
    const auto title = RasteriseTitle(argv[2], "SKARVELO", 118);

    Encoder encoder;
    if (!encoder.Open(output.string(), kWidth, kHeight, kFps)) return 1;
    // Every frame depends only on its time: draw a batch side by side, then encode it in order.
    const int frames = int(kSeconds * kFps);
    const int batch = int(std::max(2u, std::thread::hardware_concurrency()));
    for (int first = 0; first < frames; first += batch) {
        std::vector<std::future<std::vector<uint8_t>>> drawn;
        for (int f = first; f < std::min(frames, first + batch); ++f)
            drawn.push_back(std::async(std::launch::async, [f, &title] {
                Canvas canvas(kWidth, kHeight);
                DrawFrame(canvas, float(f) / kFps, title);
                return canvas.ToRgb24();
            }));
        for (size_t i = 0; i < drawn.size(); ++i)
            if (!encoder.Write(drawn[i].get())) {
                std::fprintf(stderr, "introvideo: encoding frame %d failed\n", first + int(i));
                return 1;
            }
    }
    return encoder.Finish() ? 0 : 1;
}
