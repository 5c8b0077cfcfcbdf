#pragma once
// Keeps frames from running faster than a target rate by sleeping (never spinning), for displays
// where vsync does not hold the swap (a virtual X server). With working vsync the swap already
// waited, so the limiter finds its deadline passed and sleeps not at all.
#include <functional>

namespace engine {

class FrameLimiter {
public:
    using Clock = std::function<double()>;          // seconds
    using Sleeper = std::function<void(double)>;    // sleeps for seconds

    FrameLimiter(double targetHz, Clock clock = {}, Sleeper sleeper = {});
    void SetTarget(double hz);  // 0 or less: off
    bool enabled() const { return _period > 0.0; }

    // Call once per frame, after the swap.
    void Wait();

private:
    double _period = 0.0;
    double _deadline = -1.0;
    Clock _clock;
    Sleeper _sleep;
};

}  // namespace engine
