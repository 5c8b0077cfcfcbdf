#pragma once
// The templates of the cheat panel, as CheatsStaticData ships them.
#include "engine/core/Template.h"

namespace game::cheats::templates {

// The panel's own canvas, above every screen of the game.
engine::Template Root();
engine::Template TempData();

// Main menu.
engine::Template OpenCheatsButton();
engine::Template Window();

// Level.
engine::Template SwitchMoveButton();
engine::Template Mover();
engine::Template CleanTryCount();
engine::Template TeleportPlayer();
engine::Template IncrementCrushCount();

// Language switcher.
engine::Template OpenLanguageButton();
engine::Template ChangeLanguageWindow();
engine::Template LanguageButton();

}  // namespace game::cheats::templates
