#include "game/menu/MainMenu.h"

#include "engine/store/PrefsStore.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PrefsKeys.h"
#include "engine/device/Device.h"

namespace game {

void MainMenu::OnStart() {
    auto& prefs = engine::PrefsStore::Shared();
    // The session count and the first-launch gift commit together, or a kill between them would
    // count the launch and lose the gift.
    engine::PrefsStore::Transaction entry(prefs);
    const int sessions = prefs.GetInt(PrefsKeys::SessionsCount, 0);
    prefs.SetInt(PrefsKeys::SessionsCount, sessions + 1);
    if (sessions == 0 && !GameData::GameRunning) GameData::AddTotalCoins(WelcomeBonusCoins);
    GameData::GameRunning = true;

    if (prefs.GetString(PrefsKeys::TargetHUD, "Menu") == "Levels") {
        if (MainMenuGUI) MainMenuGUI->SetActive(false);
        if (LevelsGUI) LevelsGUI->SetActive(true);
    }
    prefs.SetString(PrefsKeys::TargetHUD, "Menu");
}

void MainMenu::OnWelcomeBonus() { GameData::AddTotalCoins(WelcomeBonusCoins); }

void MainMenu::OnExit() { engine::Device::Quit(); }

}  // namespace game
