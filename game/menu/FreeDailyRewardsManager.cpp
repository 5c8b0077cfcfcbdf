#include "game/menu/FreeDailyRewardsManager.h"

#include "engine/locale/Culture.h"
#include "engine/locale/WallClock.h"
#include "engine/store/PrefsStore.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

void FreeDailyRewardsManager::OnFrame() {
    const auto& prefs = engine::PrefsStore::Shared();
    std::optional<std::string> claim, invariantClaim;
    if (prefs.HasKey(PrefsKeys::PlayDate)) claim = prefs.GetString(PrefsKeys::PlayDate);
    if (prefs.HasKey(PrefsKeys::PlayDateUtc)) invariantClaim = prefs.GetString(PrefsKeys::PlayDateUtc);
    const bool available =
        _clock.IsAvailable(claim, invariantClaim, engine::WallClock::Now(), engine::Culture::Current());
    if (DailyRewardBtn) DailyRewardBtn->SetInteractable(available);
    if (caverImg) caverImg->SetActive(!available);
}

void FreeDailyRewardsManager::giveCoins() {
    auto& prefs = engine::PrefsStore::Shared();
    const double now = engine::WallClock::Now();
    engine::PrefsStore::Transaction claim(prefs);
    prefs.SetString(PrefsKeys::PlayDate, DailyRewardClock::ClaimText(now, engine::Culture::Current()));
    prefs.SetString(PrefsKeys::PlayDateUtc, DailyRewardClock::InvariantText(now));
}

}  // namespace game
