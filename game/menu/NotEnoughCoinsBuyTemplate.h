#pragma once
#include "engine/core/Template.h"

namespace game {

// The coin-shortage window as the game ships it. The window's own component
// (NotEnoughCoinsToBuyWindow) and its look are added here by the garage's side of the game.
engine::Template MakeNotEnoughCoinsBuyTemplate();

}  // namespace game
