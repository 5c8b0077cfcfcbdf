#pragma once
namespace game {

// Fills engine::ExecutionOrder from the one table of the game's component priorities
// (lower runs first, 0 for everything not listed). Must run before any scene is built.
void FillExecutionOrder();

}  // namespace game
