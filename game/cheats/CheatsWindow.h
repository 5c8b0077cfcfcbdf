#pragma once
// The cheat window of the main menu: unlock or lock levels and bikes, set or add coins. Every
// action writes the progress store at once and asks no confirmation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game::cheats {

class CheatsWindow : public engine::Component {
public:
    // How many indices the level and bike sweeps cover (far beyond the real levels and bikes, so
    // content added later is covered too).
    static constexpr int LevelCount = 1000;

    engine::Ref<engine::Button> _closeCheatsButton;

    void UnlockNextLevel();
    void UnLockAllLevels();
    void LockAllLevels();
    void LockAllBikes();
    void SetZeroCoins();
    void AddCoins(int value);

    void OnStart() override;
};

}  // namespace game::cheats
