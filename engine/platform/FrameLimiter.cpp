/*
 * Sleeps out the rest of each frame against a running deadline, using a clock and sleeper that
 * callers can replace.
 */
#include "engine/platform/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace engine {

FrameLimiter::FrameLimiter(double targetHz, Clock clock, Sleeper sleeper)
    : _clock(std::move(clock)), _sleep(std::move(sleeper)) {
    if (!_clock)
        _clock = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    if (!_sleep) _sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
    SetTarget(targetHz);
}

void FrameLimiter::SetTarget(double hz) {
    _period = hz > 0.0 ? 1.0 / hz : 0.0;
    // Negative means no schedule yet: the next Wait only sets a deadline.
    _deadline = -1.0;
}

void FrameLimiter::Wait() {
    if (_period <= 0.0) return;
    double now = _clock();
    if (_deadline < 0.0) {
        _deadline = now + _period;
        return;
    }
    if (now < _deadline) {
        _sleep(_deadline - now);
        // Steps from the old deadline, so oversleeping does not add up: at 50 Hz, 1.00 becomes
        // 1.02 even after waking at 1.003.
        _deadline += _period;
    } else {
        // Late: start a new schedule from now rather than rushing frames to catch up.
        _deadline = now + _period;
    }
}

}  // namespace engine
