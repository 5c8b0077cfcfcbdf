// A bike file, as any bytes: it loads or is refused with the file named, and a bike it accepts
// has positive masses and sizes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "game/riding/vehicles/VehicleDataLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return SilenceLog();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto bike = game::VehicleDataLoader::Parse(text, "vehicles/fuzz.json", error);
    if (!bike) {
        if (error.find("vehicles/fuzz.json") == std::string::npos) std::abort();
        return 0;
    }
    const float masses[] = {bike->masses.frame, bike->masses.fork, bike->masses.wheel, bike->masses.rider};
    for (float m : masses)
        if (!(m > 0.0f) || !std::isfinite(m)) std::abort();
    for (int axis = 0; axis < 3; ++axis)
        if (!(bike->geometry.frameSize[axis] > 0.0f)) std::abort();
    return 0;
}
