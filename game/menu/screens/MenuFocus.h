#pragma once
// Where the keyboard's and the gamepad's focus starts on each panel of the "MainMenu" scene, and
// the garage's left and right browsing of the bikes.
#include "game/menu/screens/MenuScreens.h"

namespace game {

struct MenuPanels {
    const MainMenuScreen& menu;
    const LevelSelectScreen& levels;
    const GarageScreen& garage;
    const SettingsScreen& settings;
    const ExitDialog& exit;
    const RateDialog& rate;
};

void WireMenuFocus(const MenuPanels& panels);

// The furthest level the player may play: where the level list's focus starts.
int FurthestUnlockedLevel();

}  // namespace game
