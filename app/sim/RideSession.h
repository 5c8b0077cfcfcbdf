#pragma once
// One ride of `skarvelo-sim ride`: a bike on a named test track with the stand-in driver, an input
// pattern and a monitor. Stepped headless by the command itself, or by the window's frame loop.
#include <memory>
#include <string>

#include "game/riding/vehicles/RideDriver.h"
#include "game/riding/vehicles/RideInput.h"
#include "game/riding/vehicles/RideMonitor.h"

namespace sim {

struct RideOptions {
    int vehicle = 0;
    std::string track = "flat";
    std::string input = "throttle";
    float seconds = 10.0f;
    bool window = false;
    std::string screenshot;  // with --window: a fixed 60 Hz frame and a PNG of the last frame
};

class RideSession {
public:
    // Builds the track and the bike in the active scene (the process state must be fresh).
    explicit RideSession(const RideOptions& options);
    // Before each physics step: the input pattern's switches for step `step`.
    void BeforeStep(int step) { _input->Apply(step, *_driver, *_monitor); }
    void AfterStep() { _monitor->Sample(); }
    const game::VehicleParts& parts() const { return _driver->parts(); }
    // The JSON summary line, with the ride's options and how much faster than real time it ran.
    std::string SummaryLine(double wallSeconds) const;

private:
    RideOptions _options;
    game::RideDriver* _driver = nullptr;
    std::unique_ptr<game::RideMonitor> _monitor;
    std::unique_ptr<game::RideInput> _input;
};

}  // namespace sim
