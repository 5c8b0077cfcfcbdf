#pragma once
// How many threads Mesa's software rasteriser (llvmpipe) draws with. Left to itself it starts one
// per core, and the same frame then costs about twice the processor time on fifteen threads as on
// two or three: the threads share cores and caches and each pays for its part of every triangle.
// A frame held to the display's rate has no use for the speed beyond what keeps it well inside
// its period, so with the cap on the game asks for as many threads as the largest picture the
// window can show needs, with a wide margin, and no more. Uncapped runs (measurements) keep the
// driver's choice. A player's own LP_NUM_THREADS always wins; hardware drivers ignore the variable.
namespace engine {

struct RasteriserLoad {
    int cores = 0;                // logical processors
    bool capped = true;           // frames held to the display's rate (vsync or the frame limiter)
    long long largestPixels = 0;  // the largest drawable the window may show: its own size or a screen's
    double refreshHz = 60.0;      // the fastest display's rate
    bool playerChose = false;     // LP_NUM_THREADS is set in the environment already
};

// Measured on a 15-core machine in a level: one llvmpipe thread fills about 50,000 pixels of a
// frame per millisecond. 400,000 pixels a thread at 60 Hz keep a frame near 7 ms, under half its
// 16.7 ms (1280x720: 3 threads, 6.5 ms; 1920x1080: 6 threads, 7.5 ms), for heavier levels and
// slower cores. At faster rates each thread gets proportionally fewer pixels.
inline constexpr long long kRasteriserPixelsPerThreadAt60Hz = 400'000;
// Never fewer: the driver's own thread then has a second one to hand tiles to.
inline constexpr int kFewestRasteriserThreads = 2;

// The thread count to ask for, or 0 to leave the driver's own choice.
int RasteriserThreads(const RasteriserLoad& load);

// Sets LP_NUM_THREADS from RasteriserThreads for the displays SDL's video subsystem sees (which
// must be initialised) and a window of the given size. Call before the first GL context: the
// driver reads the variable once, when it starts. Returns the count set, or 0 for none.
int ChooseRasteriserThreads(bool capped, int windowWidth, int windowHeight);

}  // namespace engine
