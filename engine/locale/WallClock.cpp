/*
 * Answers each time query from the installed source function if there is one, and otherwise from
 * the system clock, keeping fractions of a second.
 */
#include "engine/locale/WallClock.h"

#include <chrono>

namespace engine {
namespace {
WallClock::Source& CurrentSource() {
    static WallClock::Source source;
    return source;
}
}  // namespace

double WallClock::Now() {
    if (auto& source = CurrentSource()) return source();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine
