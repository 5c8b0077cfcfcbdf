#pragma once
// Marks the level attempt in progress as changed by a cheat (see TempLevelDataManager::CheatUsed).
namespace game::cheats {

void MarkCheatUsed();

}  // namespace game::cheats
