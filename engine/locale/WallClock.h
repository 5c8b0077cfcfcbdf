#pragma once
// The calendar clock (seconds since 1970-01-01 UTC) for things that count days, like the daily
// reward. Separate from Time's monotonic clock; tests replace the source to move days in a call.
#include <functional>

namespace engine {

class WallClock {
public:
    using Source = std::function<double()>;
    static double Now();
    // An empty source restores the system clock.
    static void SetSource(Source source);
};

}  // namespace engine
