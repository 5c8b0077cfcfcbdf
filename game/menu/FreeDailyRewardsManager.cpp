/*
 * Asks the clock about the stored claim on every frame and keeps button and cover opposite: one is
 * active when the other is not. giveCoins only stores a new claim text, and the next OnFrame picks
 * it up from the store.
 */
#include "game/menu/FreeDailyRewardsManager.h"

#include "engine/locale/Culture.h"
#include "engine/locale/WallClock.h"
#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

void FreeDailyRewardsManager::OnFrame() {
    const auto& prefs = engine::PrefsStore::Shared();
    // Stays empty while no claim is stored, which the clock treats as a full day elapsed.
    std::optional<std::string> claim;
    if (prefs.HasKey(PrefsKeys::PlayDate)) claim = prefs.GetString(PrefsKeys::PlayDate);
    const bool available = _clock.IsAvailable(claim, engine::WallClock::Now(), engine::Culture::Current());
    if (DailyRewardBtn) DailyRewardBtn->SetInteractable(available);
    if (caverImg) caverImg->SetActive(!available);
}

void FreeDailyRewardsManager::giveCoins() {
    engine::PrefsStore::Shared().SetString(PrefsKeys::PlayDate,
                                           DailyRewardClock::ClaimText(engine::WallClock::Now(), engine::Culture::Current()));
}

}  // namespace game
