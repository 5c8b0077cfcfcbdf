#pragma once
// The game's sound effects.
#include "Synth.h"

namespace synth {

std::vector<float> EngineLoop();        // one second, loops seamlessly, pitched by the game
std::vector<float> Crash(int variant);  // 0 thud into dirt, 1 metal clank, 2 scrape and tumble
std::vector<float> Win();
std::vector<float> Lose();
std::vector<float> Checkpoint();
std::vector<float> Click();

}  // namespace synth
