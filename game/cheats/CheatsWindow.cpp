#include "game/cheats/CheatsWindow.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/cheats/ProgressSweep.h"
#include "game/menu/DisplayCurrency.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PrefsKeys.h"

namespace game::cheats {

namespace {

std::string LevelKey(int level) {
    return PrefsKeys::Indexed(PrefsKeys::LevelStatus, level);
}
std::string BikeKey(int bike) {
    return PrefsKeys::Indexed(PrefsKeys::VehicleStatus, bike);
}

}  // namespace

void CheatsWindow::OnStart() {
    engine::Button* close = _closeCheatsButton.Get();
    if (!close) return;
    close->onClick.Subscribe(
        engine::WhileLive(*this, [](CheatsWindow& window) { engine::Destroy(window.gameObject()); }));
}

void CheatsWindow::UnlockNextLevel() {
    for (int level = 0; level < LevelCount; ++level) {
        if (GameData::GetLevelUnlockStatus(level) == 0) {
            engine::PrefsStore::Shared().SetInt(LevelKey(level), 1);
            return;
        }
    }
}

// Index 0, the first level, is never touched: it stays playable.
void CheatsWindow::UnLockAllLevels() {
    ProgressSweep::Run([](engine::PrefsStore& store) {
        for (int level = 1; level < LevelCount; ++level) store.SetInt(LevelKey(level), 1);
    });
}

void CheatsWindow::LockAllLevels() {
    ProgressSweep::Run([](engine::PrefsStore& store) {
        for (int level = 1; level < LevelCount; ++level) store.DeleteKey(LevelKey(level));
    });
}

// Bike 0 stays owned and the chosen bike stays chosen.
void CheatsWindow::LockAllBikes() {
    ProgressSweep::Run([](engine::PrefsStore& store) {
        for (int bike = 1; bike < LevelCount; ++bike) store.DeleteKey(BikeKey(bike));
    });
}

void CheatsWindow::SetZeroCoins() {
    engine::PrefsStore::Shared().SetInt(PrefsKeys::TotalCoins, 0);
    if (DisplayCurrency* display = DisplayCurrency::Agent.Get()) display->UpdateCurrency();
}

void CheatsWindow::AddCoins(int value) {
    GameData::AddTotalCoins(value);
}

}  // namespace game::cheats
