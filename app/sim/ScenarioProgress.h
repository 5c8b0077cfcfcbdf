#pragma once
// The scenario steps that reach past one scene: the player's saved data (`prefs`), the process
// around the game (`relaunch`), the calendar clock (`clock`), and facts read from named objects
// of the scene (`expect` with "node:NAME.PROPERTY").
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace sim {

// A fresh process state with the progress store on `dataDir` (kept in memory when empty). The
// calendar clock a script set survives, as the real one would across a relaunch.
void StartGameState(const std::string& dataDir);
// Writes keys with their types: {"TotalCoins": 12345, "MasterVolume": {"float": 0.5},
// "PlayDate": "...", "Gone": null}; whole numbers are ints, other numbers floats. One commit.
bool SeedPrefs(const nlohmann::json& keys, std::string& error);
// "2026-03-01T10:00:00Z" stops the clock at that instant; a number moves it by that many seconds.
bool MoveClock(const nlohmann::json& argument, std::string& error);
// The value of "node:NAME.PROPERTY" (active, interactable, text, value); `error` says why not.
std::optional<nlohmann::json> NodeFact(const std::string& path, std::string& error);
// Window position of the point at fraction `t` along the slider called `name`'s track.
std::optional<glm::vec2> SliderPoint(const std::string& name, float t, float* current, std::string& error);

// Shape checks for the script parser; empty when well formed.
std::string CheckPrefsStep(const nlohmann::json& argument);
std::string CheckClockStep(const nlohmann::json& argument);

}  // namespace sim
