// skarvelo-sim ride: rides one bike on a named test track with a simple input pattern, headless
// (as fast as it goes) or in a window (in real time), and prints one JSON line summing the ride up.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/composition/ProcessState.h"
#include "game/riding/vehicles/RideInput.h"
#include "game/riding/vehicles/TestTracks.h"
#include "sim/RideSession.h"
#include "sim/RideWindow.h"
#include "sim/Subcommand.h"

namespace {

using sim::RideOptions;


const char* kUsage =
    "--vehicle N --track flat|ramp25|jump|bumps|soak|drop5 --input none|throttle|throttle+lean-back|random|backflip|frontflip "
    "--seconds S [--window [--screenshot FILE.png]]";

// `stof` stops at the first character it can't use, so "3abc" would pass as 3; comparing `used`
// with the text's length turns it down. Empty or out-of-range text makes it throw, which also ends
// as false.
bool ParseNumber(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Returns an empty string when the options are good, else what was wrong.
std::string Parse(const std::vector<std::string>& args, RideOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--window") {
            o.window = true;
            continue;
        }
        // `--window` is the only option without a value and is dealt with above. Anything else
        // takes the next argument as its value, so an option at the very end is reported here,
        // even an unknown one.
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        float number = 0;
        if (a == "--vehicle") {
            // The cast drops the fraction, so 2.5 becomes 2, differs and is refused, while "3.0"
            // is accepted as 3.
            if (!ParseNumber(v, number) || number != static_cast<int>(number) || number < 0 || number > 9)
                return "--vehicle takes a bike number from 0 to 9, got '" + v + "'";
            o.vehicle = static_cast<int>(number);
        } else if (a == "--track") {
            if (game::TestTracks::Points(v).empty()) return "unknown track '" + v + "'";
            o.track = v;
        } else if (a == "--input") {
            if (!game::RideInput::IsPattern(v)) return "unknown input pattern '" + v + "'";
            o.input = v;
        } else if (a == "--screenshot") {
            o.screenshot = v;
        } else if (a == "--seconds") {
            // Written as `!(number > 0)` so that NaN, which `stof` can return, is refused too.
            if (!ParseNumber(v, number) || !(number > 0) || number > 36000) return "--seconds takes a positive number, got '" + v + "'";
            o.seconds = number;
        } else {
            return "unknown option " + a;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (!o.screenshot.empty() && !o.window) return "--screenshot needs --window";
    return {};
}

int RunRide(const std::vector<std::string>& args) {
    RideOptions o;
    if (std::string error = Parse(args, o); !error.empty()) return sim::BadArguments("ride", error);
    if (o.window) return sim::RunRideInWindow(o);
    game::ResetProcessState();
    sim::RideSession ride(o);
    // Adding 0.5 rounds to the nearest whole step instead of down: with a step of 0.02 s, 10 s
    // gives 500 even if the division lands just under it.
    int steps = static_cast<int>(o.seconds / engine::Time::fixedDeltaTime + 0.5f);
    double started = engine::Time::Now();
    // Each frame is exactly one physics step long, which keeps the input before and the sample
    // after paired with that step.
    for (int i = 0; i < steps; ++i) {
        ride.BeforeStep(i);
        engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
        ride.AfterStep();
    }
    std::printf("%s\n", ride.SummaryLine(engine::Time::Now() - started).c_str());
    return 0;
}

const sim::Subcommand kRide{"ride", kUsage, "rides a bike on a test track and prints a JSON summary", RunRide};

}  // namespace
