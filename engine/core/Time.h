#pragma once
// Frame and game time. Game time runs at `timeScale`; real time comes from an injectable clock
// so tests never sleep.
#include <functional>

namespace engine {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime();              // game-time length of this frame (scaled)
    static float unscaledDeltaTime();      // real length of this frame
    static float time();                   // game time since start
    static float realtimeSinceStartup();   // real time since start (from the clock)
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
    // Fraction of a physics step between the last step and now, for drawing bodies smoothly.
    static float interpolationAlpha();

    // Real-time source in seconds; defaults to a monotonic clock.
    using Clock = std::function<double()>;
    static void SetRealClock(Clock clock);
    static double Now();

    // Runtime's side.
    static void BeginFrame(float unscaledDelta);
    static void SetInterpolationAlpha(float alpha);
    static void Reset();
};

}  // namespace engine
