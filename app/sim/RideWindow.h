#pragma once
// `skarvelo-sim ride ... --window`: the same ride drawn in a window in real time, with the track,
// its backdrop and a camera following the bike; the summary line is printed when it ends.
#include "sim/RideSession.h"

namespace sim {

int RunRideInWindow(const RideOptions& options);

}  // namespace sim
