#pragma once
// The five ambient music loops of the levels: a quiet harmonic bed with the sounds of a place.
#include <string>

#include "Synth.h"

namespace synth {

constexpr float kLoopSeconds = 20.0f;

Stereo JungleBirds();
Stereo LakeAndWater();
Stereo SnowWind();
Stereo Meadow();        // nature003
Stereo RavensAtDusk();  // RevensLoop

}  // namespace synth
