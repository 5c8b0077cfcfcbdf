#pragma once
// What scripted runs read of the cheat panel: whether cheat mode is on, which of its windows are
// open, the camera-distance cheat and the language in force.
#include <nlohmann/json.hpp>

namespace game::cheats {

nlohmann::json CheatsFacts();

}  // namespace game::cheats
