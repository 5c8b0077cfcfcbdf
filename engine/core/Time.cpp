/*
 * Keeps one shared time state: BeginFrame advances it and the getters read it. Scaled game time is
 * summed from frame lengths, while real time is read from the clock on demand. The state is built
 * on first use, which is when the default real-time start is taken.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {

double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    float timeScale = 1.0f;
    long frameCount = 0;
    float alpha = 0.0f;
    Time::Clock clock = MonotonicSeconds;
    double startReal = MonotonicSeconds();
};

TimeState& S() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() { return S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDelta; }
float Time::time() { return static_cast<float>(S().gameTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Now() - S().startReal); }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
long Time::frameCount() { return S().frameCount; }
float Time::interpolationAlpha() { return S().alpha; }

void Time::SetRealClock(Clock clock) {
    S().clock = clock ? std::move(clock) : Clock(MonotonicSeconds);
    // Re-read from the new clock, since two clocks need not share a zero point.
    S().startReal = S().clock();
}

double Time::Now() { return S().clock(); }

void Time::BeginFrame(float unscaledDelta) {
    auto& s = S();
    s.unscaledDelta = unscaledDelta;
    // The scale in force now holds for the whole frame: 0.02 s at scale 0.5 gives 0.01 s, and a
    // later SetTimeScale shows from the next frame.
    s.deltaTime = unscaledDelta * s.timeScale;
    s.gameTime += s.deltaTime;
    ++s.frameCount;
}

void Time::SetInterpolationAlpha(float alpha) { S().alpha = alpha; }

// Back to a fresh launch, the monotonic clock included; tests that inject a clock set it again.
void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
