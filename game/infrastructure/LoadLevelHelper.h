#pragma once
#include <string>

namespace game {

// Hears which scene was entered: every arrival in the main menu gives the next level a clean record.
class LoadLevelHelper {
public:
    void SceneLoaded(const std::string& sceneKey);
};

}  // namespace game
