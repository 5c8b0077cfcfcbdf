// skarvelo-sim ride: rides one bike on a named test track with a simple input pattern, headless,
// and prints one JSON line summing the ride up.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/TerrainStripCollider.h"
#include "game/infrastructure/ProcessState.h"
#include "game/riding/vehicles/RideDriver.h"
#include "game/riding/vehicles/RideInput.h"
#include "game/riding/vehicles/RideMonitor.h"
#include "game/riding/vehicles/TestTracks.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"
#include "sim/Subcommand.h"

namespace {

struct RideOptions {
    int vehicle = 0;
    std::string track = "flat";
    std::string input = "throttle";
    float seconds = 10.0f;
    bool window = false;
};

const char* kUsage =
    "--vehicle N --track flat|ramp25|jump|bumps|soak|drop5 --input none|throttle|throttle+lean-back|random|backflip|frontflip "
    "--seconds S [--window]";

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
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        float number = 0;
        if (a == "--vehicle") {
            if (!ParseNumber(v, number) || number != static_cast<int>(number) || number < 0 || number > 9)
                return "--vehicle takes a bike number from 0 to 9, got '" + v + "'";
            o.vehicle = static_cast<int>(number);
        } else if (a == "--track") {
            if (game::TestTracks::Points(v).empty()) return "unknown track '" + v + "'";
            o.track = v;
        } else if (a == "--input") {
            if (!game::RideInput::IsPattern(v)) return "unknown input pattern '" + v + "'";
            o.input = v;
        } else if (a == "--seconds") {
            if (!ParseNumber(v, number) || !(number > 0) || number > 36000) return "--seconds takes a positive number, got '" + v + "'";
            o.seconds = number;
        } else {
            return "unknown option " + a;
        }
    }
    return {};
}

int RunRide(const std::vector<std::string>& args) {
    RideOptions o;
    if (std::string error = Parse(args, o); !error.empty()) return sim::BadArguments("ride", error);
    if (o.window) {
        std::fprintf(stderr, "ride: --window needs the windowed renderer, which this build does not have yet\n");
        return 2;
    }
    game::ResetProcessState();
    auto* ground = game::TestTracks::Build(o.track);
    game::RideDriver* driver = nullptr;
    auto bike = game::VehicleTemplateFactory::Create(o.vehicle, [&](game::VehicleParts& parts) {
        driver = &parts.root->AddComponent<game::RideDriver>();
        driver->Bind(parts);
    });
    bike.Instantiate(game::TestTracks::StartPosition(o.track), glm::quat(1, 0, 0, 0));
    game::RideMonitor monitor(driver->parts(), ground->GetComponent<engine::TerrainStripCollider>());
    game::RideInput input(o.input, 1234u + static_cast<unsigned>(o.vehicle),
                          ground->GetComponent<engine::TerrainStripCollider>());
    int steps = static_cast<int>(o.seconds / engine::Time::fixedDeltaTime + 0.5f);
    double started = engine::Time::Now();
    for (int i = 0; i < steps; ++i) {
        input.Apply(i, *driver, monitor);
        engine::Runtime::Get().StepFrame(engine::Time::fixedDeltaTime);
        monitor.Sample();
    }
    double wall = engine::Time::Now() - started;
    std::string json = monitor.summary().ToJson();
    json.pop_back();
    std::printf("%s,\"vehicle\":%d,\"track\":\"%s\",\"input\":\"%s\",\"seconds\":%.2f,\"speedup\":%.1f}\n", json.c_str(),
                o.vehicle, o.track.c_str(), o.input.c_str(), o.seconds, wall > 0 ? o.seconds / wall : 0.0);
    return 0;
}

const sim::Subcommand kRide{"ride", kUsage, "rides a bike on a test track and prints a JSON summary", RunRide};

}  // namespace
