// Shaping and layout of a 40-character Arabic label with digits, as a UI label rebuilds it.
#include <benchmark/benchmark.h>

#include "engine/text/FontAsset.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

// The numbers read left to right inside right-to-left text, so shaping has to handle mixed
// directions and not just Arabic letters.
const std::string kLabel = "أكمل المرحلة 12 واجمع 350 قطعة ذهبية الآن";

void BM_ShapeAndLayoutArabicLabel(benchmark::State& state) {
    auto font = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    engine::ShapingOptions shaping;
    shaping.direction = engine::TextDirection::RightToLeft;
    engine::TextLayoutSettings settings;
    settings.fontSize = 48.0f;
    settings.box = {900.0f, 120.0f};
    settings.horizontal = engine::HorizontalAlignment::Right;
    settings.pixelsPerUnit = 1.0f;
    engine::LayoutText(kLabel, *font, shaping, settings);   // glyphs rasterised once, outside the timing
    for (auto _ : state) {
        // Takes the raw string again on every pass, so each one shapes the text as well as placing
        // its glyphs.
        auto layout = engine::LayoutText(kLabel, *font, shaping, settings);
        benchmark::DoNotOptimize(layout.quads.data());
    }
    // Counts decoded code points, not bytes; each Arabic letter here takes two bytes in UTF-8, so
    // the string's own size would be nearly double.
    state.counters["chars"] = static_cast<double>(engine::DecodeUtf8(kLabel).size());
}
BENCHMARK(BM_ShapeAndLayoutArabicLabel)->Unit(benchmark::kMicrosecond);

// Uses the same text, font and direction but no layout settings, so font size, box and alignment
// play no part. Subtracting this time from the full benchmark's gives roughly the cost of layout.
void BM_ShapeArabicLabelOnly(benchmark::State& state) {
    auto font = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    engine::ShapingOptions shaping;
    shaping.direction = engine::TextDirection::RightToLeft;
    for (auto _ : state) {
        auto shaped = engine::ShapeText(kLabel, *font, shaping);
        benchmark::DoNotOptimize(shaped.lines.data());
    }
}
BENCHMARK(BM_ShapeArabicLabelOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
