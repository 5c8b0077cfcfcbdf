#pragma once
namespace game {

// Registers every data asset of the game with engine::DataAssets, by its resource path.
// Idempotent; the process-state reset runs it.
void RegisterDataAssets();

}  // namespace game
