#pragma once
// Puts the developer cheat panel into the scenes of this build: the main menu and the level
// scene then carry a Cheats object. Developer builds call it once at start-up; a player's build
// never links this library.
namespace game::cheats {

void InstallCheats();
void UninstallCheats();

// Adds the Cheats object to the scene being built (what the installed add-on does).
void AddCheatsToScene();

}  // namespace game::cheats
